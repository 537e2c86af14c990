/*
 * Builds the register of PIS/COFINS CST groups entirely in the constructor, which loads the
 * taxation types, declares the fields and opens the groups; what happens to the records afterwards
 * is left to the base class.
 */
#include "client/registers/UfrmPG_PIS_COFINS_CST_Grupo.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_PIS_COFINS_CST_Grupo::TfrmPG_PIS_COFINS_CST_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_PIS_COFINS_CST_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupo CST PIS COFINS"));
    // These rows feed the lookup below, which displays the type's description and stores its
    // ID_Tipo_Tributacao in the group.
    Abrir_Tabela(cdsPG_Tipo_Tributacao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Tributacao"),
                 QStringLiteral("Select *  From PG_Tipo_Tributacao  Order by ID_Tipo_Tributacao"));
    auto form = Formulario(cdsPG_PIS_COFINS_CST_Grupo);
    form.edit({"ID_PIS_COFINS_CST_Grupo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.edit({"Descr_PIS_COFINS_CST_Grupo", "Descrição", vx::FieldType::String});
    form.lookup({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer}, cdsPG_Tipo_Tributacao, "ID_Tipo_Tributacao",
                "Descricao_Tipo_Tributacao");
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_PIS_COFINS_CST_Grupo", "Select *  From PG_PIS_COFINS_CST_Grupo ", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmPG_PIS_COFINS_CST_Grupo()
{
    vx::registerWindow<TfrmPG_PIS_COFINS_CST_Grupo>(QStringLiteral("TfrmPG_PIS_COFINS_CST_Grupo"));
}
