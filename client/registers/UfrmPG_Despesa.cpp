/*
 * Edits the expenses of the current company, each tied to an account picked in a search window.
 * The dataset holds only the account code; Mostrar_Conta_Contabil looks up its description for
 * display when the record scrolls and after actions that may change the code shown. The search
 * button is enabled only during an insert or change. A confirm first asks Despesa_Cadastrada about
 * a repeated description, then lets the base save and reopens the list on the saved expense.
 */
#include "client/registers/UfrmPG_Despesa.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_Despesa::TfrmPG_Despesa(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Despesa"));
    setWindowTitle(QStringLiteral("Cadastro de Despesas"));
    auto form = Formulario(cdsPG_Despesa);
    form.edit({"ID_Despesa", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descricao_Despesa", "Descrição", vx::FieldType::String, 50, vx::Required});
    auto conta = form.row();
    // Set only through the account search.
    conta.edit({"ID_Conta_Contabil", "Conta Contábil", vx::FieldType::String, 30, vx::Required})->setReadOnly(true);
    btnConta_Contabil = conta.layout().button(QStringLiteral("btnConta_Contabil"), QStringLiteral("..."), [this] { btnConta_ContabilClick(); });
    // In a Qt dialog an auto-default button can be pressed by Enter typed in another box; this
    // keeps Enter from opening the search.
    btnConta_Contabil->setAutoDefault(false);
    btnConta_Contabil->setEnabled(false);
    // A plain box not bound to the dataset, so its text changes only when Mostrar_Conta_Contabil
    // sets it.
    edtDescricao_Conta_Contabil = conta.layout().add(QStringLiteral("edtDescricao_Conta_Contabil"), new QLineEdit,
                                                     QStringLiteral("Descrição da Conta Contábil"));
    edtDescricao_Conta_Contabil->setReadOnly(true);
    form.stretch();

    // The hidden, required company has no box, so a new expense gets it here.
    cdsPG_Despesa.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    cdsPG_Despesa.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Conta_Contabil(); };
    Abrir_Cadastro("Geral", "dspPG_Despesa", QStringLiteral("Select *  From PG_Despesa  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    // Called directly as well, so the box is right even if the opening caused no scroll.
    Mostrar_Conta_Contabil();
}

void TfrmPG_Despesa::Mostrar_Conta_Contabil()
{
    const bool vazia = !cdsPG_Despesa.active() || cdsPG_Despesa.isEmpty();
    const QString conta = vazia ? QString() : cdsPG_Despesa.fieldByName(QStringLiteral("ID_Conta_Contabil"))->asString();
    // Without an account the box is cleared and the server is not asked. Otherwise code and
    // company together select the account.
    edtDescricao_Conta_Contabil->setText(
        conta.isEmpty() ? QString()
                        : Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Conta_Contabil  From CT_Plano_Conta  Where ID_Conta_Contabil = ")
                                                      + vx::sqlText(conta) + QStringLiteral("   and ID_Empresa = ")
                                                      + vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Lets the user pick the account while an insert or change is in progress. The first callback
// prepares the search window and the second reads the choice into conta, which is captured by
// reference and tested right after; this relies on open() returning only when the search is over.
void TfrmPG_Despesa::btnConta_ContabilClick()
{
    if (!Editando())
        return;
    QString conta;
    // The account search belongs to the accounting area.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCT_Procura_Plano_Conta"), this,
        [](QWidget &janela) {
            // An expense holds a single account code, so the search is limited to one account and
            // excludes the totalling ones.
            janela.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            janela.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](QWidget &janela) { conta = janela.property("ID_Conta_Contabil").toString(); });
    // With nothing chosen, the account already in the record is kept.
    if (conta.trimmed().isEmpty())
        return;
    cdsPG_Despesa.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(conta);
    // Assigning a field is not a scroll, so the description has to be refreshed here.
    Mostrar_Conta_Contabil();
}

void TfrmPG_Despesa::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    btnConta_Contabil->setEnabled(Editando());
    // The new record has no account yet, and the description of the previous expense must not
    // remain beside it.
    Mostrar_Conta_Contabil();
}

void TfrmPG_Despesa::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    btnConta_Contabil->setEnabled(Editando());
}

// Whether another expense of the company has the typed description, case and blanks aside.
bool TfrmPG_Despesa::Despesa_Cadastrada()
{
    // The typed text is trimmed and put in capitals, to be compared with the saved one treated
    // likewise in the select: " Frete " becomes "FRETE" and matches a saved "Frete".
    const QString descricao = cdsPG_Despesa.fieldByName(QStringLiteral("Descricao_Despesa"))->asString().trimmed().toUpper();
    const qint64 id = cdsPG_Despesa.fieldByName(QStringLiteral("ID_Despesa"))->asInteger();
    // The expense's own code is left out of the count; without that, a change that keeps the
    // description would find itself and be refused.
    const QString contador = Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*) as Contador  From PG_Despesa  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
        + QStringLiteral("   and Upper(Rtrim(Descricao_Despesa)) = ") + vx::sqlText(descricao) + QStringLiteral("   and ID_Despesa <> ")
        + vx::sqlNumber(id));
    return contador.toInt() > 0;
}

void TfrmPG_Despesa::btnconfirmarClick()
{
    if (!Editando())
        return;
    // The typed description reaches the field first.
    if (auto *focado = dynamic_cast<vx::FieldBound *>(focusWidget()))
        focado->commit();
    // Checked before the base save, so a repeated description leaves the record in editing with
    // its typed values.
    if (Despesa_Cadastrada()) {
        vx::information(QStringLiteral("Despesa já Cadastrada, Verifique!"));
        return;
    }
    // Must be read before the save, which ends the insert state; the reopening below needs to know
    // whether the expense is new.
    const bool inserindo = cdsPG_Despesa.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    btnConta_Contabil->setEnabled(false);
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Despesa"), inserindo);
}

void TfrmPG_Despesa::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    btnConta_Contabil->setEnabled(Editando());
    // Cancelling may bring back the earlier account or another record, so the description is
    // looked up again.
    Mostrar_Conta_Contabil();
}

void TfrmPG_Despesa::btnFiltrarClick()
{
    // The code is kept before the filter changes the records, so that the same expense can be
    // looked for afterwards. An empty list gives null and the search is skipped.
    const vx::Value id = cdsPG_Despesa.isEmpty() ? vx::Value() : cdsPG_Despesa.fieldByName(QStringLiteral("ID_Despesa"))->value();
    TfrmPadraoCadastro::btnFiltrarClick();
    if (!id.isNull())
        cdsPG_Despesa.locate(QStringLiteral("ID_Despesa"), id);
}

void registerWindows_UfrmPG_Despesa()
{
    vx::registerWindow<TfrmPG_Despesa>(QStringLiteral("TfrmPG_Despesa"));
}
