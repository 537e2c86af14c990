/*
 * Builds the editing window of the user groups, with three required fields bound to the group
 * dataset. The constructor does all the work here, and the reactions to the buttons come from the
 * base class.
 */
#include "client/shell/UfrmCA_Grupo_Entidade.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCA_Grupo_Entidade::TfrmCA_Grupo_Entidade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Grupo_Entidade"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Entidades"));
    // The levels are opened before the lookup is built on them and before the groups load, so the
    // list is ready when the first group is shown.
    Abrir_Tabela(cdsCA_Nivel_Hierarquico, "Geral", "dspCA_Nivel_Hierarquico", "Select * From CA_Nivel_Hierarquico");
    auto form = Formulario(cdsCA_Grupo_Entidade);
    form.edit({"ID_Grupo_Entidade", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Grupo_Entidade", "Descrição Grupo de Entidades", vx::FieldType::String, 50, vx::Required});
    dblkpID_Nivel_Hierarquico = form.lookup({"ID_Nivel_Hierarquico", "Nível Hierarquico", vx::FieldType::Integer, 0, vx::Required},
                                            cdsCA_Nivel_Hierarquico, "ID_Nivel_Hierarquico", "Descricao_Nivel_Hierarquico");
    form.stretch();
    Abrir_Cadastro("Geral", "dspCA_Grupo_Entidade", "Select * From CA_Grupo_Entidade");
}

void registerWindows_UfrmCA_Grupo_Entidade()
{
    vx::registerWindow<TfrmCA_Grupo_Entidade>(QStringLiteral("TfrmCA_Grupo_Entidade"));
}
