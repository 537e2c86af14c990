#pragma once
// TfrmPT_Entrada_Saida_Item ("Cadastro de Itens de Entrada / Saída"): the invoices a truck of a
// gate entry brings in ("E") or takes out ("S"), with their issuer or addressee and weight. A row
// a goods receipt or an invoice already stands on is neither changed nor deleted. Opened by the
// gate window with ID_PT_Entrada_Saida and Tipo_Entrada_Saida set (as properties by name).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QString>

class QLineEdit;
class QToolButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmPT_Entrada_Saida_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmPT_Entrada_Saida_Item(QWidget *owner = nullptr);

    // ---- Public fields, set by the caller before showing ----
    int ID_PT_Entrada_Saida = 0;
    QString Tipo_Entrada_Saida; // "E" or "S"

    vx::ClientDataSet cdsPT_Entrada_Saida_Item{QStringLiteral("cdsPT_Entrada_Saida_Item")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};

    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnProcura_Terceiro = nullptr;
    vx::DBLookupComboBox *dblkpID_Entrada_Saida = nullptr, *dblkpID_SubGrupo_Produto = nullptr;

    void FormShow() override;
    void cdsPT_Entrada_Saida_ItemAfterInsert();
    void cdsPT_Entrada_Saida_ItemAfterScroll();
    void btnProcura_TerceiroClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;

    int Retorna_Proximo_Item_PT_Entrada_Saida_Item() const;
    // Whether a goods receipt (incoming) or an invoice (outgoing) of the entry stands on the row.
    bool Item_Vinculado() const;
};
