/*
 * Builds the register window of the credit status names with the shared register form alone: it
 * overrides no button, and both fields are plain edits over a select of the whole table.
 */
#include "client/registers/UfrmPG_Status_Terceiro_Credito.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_Status_Terceiro_Credito::TfrmPG_Status_Terceiro_Credito(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Status_Terceiro_Credito"));
    setWindowTitle(QStringLiteral("Cadastro de Status da Análise de Crédito"));
    auto form = Formulario(cdsPG_Status_Terceiro_Credito);
    // Neither read-only nor auto-increment: the user types the code.
    form.edit({"ID_Status_Terceiro_Credito", "Código", vx::FieldType::Integer});
    form.edit({"Descr_Status_Terceiro_Credito", "Descrição", vx::FieldType::String, 30});
    form.stretch();
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Status_Terceiro_Credito"),
                   QStringLiteral("Select * From PG_Status_Terceiro_Credito"));
}

void registerWindows_UfrmPG_Status_Terceiro_Credito()
{
    vx::registerWindow<TfrmPG_Status_Terceiro_Credito>(QStringLiteral("TfrmPG_Status_Terceiro_Credito"));
}
