/*
 * Builds the editing window of the hierarchy levels, a code and a description bound to one
 * dataset. The constructor does all the work, and the button handling is inherited.
 */
#include "client/shell/UfrmCA_Nivel_Hierarquico.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCA_Nivel_Hierarquico::TfrmCA_Nivel_Hierarquico(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Nivel_Hierarquico"));
    setWindowTitle(QStringLiteral("Cadastro de Níveis Hierárquicos"));
    auto form = Formulario(cdsCA_Nivel_Hierarquico);
    form.edit({"ID_Nivel_Hierarquico", "Código", vx::FieldType::Integer});
    form.edit({"Descricao_Nivel_Hierarquico", "Nível Hierárquico", vx::FieldType::String, 50});
    form.stretch();
    // Comes last, when both fields are already bound to the dataset that this call opens.
    Abrir_Cadastro("Geral", "dspCA_Nivel_Hierarquico", "Select * From CA_Nivel_Hierarquico", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmCA_Nivel_Hierarquico()
{
    vx::registerWindow<TfrmCA_Nivel_Hierarquico>(QStringLiteral("TfrmCA_Nivel_Hierarquico"));
}
