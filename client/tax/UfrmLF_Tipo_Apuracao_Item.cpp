/*
 * Keeps the item types of an assessment in an inherited register window, whose code and
 * description must both be filled in.
 */
#include "client/tax/UfrmLF_Tipo_Apuracao_Item.h"

#include "platform/widgets/WindowRegistry.h"

TfrmLF_Tipo_Apuracao_Item::TfrmLF_Tipo_Apuracao_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Tipo_Apuracao_Item"));
    setWindowTitle(QStringLiteral("Tipos de Itens de Apuração"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_Tipo_Apuracao_Item);
    form.edit({"ID_Tipo_Apuracao_Item", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Tipo_Apuracao_Item", "Descrição", vx::FieldType::String, 0, vx::Required});
    form.stretch();
    // Comes last so that the controls are already bound to the dataset when the table opens; the
    // whole table is read, with no filter or order.
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Tipo_Apuracao_Item"), QStringLiteral("Select *  From LF_Tipo_Apuracao_Item "));
}

void registerWindows_UfrmLF_Tipo_Apuracao_Item()
{
    vx::registerWindow<TfrmLF_Tipo_Apuracao_Item>(QStringLiteral("TfrmLF_Tipo_Apuracao_Item"));
}
