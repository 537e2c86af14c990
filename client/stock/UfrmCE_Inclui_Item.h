#pragma once
// TfrmCE_Inclui_Item ("Inclusão de Itens"): the dialog in which one lot line of an initial
// receipt is entered or changed. It only checks and collects; the caller sends the receipt
// command after it closes with boolGravacao_Efetuada set.
//
//   TfrmCE_Inclui_Item item(this);
//   item.ID_Fornecedor = ...;                      // the invoice's supplier, series, number, date
//   item.ID_Entrada_Saida = operacao;              // > 0: the only operation offered (changing a line)
//   item.btnBuscar_Item_do_Pedido->setEnabled(false);   // changing a line
//   vx::showModal(item);
//   if (item.boolGravacao_Efetuada) { /* read the fields and the controls */ }
//
// The activation steps (operation choice, purchase-order item shown, existing lot read) run
// once, when the dialog is first shown: the searches it opens do not reset what was typed.
//
// The purchase-order searches and the third-party search belong to other areas and are
// opened by name through the window registry, their fields travelling as properties.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBLookupComboBox;
} // namespace vx

class TfrmCE_Inclui_Item : public QDialog {
public:
    explicit TfrmCE_Inclui_Item(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Fornecedor = 0;
    QString Razao_Social_Fornecedor;
    QString Serie_NF_Recebimento;
    int Nota_Fiscal_Recebimento = 0;
    QDate Data_Emissao_NF_Recebimento;
    int ID_Ped_Compra_Recebido = 0; // a purchase order already received on this invoice
    int ID_Entrada_Saida = 0;       // > 0: the only entry operation offered
    // ---- Inputs and outputs ----
    int ID_Produto_Inicial = 0;
    int ID_Qualidade_Produto = 0;
    int ID_Lote = 0; // an existing lot the line is booked onto (0 and "" for a new lot)
    QString Serie_Lote;
    int ID_Pedido_Compra = 0;
    int ID_Pedido_Compra_Item = 0;
    int ID_Proprietario_do_Lote = 0; // the company's own third party for own material
    // ---- Output ----
    bool boolGravacao_Efetuada = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsTipo_Operacao{QStringLiteral("cdsTipo_Operacao")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCE_Tipo_Protetivo{QStringLiteral("cdsCE_Tipo_Protetivo")};

    // ---- Controls (the caller reads several of them after the dialog closes) ----
    vx::DBLookupComboBox *cbTipo_Operacao = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtMaterial = nullptr;
    QPushButton *btnBuscar_Produto = nullptr;
    QLineEdit *edtPedido_Compra = nullptr;
    QLineEdit *edtItem_Pedido_Compra = nullptr;
    QPushButton *btnBuscar_Item_do_Pedido = nullptr;
    QLineEdit *edtMaterial_em_Compras = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    QLineEdit *edtUnidade = nullptr;
    QLineEdit *edtLote_Fornecedor = nullptr;
    vx::DBComboBox *cboCertificado = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;
    QPushButton *btnBuscar_Proprietario_Lote = nullptr;
    QLineEdit *edtVolume_da_Usina_Mat_Terceiros = nullptr;
    QGroupBox *grpboxDimensoes = nullptr;
    QLineEdit *edtDescr_Lote = nullptr;
    vx::DBLookupComboBox *dblkpCQ_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpCE_Tipo_Protetivo = nullptr;
    vx::DBCalcEdit *edtEspessura = nullptr;
    vx::DBCalcEdit *edtLargura = nullptr;
    vx::DBCalcEdit *edtComprimento = nullptr;
    vx::DBCalcEdit *edtBase = nullptr;
    vx::DBCalcEdit *edtAba = nullptr;
    vx::DBCalcEdit *edtAbinha = nullptr;
    vx::DBCalcEdit *edtDiametro = nullptr;
    QLineEdit *edtDescr_Compl_Lote = nullptr;
    QLineEdit *edtObservacao_Lote = nullptr;
    QPushButton *btnConfirmar = nullptr;

    // ---- Handlers ----
    void FormCreate();
    void FormShow();
    void FormActivate();
    void cbTipo_OperacaoChange();
    void btnBuscar_ProdutoClick();
    void btnBuscar_Item_do_PedidoClick();
    void btnBuscar_Proprietario_LoteClick();
    void edtEspessuraChange();
    // Both answer true when the key is taken (refused or replaced).
    bool edtQuantidadeKeyPress(QKeyEvent &Key);
    bool edtLote_FornecedorKeyPress(QKeyEvent &Key);
    void btnConfirmarClick();

    void Carregar_Item_do_Pedido_de_Compra();
    void Carregar_Dados_do_Lote();
    void Montar_Descricao_do_Lote();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The key of the chosen operation (0 when none) and a column of its row.
    int Operacao_Escolhida() const;
    QString Coluna_da_Operacao(const QString &Coluna) const;
    // Whether the chosen operation is the company's operation of one of the CFOP identifiers.
    bool Operacao_dos_CFOPs(const QStringList &Identificadores) const;
    int Terceiro_da_Empresa();
    int Grupo_do_Produto() const; // 0 without a product
    void Limpar_Dados_do_Produto();
    bool Validar_Tolerancia_de_Medidas();
    bool Verificar_Ficha_Tecnica(int ID_Terceiro);
    bool Lote_na_NF_de_Transferencia();
    // The supplier lot's number: every character after its series.
    QString Numero_do_Lote_Fornecedor() const;

    // The nominal dimensions the entered ones are compared with.
    vx::Decimal Espessura_Atual;
    vx::Decimal Largura_Atual;
    vx::Decimal Comprimento_Atual;
    // The product data kept for the lot description (ID_SubGrupo_Produto 0: not loaded).
    int ID_SubGrupo_Produto = 0;
    QString Descricao_Qualidade;
    QString Descricao_Resu_Tipo_Produto;
    QString Material_Decapado;
    QString Descr_Editavel_CadProduto;

    bool ativado_ = false;
    int suspenderMudanca_ = 0; // > 0: the dimension edits are being set by code
};
