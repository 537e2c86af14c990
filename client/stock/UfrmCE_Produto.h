#pragma once
// The product register TfrmCE_Produto ("Cadastro de Produtos"): the current company's stock
// products with their type, unit, description (built from the dimensions and the quality, or
// typed), dimensions, quality, fiscal classification, Pareto statuses, stock planning and flags.
//
// Opened from the menu it asks the product search (filter mode) which products to list.
// Other windows open it through the window registry with Qt properties read when it is first
// shown: "ID_Produto" (that product only), or "Inserir_Novo_Produto" with "Produto" (a
// TProduto QVariant) to start on a new, pre-filled product.

#include "client/shell/UfrmCadastroPadrao.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/ClientDataSet.h"

#include <QString>

#include <array>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
namespace vx {
class DBComboBox;
class DBEdit;
class DBLookupComboBox;
class Decimal;
} // namespace vx

class TfrmCE_Produto : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Produto(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Produto = 0;
    bool Inserir_Novo_Produto = false;
    TProduto Produto;
    // ---- Working ----
    bool Comportamento_Editar_Descricao = false; // behaviour 69: descriptions may be typed
    QString Produto_Disponivel_Anterior;
    bool Solicitacao_Cancelar = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};
    vx::ClientDataSet cdsCE_Produto_Classif_Fiscal{QStringLiteral("cdsCE_Produto_Classif_Fiscal")};
    vx::ClientDataSet cdsCE_Status_Pareto{QStringLiteral("cdsCE_Status_Pareto")};
    vx::ClientDataSet cdsCE_Status_Pareto_Potencial{QStringLiteral("cdsCE_Status_Pareto_Potencial")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};

    // ---- Components ----
    static constexpr int Quantidade_Dimensoes = 7; // Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro
    vx::DBEdit *edtCodigo = nullptr;
    vx::DBEdit *edtData_Inclusao = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpUnidade = nullptr;
    vx::DBEdit *dbedtDescricao = nullptr;
    QGroupBox *grpboxMedidas = nullptr;
    std::array<vx::DBEdit *, Quantidade_Dimensoes> edtMedidas{}; // edtEspessura, edtLargura, ...
    QLineEdit *editDescricao_Qualidade = nullptr;
    QToolButton *btnBuscarQualidade = nullptr;
    QGroupBox *grpDecapado = nullptr;
    QRadioButton *rdbtnDecapado_Sim = nullptr;
    QRadioButton *rdbtnDecapado_Nao = nullptr;
    vx::DBLookupComboBox *dblkpClassif_Fiscal = nullptr;
    QLineEdit *edtDescricao_Classif_Fiscal = nullptr;
    vx::DBLookupComboBox *dblkpPareto = nullptr;
    vx::DBLookupComboBox *dblkpPareto_Potencial = nullptr;
    vx::DBEdit *edtEstoque_Minimo = nullptr;
    vx::DBEdit *edtEstoque_Critico = nullptr;
    vx::DBEdit *edtEstoque_Maximo = nullptr;
    vx::DBEdit *edtQuantidade_Reposicao = nullptr;
    vx::DBComboBox *cboPermissao_Saldo = nullptr;
    vx::DBComboBox *dblkpControle_Estoque = nullptr;
    QLineEdit *edtDespesa = nullptr;
    QToolButton *btnProcura_Despesa = nullptr;
    QLineEdit *edtResp_Inclusao_Alteracao = nullptr;
    vx::DBComboBox *cboProduto_Disponivel = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void FormKeyPress(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnBuscarQualidadeClick();
    void btnProcura_DespesaClick();
    void dblkpTipo_ProdutoChange();
    void dblkpTipo_ProdutoExit();
    void dblkpUnidadeClick();
    void rdbtnDecapado_SimClick();
    void rdbtnDecapado_NaoClick();

    // The select of the duplicate check: available products of the company with the same
    // trimmed description (accents and case ignored), quality and pickled flag, other than
    // ID_Produto_Atual (0: none).
    static QString Sentenca_Produto_Duplicado(int ID_Empresa, const QString &Descricao, int ID_Qualidade_Material,
                                              const QString &Material_Decapado, int ID_Produto_Atual);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Estado { Consulta, Inclusao, Alteracao };

    void cdsCE_ProdutoAfterInsert();
    void cdsCE_ProdutoAfterScroll();
    void Ler_Propriedades();
    void Novo_Produto_Sugerido();
    void Estado_Controles(Estado estado);
    void Regra_Tipo();
    void Lista_Classificacao_Fiscal();
    void Exibir_Descricoes();
    void Exibir_Classificacao();
    void Exigir_Despesa(bool grupo_improdutivo);
    void Recarregar_Tipos(bool somente_improdutivos);
    bool Gravacao_Permitida();

    bool Registro_em_Edicao() const;
    int Tipo_do_Registro() const;
    int Grupo_do_Produto() const;
    int SubGrupo_do_Produto() const;
    // A column of the type chosen in dblkpTipo_Produto ("" when none is chosen).
    QString Tipo_Escolhido(const QString &coluna) const;
    vx::Field *Campo(const QString &nome) const;

    bool ativado_ = false;
    bool trocandoTipo_ = false;
};
