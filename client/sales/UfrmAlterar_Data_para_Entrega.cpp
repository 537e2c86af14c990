/*
 * Asks for a delivery date and leaves it both in a member and in the property Data_para_Entrega,
 * which code that opens the window by name can read. Confirming needs a date; cancelling leaves a
 * null one.
 */
#include "client/sales/UfrmAlterar_Data_para_Entrega.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmAlterar_Data_para_Entrega::TfrmAlterar_Data_para_Entrega(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAlterar_Data_para_Entrega"));
    setWindowTitle(QStringLiteral("Alteração de Data para Entrega"));
    vx::FormBuilder form(this);
    auto linha = form.row();
    edtData_para_Entrega = linha.field(QStringLiteral("Data  para Entrega: "), QStringLiteral("edtData_para_Entrega"), new vx::DBDateEdit);
    linha.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnConfirmar = botoes.button(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar"), [this] { btnConfirmarClick(); });
    btnConfirmar->setToolTip(QStringLiteral("Aprovar"));
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    // Gives the property a null date from the start, so that closing the window with Esc, which
    // does not go through btnCancelarClick, still leaves something to read.
    setProperty("Data_para_Entrega", QDateTime());
}

void TfrmAlterar_Data_para_Entrega::btnConfirmarClick()
{
    // An empty date keeps the dialog open and returns the focus to the edit; neither the member
    // nor the property is touched.
    if (edtData_para_Entrega->isEmpty()) {
        vx::information(QStringLiteral("Informe a Data para Entrega!"));
        edtData_para_Entrega->setFocus();
        return;
    }
    Data_para_Entrega = edtData_para_Entrega->dateTime();
    setProperty("Data_para_Entrega", Data_para_Entrega);
    accept();
}

void TfrmAlterar_Data_para_Entrega::btnCancelarClick()
{
    // Wipes both copies before reject(), so a date confirmed in an earlier showing of the same
    // window cannot be taken for a new answer.
    Data_para_Entrega = QDateTime();
    setProperty("Data_para_Entrega", Data_para_Entrega);
    reject();
}

void registerWindows_UfrmAlterar_Data_para_Entrega()
{
    vx::registerWindow<TfrmAlterar_Data_para_Entrega>(QStringLiteral("TfrmAlterar_Data_para_Entrega"));
}
