/*
 * Edits the company groups with the inherited register, adding only two required fields, the query
 * ordered by code and the control that takes the focus when editing starts.
 */
#include "client/registers/UfrmPG_Empresa_Grupo.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Empresa_Grupo::TfrmPG_Empresa_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Empresa_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Empresas"));
    auto form = Formulario(cdsPG_Empresa_Grupo);
    dbedtID_Empresa_Grupo = form.edit({"ID_Empresa_Grupo", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtDescricao_Empresa_Grupo =
        form.edit({"Descricao_Empresa_Grupo", "Descrição do Grupo de Empresas", vx::FieldType::String, 50, vx::Required});
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_Empresa_Grupo", "Select * From PG_Empresa_Grupo Order By ID_Empresa_Grupo");
}

void TfrmPG_Empresa_Grupo::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Done after the inherited insert; the code comes first because no number is generated here.
    dbedtID_Empresa_Grupo->setFocus();
}

void TfrmPG_Empresa_Grupo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // An existing group already has its code, so altering it begins at the description.
    dbedtDescricao_Empresa_Grupo->setFocus();
}

void registerWindows_UfrmPG_Empresa_Grupo()
{
    vx::registerWindow<TfrmPG_Empresa_Grupo>(QStringLiteral("TfrmPG_Empresa_Grupo"));
}
