#pragma once
// "Procura de Produtos" of the quotations: the available products of one company by group,
// type, material quality (or description, for the groups without one), the seven dimensions
// as from–to ranges and the pickled-and-oiled flag, picked from the result grid. The companies
// offered are those of the suggested representative's document, else of the user's linked
// representatives', else (behaviour 12) the user's own; nobody else may use it.
//
// Inputs (also Qt properties of the same names, read when shown): Procura_Com_Grid,
// Somente_Materiais_Produtivos, ID_Representante_Sugerido (0: the user's own representative),
// Produto_Sugerido (a QVariantMap of the TProduto members). Outputs (also left as properties
// when it closes): Selecao_Efetuada, ID_Produto, Descricao_Produto (the picked row of
// cdsCE_Produto), Sentenca_SQL_Filtro_de_Produtos, ID_Grupo_Produto_Selecionado,
// Codigo_Classificacao_Fiscal.

#include "client/stock/UfrmCE_Procura_Produto.h" // TProduto, the product record both searches share
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx


class TfrmVD_Cotacao_Busca_Produto : public QDialog {
public:
    explicit TfrmVD_Cotacao_Busca_Produto(QWidget *owner = nullptr);
    ~TfrmVD_Cotacao_Busca_Produto() override;

    // ---- Public fields ----
    bool Procura_Com_Grid = false;
    bool Somente_Materiais_Produtivos = false;
    int ID_Representante_Sugerido = 0;
    TProduto Produto_Sugerido;
    bool Selecao_Efetuada = false;
    QString Sentenca_SQL_Filtro_de_Produtos;
    int ID_Grupo_Produto_Selecionado = 0;
    int Codigo_Classificacao_Fiscal = 0;
    int ID_Empresa_do_Filtro = 0;
    int ID_Grupo_de_Qualidade_Selecionada = 0;
    int ID_Qualidade_Selecionada = 0;

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};
    vx::DataSource dsCE_Produto;

    // ---- Components ----
    vx::DBLookupComboBox *dblkpEmpresa = nullptr, *dblkpGrupo_Produto = nullptr, *dblkpTipo_Produto = nullptr;
    QLabel *lblQualidade = nullptr;
    QLineEdit *edtQualidade = nullptr, *edtDescricao_Produto = nullptr;
    QToolButton *btnQualidade = nullptr;
    QGroupBox *gbDecapado = nullptr;
    QRadioButton *rdbtnDecapado_Sim = nullptr, *rdbtnDecapado_Nao = nullptr;
    // The "from" and "to" edit of each dimension, in the order Espessura, Largura,
    // Comprimento, Base, Aba, Abinha, Diametro.
    vx::DBCalcEdit *edtInicial[7] = {};
    vx::DBCalcEdit *edtFinal[7] = {};
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgCE_Produto = nullptr;

    // ---- Handlers ----
    void FormShow();
    void FormActivate();
    void dblkpEmpresaChange();
    void dblkpGrupo_ProdutoChange();
    void dblkpTipo_ProdutoChange();
    void btnQualidadeClick();
    void btnFiltrarClick();
    void dbgCE_ProdutoDblClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Aplicar_Produto_Sugerido();
    bool Carregar_Empresas();
    void Carregar_Tipos();
    // Groups 6, 7 and 9 and subgroup 12 are found by description, the others by quality.
    void Exibir_Layout_Descricao(bool Descricao);
    void Limpar_Qualidade();
    int Grupo_Escolhido() const;
    int Tipo_Escolhido() const;
    int SubGrupo_do_Tipo() const;
    bool shown_ = false;
};
