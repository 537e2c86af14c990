#pragma once
// "Nota Fiscal Simbólica": the symbolic invoices that document one line of a finalised receipt
// received on E-924 (a customer's material), with the third party that owns the lot. Read-only
// until include or alter; only a user with behaviour 126 includes, alters or deletes. The
// receipt item window sets the two public fields (as properties of the same names).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QList>

class QLineEdit;
class QToolButton;

class TfrmCO_Recebimento_Item_NF_Simbolica : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento_Item_NF_Simbolica(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0;
    int ID_Recebimento_Item = 0;

    vx::ClientDataSet cdsCO_Recebimento_Item_NF_Simbolica{QStringLiteral("cdsCO_Recebimento_Item_NF_Simbolica")};
    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnProcura_Proprietario_Lote = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void dbedtValor_UnitarioExit();
    void btnProcura_Proprietario_LoteClick();

private:
    QList<QWidget *> Campos_NF_Simbolica_;
    void Habilitar_Campos_NF_Simbolica(bool Habilitar);
    void Mostrar_Proprietario();
};
