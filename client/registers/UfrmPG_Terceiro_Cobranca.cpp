/*
 * Edits the billing address of a third party, on top of the general address form. The constructor
 * gives the base its provider and query, builds the fields and opens the record last. Including
 * and altering are left to the base and then place the cursor, while confirming saves, copies the
 * address to the branches and ends the editing.
 */
#include "client/registers/UfrmPG_Terceiro_Cobranca.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Terceiro_Cobranca::TfrmPG_Terceiro_Cobranca(QWidget *owner)
    : TfrmPG_Terceiro_Endereco(owner, QStringLiteral("dspPG_Terceiro_Cobranca"),
                               QStringLiteral("Select * From PG_Terceiro_Cobranca Where ID_Terceiro = %1"), QStringLiteral("Cobranca"))
{
    using vx::FieldType;
    setObjectName(QStringLiteral("frmPG_Terceiro_Cobranca"));
    setWindowTitle(QStringLiteral("Cadastro de Endereço de Cobrança"));
    Ocultar_Tabela = true;
    auto form = Formulario(cdsPG_Terceiro_Cobranca);
    Campos_Endereco(form, true);
    // The 0 between the semicolons keeps the mask's literals out of the stored value: "1234-5678"
    // is stored as "12345678", which fits the field size of 8.
    const QString ddd = QStringLiteral("!\\(999\\);0;_");
    const QString telefone = QStringLiteral("0000\\-9999;0;_");
    auto comercial = form.row();
    comercial.edit({"DDD_Comercial_Cobranca", "DDD", FieldType::String, 3, vx::Required})->setEditMask(ddd);
    comercial.edit({"Telefone_Comercial_Cobranca", "Telefone Comercial", FieldType::String, 8, vx::Required})->setEditMask(telefone);
    auto fax = form.row();
    fax.edit({"DDD_Fax_Cobranca", "DDD Fax", FieldType::String, 3})->setEditMask(ddd);
    fax.edit({"Telefone_Fax_Cobranca", "Fax", FieldType::String, 8})->setEditMask(telefone);
    Campos_Contato(form, true, QStringLiteral("!\\(999\\) 0000-0000;0;_"));
    Controles_de_Edicao.clear(); // only the municipality search follows the editing here
    Abrir_Endereco();
}

void TfrmPG_Terceiro_Cobranca::btnIncluirClick()
{
    TfrmPG_Terceiro_Endereco::btnIncluirClick();
    // The base may not have entered editing, so the focus moves only if it did. The text must
    // match the control's object name, as findChild returns null otherwise.
    if (Editando())
        findChild<vx::DBEdit *>(QStringLiteral("dbedtEndereco_Cobranca"))->setFocus();
}

void TfrmPG_Terceiro_Cobranca::btnAlterarClick()
{
    TfrmPG_Terceiro_Endereco::btnAlterarClick();
    if (Editando())
        findChild<vx::DBEdit *>(QStringLiteral("dbedtEndereco_Cobranca"))->setFocus();
}

void TfrmPG_Terceiro_Cobranca::btnconfirmarClick()
{
    // Calls TfrmPadraoCadastro directly, not the immediate base as the two handlers above do.
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return; // still editing: the user completes the address
    // Runs only after a successful save, with the ID read from the current row before first()
    // repositions the dataset.
    Copiar_para_Filiais(int(cdsPG_Terceiro_Cobranca.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()));
    cdsPG_Terceiro_Cobranca.first();
    Habilitar_Edicao(false);
}

void registerWindows_UfrmPG_Terceiro_Cobranca()
{
    vx::registerWindow<TfrmPG_Terceiro_Cobranca>(QStringLiteral("TfrmPG_Terceiro_Cobranca"));
}
