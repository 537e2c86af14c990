/*
 * Builds the register window of the tax situations, whose code is typed by the user and not
 * numbered by itself. The code box starts read-only, opens when an insert begins and closes after
 * a successful confirm or a cancel. Alterar goes straight to the description and does not open the
 * code, so the key of a saved record stays fixed.
 */
#include "client/registers/UfrmPG_Situacao_Tributaria.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Situacao_Tributaria::TfrmPG_Situacao_Tributaria(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Situacao_Tributaria"));
    setWindowTitle(QStringLiteral("Cadastro de Situação Tributária"));
    auto form = Formulario(cdsPG_Situacao_Tributaria);
    dbedtID_Situacao_Tributaria = form.edit({"ID_Situacao_Tributaria", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtDescricao_Situacao_Tributaria =
        form.edit({"Descricao_Situacao_Tributaria", "Descrição da Situação Tributária", vx::FieldType::String, 100});
    dbedtID_Situacao_Tributaria->setReadOnly(true);
    form.stretch();
    Abrir_Cadastro("Geral", "dspPG_Situacao_Tributaria", "Select * From PG_Situacao_Tributaria  Order By ID_Situacao_Tributaria",
                   Somente_Mensagem_Padrao);
}

void TfrmPG_Situacao_Tributaria::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Follows the real state: if the base handler did not start the insert, the code stays
    // read-only.
    dbedtID_Situacao_Tributaria->setReadOnly(!Editando());
    dbedtID_Situacao_Tributaria->setFocus();
}

void TfrmPG_Situacao_Tributaria::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtDescricao_Situacao_Tributaria->setFocus();
}

void TfrmPG_Situacao_Tributaria::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // A refused save leaves the code open, so the user can correct it and confirm again.
    if (Atualizacao_OK)
        dbedtID_Situacao_Tributaria->setReadOnly(true);
}

void TfrmPG_Situacao_Tributaria::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dbedtID_Situacao_Tributaria->setReadOnly(true);
}

void registerWindows_UfrmPG_Situacao_Tributaria()
{
    vx::registerWindow<TfrmPG_Situacao_Tributaria>(QStringLiteral("TfrmPG_Situacao_Tributaria"));
}
