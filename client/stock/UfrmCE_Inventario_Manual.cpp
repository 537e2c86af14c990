/*
 * Builds the register window for the manual inventories of the current company. The form calls
 * declare each field on the dataset together with its control, the insert handler supplies the
 * company, and Abrir_Cadastro comes last, when fields and handler are in place.
 */
#include "client/stock/UfrmCE_Inventario_Manual.h"

#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCE_Inventario_Manual::TfrmCE_Inventario_Manual(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario_Manual"));
    setWindowTitle(QStringLiteral("Inventário Manual"));
    // A key acts only while its toolbar button is enabled.
    Atalhos_Somente_Habilitados = true;

    auto form = Formulario(cdsCE_Inventario_Manual);
    form.edit({"ID_Inventario_Manual", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.edit({"Descricao_do_Inventario", "Descrição Inventário", vx::FieldType::String, 100});
    auto datas = form.group(QStringLiteral("grpData_do_Inventario"), QStringLiteral("Data do Inventário")).row();
    datas.control({"Data_Inicial", "Inicial", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    datas.layout().label(QStringLiteral("lblAte"), QStringLiteral("até"));
    datas.control({"Data_Final", "Final", vx::FieldType::DateTime}, QStringLiteral("dbdt"), new vx::DBDateTimeEdit);
    form.stretch();

    // The company is a hidden field, so the user cannot fill it in. Without this a new inventory
    // would carry no company and would not match the filter of the query below.
    cdsCE_Inventario_Manual.afterInsert = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    // The filter keeps the inventories of other companies out of the register, both for browsing
    // and for editing.
    Abrir_Cadastro("SCE", "dspCE_Inventario_Manual",
                   QStringLiteral("Select * From CE_Inventario_Manual Where ID_Empresa = %1").arg(frmMain->Empresa_Atual));
}

void registerWindows_UfrmCE_Inventario_Manual()
{
    vx::registerWindow<TfrmCE_Inventario_Manual>(QStringLiteral("TfrmCE_Inventario_Manual"));
}
