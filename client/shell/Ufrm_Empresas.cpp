/*
 * Offers a list of company names and writes the chosen one into the main form. The same row in
 * both lists must describe the same company, so they have to be filled in step, and frmMain must
 * be set before a button is pressed.
 */
#include "client/shell/Ufrm_Empresas.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/FormBuilder.h"

#include <QListWidget>
#include <QPushButton>

Tfrm_Empresas::Tfrm_Empresas(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frm_Empresas"));
    setWindowTitle(QStringLiteral("Seleção de Empresas"));
    vx::FormBuilder form(this);
    form.label(QStringLiteral("lblEmpresas"), QStringLiteral("Empresas"));
    lbox_razao_social_empresa = form.add<QListWidget>(QStringLiteral("lbox_razao_social_empresa"), nullptr, QStringLiteral("Empresas"));
    lbox_id_empresa = form.add<QListWidget>(QStringLiteral("lbox_id_empresa"));
    lbox_id_empresa->hide();
    auto buttons = form.row();
    btnOk = buttons.button(QStringLiteral("btnOk"), QStringLiteral("Ok"), [this] { btnOkClick(); });
    btnCancelar = buttons.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
}

void Tfrm_Empresas::btnOkClick()
{
    const int linha = lbox_razao_social_empresa->currentRow();
    // With no row selected currentRow is -1: the dialog still accepts, and the main form keeps its
    // company.
    if (linha >= 0 && linha < lbox_id_empresa->count()) {
        frmMain->Empresa_Atual = lbox_id_empresa->item(linha)->text().trimmed().toInt();
        frmMain->Nome_Empresa_Atual = lbox_razao_social_empresa->item(linha)->text();
    }
    accept();
}

void Tfrm_Empresas::btnCancelarClick()
{
    // Cancelling also calls Encerrar_Programa, after the dialog has its rejected result.
    reject();
    frmMain->Encerrar_Programa();
}
