/*
 * Builds a register window from three field descriptions and one opening query, and registers its
 * class under a text name so that it can be opened by that name alone.
 */
#include "client/shell/tests/UfrmCA_Exemplo.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCA_Exemplo::TfrmCA_Exemplo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Exemplo"));
    setWindowTitle(QStringLiteral("Cadastro de Exemplos"));
    auto form = Formulario(cdsCA_Exemplo);
    form.edit({"ID_Exemplo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.edit({"Descricao_Exemplo", "Descrição", vx::FieldType::String, 40, vx::Required});
    form.yesNo({"Exemplo_Ativo", "Ativo", vx::FieldType::String, 1, vx::Required});
    form.stretch();
    // The Order By fixes the row order that the list shows.
    Abrir_Cadastro("Geral", "dspCA_Exemplo", "Select * From CA_Exemplo Order By Descricao_Exemplo");
}

void registerWindows_UfrmCA_Exemplo()
{
    vx::registerWindow<TfrmCA_Exemplo>(QStringLiteral("TfrmCA_Exemplo"));
}
