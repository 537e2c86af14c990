#pragma once
// "Itens Movimento CIAP - Controle do Crédito de ICMS do Ativo Permanente": the documents of one
// CIAP movement (LF_CIAP_Movto_Item), numbered 1, 2, ... within it: an exit invoice chosen in
// the invoice search and a goods receipt of the current company.
//
// Inputs (fields, or properties when opened by name): ID_Empresa, Ano, Mes, Codigo_do_Bem and
// ID_CIAP_Tipo_Movto, the movement's key. Item is the number a new document got.

#include "client/tax/UfrmLF_CIAP_Movimento.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;
namespace vx {
class DBEdit;
} // namespace vx

class TfrmLF_CIAP_Movimento_Item : public TfrmLF_CIAP_Cadastro_do_Movimento {
public:
    explicit TfrmLF_CIAP_Movimento_Item(QWidget *owner = nullptr);

    int Item = 0;

    vx::ClientDataSet cdsLF_CIAP_Movto_Item{QStringLiteral("cdsLF_CIAP_Movto_Item")};

    QLineEdit *edtItem = nullptr;
    vx::DBEdit *dbedtID_Serie = nullptr;
    vx::DBEdit *dbedtID_Nota_Fiscal = nullptr;
    QPushButton *btnProcura_Nota_Fiscal = nullptr;
    vx::DBEdit *dbedtID_Recebimento = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_Nota_FiscalClick();
    void cdsLF_CIAP_Movto_ItemAfterScroll();

private:
    void Habilitar_Entradas(bool Sim);
};
