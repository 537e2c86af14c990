#pragma once
// The product search of the whole system, TfrmCE_Procura_Produto ("Procura de Produtos").
//
// Picker mode (Procura_Com_Grid): the user filters, the matching available products are
// listed, a double click chooses one; the caller then reads the current row of cdsCE_Produto.
//
//   TfrmCE_Procura_Produto procura(this);
//   procura.Procura_Com_Grid = true;
//   procura.Somente_Materiais_Produtivos = true;
//   procura.Produto_Sugerido = sugestao;             // optional: pre-fills the filters
//   vx::showModal(procura);
//   if (procura.Selecao_Efetuada)
//       id = procura.cdsCE_Produto.fieldByName("ID_Produto")->asInteger();
//
// Filter mode (Procura_Com_Grid false): no list; "Filtrar" builds the select of the
// matching products, available or not, and closes; the caller reads
// Sentenca_SQL_Filtro_de_Produtos (blank: closed without filtering).
//
// Opened through the window registry ("TfrmCE_Procura_Produto"), the inputs are taken from
// Qt properties of the same names when the window is shown (Produto_Sugerido as a TProduto
// QVariant) and the outputs are left as properties when it closes.
//
// A caller may disable dblkpGrupo_Produto, dblkpTipo_Produto, btnBuscar_Qualidade,
// rgDecapOleado or edtLote to lock a suggested value.

#include "client/stock/Produto.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QMetaType>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QGroupBox;
class QPushButton;
class QToolButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
class DBRadioGroup;
} // namespace vx


// A stored product as the suggestion of a search: the select of its type, dimensions,
// quality and pickled flag (condicao restricts "A", CE_Produto), and the suggestion made of
// the row it returns (empty when the row is empty).
QString Sql_Sugestao_do_Produto(const QString &condicao);
TProduto Sugestao_do_Produto(const QStringList &linha);

class TfrmCE_Procura_Produto : public QDialog {
public:
    explicit TfrmCE_Procura_Produto(QWidget *owner = nullptr);

    // ---- Inputs ----
    bool Procura_Com_Grid = false;
    bool Somente_Materiais_Produtivos = false;   // groups other than 7
    bool Somente_Materiais_Improdutivos = false; // group 7 only, reduced layout
    TProduto Produto_Sugerido;
    bool Permitir_Alteracao_Qualidade = false;   // the lot filter, for the owners that ask it
    int ID_Empresa_Fat_Transferencia = 0;        // company searched; below 1: the current one
    // ---- Outputs ----
    bool Selecao_Efetuada = false;
    int Codigo_Classificacao_Fiscal = 0;
    QString Sentenca_SQL_Filtro_de_Produtos;
    int ID_Grupo_Produto_Selecionado = 0;
    // ---- Working ----
    int ID_Empresa_do_Filtro = 0;
    int ID_Produto_Lote = 0;
    int ID_Grupo_de_Qualidade_Selecionada = 0;
    int ID_Qualidade_Selecionada = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};
    vx::DataSource dsCE_Produto;

    // ---- Components ----
    // The seven dimensions, in this order, each with a start and an end edit.
    enum Dimensao { Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro };
    static constexpr int Quantidade_Dimensoes = 7;
    QLabel *lblGrupo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    QLabel *lblTipo_Produto = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Produto = nullptr;
    QLabel *lblQualidade = nullptr;
    QLineEdit *editDescricao_Qualidade = nullptr;
    QToolButton *btnBuscar_Qualidade = nullptr;
    QLabel *lblDescricao_Produto = nullptr;
    QLineEdit *edtDescricao_Produto = nullptr;
    vx::DBRadioGroup *rgDecapOleado = nullptr;
    QLabel *lblLote = nullptr;
    QLineEdit *edtLote = nullptr;
    QLabel *lblDescricao_Lote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QGroupBox *grpDimensoes = nullptr;
    std::array<QLineEdit *, Quantidade_Dimensoes> edtInicial{};
    std::array<QLineEdit *, Quantidade_Dimensoes> edtFinal{};
    QPushButton *btnFiltrar = nullptr;
    QLabel *lblProdutos_Encontrados = nullptr;
    vx::DBGrid *gridSelecao_Produtos = nullptr;
    // The right-click menu; none without behaviour 35 or when opened by the product register.
    QMenu *PopupNovo = nullptr;
    QAction *mniNovo = nullptr;

    // ---- Handlers ----
    void FormShow();
    void FormActivate();
    void btnFiltrarClick();
    void gridSelecao_ProdutosDblClick();
    void dblkpGrupo_ProdutoChange();
    void dblkpTipo_ProdutoChange();
    void btnBuscar_QualidadeClick();
    // Por_Filtrar: run by "Filtrar" (a found lot moves the focus on).
    void edtLoteExit(bool Por_Filtrar = false);
    void mniNovoClick();
    void edtInicialExit(int Dimensao);

    // The value typed in a dimension edit (0 when blank).
    static double Valor(const QLineEdit *edit);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int Grupo_Escolhido() const;
    int Tipo_Escolhido() const;
    int SubGrupo_do_Tipo_Escolhido() const;
    bool Lote_Encontrado() const;
    // Groups 6, 7 and 9 (and subgroup 12): searched by description, without quality or lot.
    void Layout_por_Descricao(bool por_descricao);
    void Aplicar_Sugestao();
    QString Montar_Sentenca() const;
    void Ler_Propriedades();

    bool ativado_ = false;
    bool verificandoLote_ = false;
};
