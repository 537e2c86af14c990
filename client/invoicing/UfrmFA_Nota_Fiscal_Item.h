#pragma once
// The items of one invoice: the items the server generated from loadings or invoice requests,
// shown with their lot, names and fiscal classification, whose invoice type, prices and
// quantities may be corrected within set rules, and items typed by hand on invoices that were
// not generated. Items change only while the invoice is in status 1 or 7.
//
// Opened by name through the registry, the public fields travel as properties read when the
// window is shown: keyNota_Fiscal_Item as a map (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item),
// ID_Terceiro and Entrada_Saida.

#include "client/invoicing/Tipos_Faturamento.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QHash>
#include <QVector>

class QLineEdit;

namespace vx {
class DBCalcEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Nota_Fiscal_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal_Item(QWidget *owner = nullptr);

    // ---- Public fields ----
    TkeyNota_Fiscal_Item keyNota_Fiscal_Item; // the invoice, and the item to position on (0 = none)
    int ID_Terceiro = 0;                      // the invoice's customer or supplier
    QString Entrada_Saida;                    // "S" outgoing, "E" incoming
    QVector<int> IDS_Entrada_Saida_Validos;   // the types the current item may be switched to

    // ---- Datasets ----
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};

    // ---- Components ----
    QToolButton *btnComprimentos = nullptr;
    QToolButton *btnPVItem = nullptr;
    QToolButton *btnSolicitacao_NF = nullptr;
    QToolButton *btnDados_Importacao = nullptr;
    QToolButton *btnCadastro_de_Produtos = nullptr;
    vx::DBLookupComboBox *lkpID_Entrada_Saida = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Item_Fat = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade_Bruta_Item_Fat = nullptr;
    vx::DBEdit *dbedtQtde_Pecas_Item_Fat = nullptr;
    vx::DBCalcEdit *dbcalcPreco_Unitario_Item_Fat = nullptr;
    QLineEdit *edtProduto = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtAlmoxarifado = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QLineEdit *edtClassificacao_Fiscal = nullptr;
    QLineEdit *edtDescricao_Classif_Fiscal = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnComprimentosClick();
    void btnPVItemClick();
    void btnSolicitacao_NFClick();
    void btnDados_ImportacaoClick();
    void btnCadastro_de_ProdutosClick();
    // The row-change steps: lot and names, unit price, valid types, request button, classification.
    void Atualizar_Item();
    void lkpID_Entrada_SaidaChange();
    void Calcular_Valor_Item();

private:
    void Ler_Propriedades();
    vx::Field *Campo(const char *nome) const;
    qint64 Inteiro(const char *nome) const;
    int Retornar_Status_NF() const;
    int Prefixo_CFOP_NF() const;
    bool Item_Gerado() const;
    const QHash<int, bool> &Tipos_Preco_Livre();
    const QVector<QVector<int>> &Pares_de_Tipos();
    bool Permite_Alt_Incl_Excl_ = false;
    bool Atualizando_ = false;
    bool Tipos_Carregados_ = false;
    QHash<int, bool> Tipos_Preco_Livre_;
    QVector<QVector<int>> Pares_de_Tipos_;
};
