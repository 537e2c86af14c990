/*
 * Builds a register window entirely in its constructor, leaving including, changing and confirming
 * to the base class. The taxation types are opened first because the lookup offers them as its
 * list, then the boxes are bound to cdsPG_ICMS_CST, and Abrir_Cadastro comes last with the
 * register's own query.
 */
#include "client/registers/UfrmPG_ICMS_CST.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_ICMS_CST::TfrmPG_ICMS_CST(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_ICMS_CST"));
    setWindowTitle(QStringLiteral("Cadastro de CST ICMS"));
    // Sorted by id, so the query returns the types in code order and not alphabetically.
    Abrir_Tabela(cdsPG_Tipo_Tributacao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Tributacao"),
                 QStringLiteral("Select *  From PG_Tipo_Tributacao  Order by ID_Tipo_Tributacao"));
    auto form = Formulario(cdsPG_ICMS_CST);
    // Two characters, though the column holds three: the CST trees key a code by two.
    form.edit({"Codigo_ICMS_CST", "Código CST", vx::FieldType::String, 2, vx::Required});
    form.edit({"Descricao_ICMS_CST", "Descrição", vx::FieldType::String});
    form.edit({"Grupo_NFe", "Grupo NFe", vx::FieldType::FixedString, 6});
    // The record stores the type's id, while the user picks by its description.
    form.lookup({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Tipo_Tributacao,
                "ID_Tipo_Tributacao", "Descricao_Tipo_Tributacao");
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_ICMS_CST", "Select *  From PG_ICMS_CST ", Somente_Mensagem_Padrao);
}

void registerWindows_UfrmPG_ICMS_CST()
{
    vx::registerWindow<TfrmPG_ICMS_CST>(QStringLiteral("TfrmPG_ICMS_CST"));
}
