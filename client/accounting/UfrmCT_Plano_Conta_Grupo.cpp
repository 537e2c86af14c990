/*
 * Edits the account groups in a plain two-field register form; the chart of accounts window offers
 * the same table in its group lookup.
 */
#include "client/accounting/UfrmCT_Plano_Conta_Grupo.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCT_Plano_Conta_Grupo::TfrmCT_Plano_Conta_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Plano_Conta_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Plano de Contas"));
    auto form = Formulario(cdsCT_Plano_Conta_Grupo);
    form.edit({"ID_Plano_Conta_Grupo", "Identificador", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descr_Plano_Conta_Grupo", "Descrição do Grupo do Plano de Contas", vx::FieldType::String, 50});
    form.stretch();
    // Comes after the fields are declared; the select has no company condition, so a change here
    // shows in every company's chart.
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta_Grupo"), QStringLiteral("Select * From CT_Plano_Conta_Grupo"));
}

void registerWindows_UfrmCT_Plano_Conta_Grupo()
{
    vx::registerWindow<TfrmCT_Plano_Conta_Grupo>(QStringLiteral("TfrmCT_Plano_Conta_Grupo"));
}
