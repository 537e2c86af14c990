/*
 * Builds the register window of the groups of representatives on the shared register form: the
 * constructor declares fields and controls, then opens the table with a select that has no company
 * condition.
 */
#include "client/registers/UfrmPG_Representante_Grupo.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Representante_Grupo::TfrmPG_Representante_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Representante_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Representantes"));
    auto form = Formulario(cdsPG_Representante_Grupo);
    // The code is auto-increment and read-only, so the description is all the user types.
    form.edit({"ID_Representante_Grupo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtDescricao = form.edit({"Descricao_Representante_Grupo", "Representante", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    // Listed by code whatever the filter puts in the select.
    cdsPG_Representante_Grupo.setIndexFieldNames(QStringLiteral("ID_Representante_Grupo"));
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Representante_Grupo"),
                   QStringLiteral("Select *  From PG_Representante_Grupo "));
}

void TfrmPG_Representante_Grupo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The focus moves only if the base handler left the record in edit.
    if (Editando())
        dbedtDescricao->setFocus();
}

void registerWindows_UfrmPG_Representante_Grupo()
{
    vx::registerWindow<TfrmPG_Representante_Grupo>(QStringLiteral("TfrmPG_Representante_Grupo"));
}
