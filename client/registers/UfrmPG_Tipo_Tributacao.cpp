/*
 * Builds the register of taxation types from a required code and an optional description of up to
 * 60 characters. It adds only fields and a query; the buttons behave as in TfrmPadraoCadastro.
 */
#include "client/registers/UfrmPG_Tipo_Tributacao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPG_Tipo_Tributacao::TfrmPG_Tipo_Tributacao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Tipo_Tributacao"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de  Tributação"));
    auto form = Formulario(cdsPG_Tipo_Tributacao);
    form.edit({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Tipo_Tributacao", "Descrição", vx::FieldType::String, 60});
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_Tipo_Tributacao", "Select * From PG_Tipo_Tributacao", Somente_Mensagem_Padrao);
}

// The table is opened by the constructor, so creating the window through the registry already
// loads the rows.
void registerWindows_UfrmPG_Tipo_Tributacao()
{
    vx::registerWindow<TfrmPG_Tipo_Tributacao>(QStringLiteral("TfrmPG_Tipo_Tributacao"));
}
