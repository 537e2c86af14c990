/*
 * Builds the register of behaviours from three required fields and a query, leaving browsing and
 * editing to the base window, and registers the window by name.
 */
#include "client/shell/UfrmCA_Comportamento.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCA_Comportamento::TfrmCA_Comportamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Comportamento"));
    setWindowTitle(QStringLiteral("Cadastro de Comportamentos"));
    auto form = Formulario(cdsCA_Comportamento);
    // An ordinary required integer, not an auto-increment, so a new record needs its code entered.
    form.edit({"ID_Comportamento", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Resu_Comportamento", "Descrição Resumida", vx::FieldType::String, 50, vx::Required});
    form.edit({"Descricao_Comportamento", "Descrição do Comportamento", vx::FieldType::String, 200, vx::Required});
    form.stretch();
    // A refused change shows only the base window's message.
    Abrir_Cadastro("Geral", "dspCA_Comportamento", "Select * From CA_Comportamento", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmCA_Comportamento()
{
    vx::registerWindow<TfrmCA_Comportamento>(QStringLiteral("TfrmCA_Comportamento"));
}
