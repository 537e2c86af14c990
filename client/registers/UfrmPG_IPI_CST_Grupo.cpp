/*
 * Builds the register of IPI groups in its constructor and leaves the editing to the base class.
 * The taxation types are loaded before the form because its lookup lists them, and the groups
 * themselves are opened last, once the boxes are bound to their dataset.
 */
#include "client/registers/UfrmPG_IPI_CST_Grupo.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_IPI_CST_Grupo::TfrmPG_IPI_CST_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_IPI_CST_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupo CST IPI"));
    Abrir_Tabela(cdsPG_Tipo_Tributacao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Tributacao"),
                 QStringLiteral("Select *  From PG_Tipo_Tributacao "));
    auto form = Formulario(cdsPG_IPI_CST_Grupo);
    form.lookup({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Tipo_Tributacao,
                "ID_Tipo_Tributacao", "Descricao_Tipo_Tributacao");
    // The user types the group's number, and it is required along with the type: other registers
    // find a group's description by the two together.
    form.edit({"ID_IPI_CST_Grupo", "Código Grupo", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_IPI_CST_Grupo", "Descrição", vx::FieldType::String});
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_IPI_CST_Grupo", "Select *  From PG_IPI_CST_Grupo ", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmPG_IPI_CST_Grupo()
{
    vx::registerWindow<TfrmPG_IPI_CST_Grupo>(QStringLiteral("TfrmPG_IPI_CST_Grupo"));
}
