/*
 * Keeps the assessment types in an inherited register window, with a code and a description that
 * are both required.
 */
#include "client/tax/UfrmLF_Tipo_Apuracao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmLF_Tipo_Apuracao::TfrmLF_Tipo_Apuracao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmLF_Tipo_Apuracao"));
    setWindowTitle(QStringLiteral("Tipo de Apuração"));
    Atalhos_Somente_Habilitados = true;
    auto form = Formulario(cdsLF_Tipo_Apuracao);
    form.edit({"ID_Tipo_Apuracao", "Código", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_Tipo_Apuracao", "Descrição", vx::FieldType::String, 0, vx::Required});
    form.stretch();
    // Opened after the fields are bound, so the controls exist when the rows arrive; the query
    // sets no order for them.
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_Tipo_Apuracao"), QStringLiteral("Select *  From LF_Tipo_Apuracao "));
}

void registerWindows_UfrmLF_Tipo_Apuracao()
{
    vx::registerWindow<TfrmLF_Tipo_Apuracao>(QStringLiteral("TfrmLF_Tipo_Apuracao"));
}
