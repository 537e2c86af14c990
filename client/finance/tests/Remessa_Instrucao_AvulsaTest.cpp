// The loose-instruction batches on the demo's Itaú account 51: the title picker of the user's
// batch 90761 (its refusals, the titles it lists, the instruction assigned or not), and the batch
// window (remitting with its file checked as the bank reads it, the length check, a species with
// no layout, deleting, removing a title, cancelling, the search), each reply of the server read.

#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa.h"
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao.h"
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Item.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/finance/UfrmProcura_FI_Bordero_Instrucao_Avulsa.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include "tests/support/CnabChecker.h"
#include "tests/support/Checkers.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Drives the title picker and the batch window through their own controls, then checks what the
// user was told, which XML commands went out and what the server's tables hold. Two fixtures build
// on each other: the first loads the demo and adds a title on another account, the second adds a
// temporary folder for the bank files. Expected messages and modal windows are queued before the
// click that raises them, because they must be answered while that click is still running, and are
// verified afterwards. Several tests change rows by SQL behind an open window, so that the server
// refuses what the window still allows.
const QString kSem_Criterio_Avulsa = QStringLiteral("Obrigatório Informar Algum Critério de Seleção");
const QString kPergunta_Instrucao_Avulsa = QStringLiteral("Deseja Adicionar Esta Instrução Avulsa ao Título?");

// Beside the demo: 00009764/01, remitted in batch 90760 like the demo's two but moved back to the
// wallet account 1.
const char *const kOutra_Conta_Avulsa =
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,"
    " Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Multa_Valor, Numero_Bancario, ID_Empresa_Conta,"
    " ID_Conta) VALUES (90764, 1, 1, 1, 1, '00009764', '01', '2026-11-20', '2027-02-20', 1, 300, 300, 0, 0, '97640001', 1, 1);"
    "INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES (90760, 3, 1, 90764, 1);";

// Base of both groups of tests. The clock member is built before the constructor body runs, so the
// demo is loaded and the windows are opened with the time already fixed at 2024-03-05 10:00, the
// stamp that the new-batch test expects.
class Instrucao_Avulsa : public RegistroTeste {
protected:
    Instrucao_Avulsa() : RegistroTeste(QString())
    {
        // The demo has to be loaded first: the extra title is inserted as item 3 of its batch
        // 90760 and relies on the company, species and payer rows already there.
        session.loadDemo();
        session.server.grant({QStringLiteral("FI_Bordero_Instrucao_Avulsa")});
        session.server.exec(QString::fromLatin1(kOutra_Conta_Avulsa));
    }

    // The picker of the demo user's batch 90761, as the batch window opens it.
    std::unique_ptr<TfrmFI_Bordero_Instrucao_Avulsa_Item> seletor()
    {
        // The main window is the parent, but the caller owns the picker through the pointer, and
        // Qt detaches a child that is deleted first. The batch, species, company and account are
        // set before the window is shown. They are the same four values that the new-batch test
        // checks on a picker opened by the batch window itself.
        auto w = std::make_unique<TfrmFI_Bordero_Instrucao_Avulsa_Item>(&session.main());
        w->ID_Bordero_Instrucao_Avulsa = 90761;
        w->ID_Especie_Titulo = 1;
        w->ID_Empresa = 1;
        w->ID_Conta = 51;
        showWindow(w.get());
        return w;
    }

    // Every title due from the year's start: the criterion of most tests.
    static void vencidos_de_2027(TfrmFI_Bordero_Instrucao_Avulsa_Item &w) { w.edtData_Final_Vcto->setDate(QDate(2027, 12, 31)); }

    // Gives each item as title:instruction, joined by commas. The batch starts as 90760:27 and
    // reads 90760:27,90761:27 once title 90761 has been assigned instruction 27, so one comparison
    // covers both the titles and their instructions.
    QString itens_do_lote()
    {
        return servidor(QStringLiteral("Select Group_Concat(ID_Titulo || ':' || ID_Instrucao_Bancaria) From FI_Bordero_Instrucao_Avulsa_Item"
                                       " Where ID_Bordero_Instrucao_Avulsa = 90761"));
    }

    // Data_Inclusao of a new batch is compared to the second, which works only while the time
    // stands still.
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
};

} // namespace

TEST_F(Instrucao_Avulsa, Picker_RefusesWithoutACriterion_OrAMunicipalityAlone_OrALetterInTheNumber)
{
    auto w = seletor();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Item Bordero Remessa Avulsa"));
    messages.expect(Information, kSem_Criterio_Avulsa);
    click(w->btnFiltrar);
    messages.verify();
    // A dataset that is still closed shows that the refusal came before any query, which an empty
    // list would not prove.
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    // A due date is filled in along with the municipality, so the general rule about having some
    // criterion is met and only the missing country and state can cause this refusal.
    w->edtMunicipio->setText(QStringLiteral("Campinas"));
    vencidos_de_2027(*w);
    messages.expect(Information,
                    QStringLiteral("Não é possível efetuar um filtro por Município sem antes selecionar obrigatóriamente o País e o Estado!"));
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_FALSE(w->cdsFI_Titulo.active());

    // The check on the number runs when the field is left, not when the filter button is pressed.
    // A refused text stays as typed, while a numeric one is padded with zeros to eight digits, so
    // 9761 becomes 00009761, the form in which FI_Numero_Titulo is stored.
    typeText(w.get(), "edtNumero_Titulo", "12a");
    messages.expect(Information, QStringLiteral("Número do Título somente pode ser numérico"));
    leave(w->edtNumero_Titulo);
    messages.verify();
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("12a")) << "kept for the user to mend";
    replaceText(w->edtNumero_Titulo, QStringLiteral("9761"));
    leave(w->edtNumero_Titulo);
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("00009761"));
}

TEST_F(Instrucao_Avulsa, Picker_ListsTheRemittedTitleOnTheAccount_NotOneOfAnotherAccountNorOneAlreadyInTheBatch)
{
    struct Caso {
        const char *nome;
        std::function<void(TfrmFI_Bordero_Instrucao_Avulsa_Item &)> preencher;
        QStringList titulos;
    };
    // The first case covers two exclusions at once. 00009764 is due on 2027-02-20 and 00009760 on
    // 2027-01-20, both before the end date of 2027-12-31, so only the account and the presence in
    // the batch keep them out. The next two cases ask for those titles by number, written with all
    // eight digits so that nothing depends on the padding done on leaving the field.
    const Caso casos[] = {
        {"a due date", vencidos_de_2027, {QStringLiteral("00009761/01")}},
        {"the number of the one already in the batch", [](auto &w) { w.edtNumero_Titulo->setText(QStringLiteral("00009760")); }, {}},
        {"the number of the one on the wallet", [](auto &w) { w.edtNumero_Titulo->setText(QStringLiteral("00009764")); }, {}},
        {"an issue period that ends before it", [](auto &w) { w.edtData_Final_Emissao->setDate(QDate(2026, 11, 19)); }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new picker for each case, so that a criterion filled in by one case cannot narrow the
        // next.
        auto w = seletor();
        c.preencher(*w);
        click(w->btnFiltrar);
        // Three of the cases expect an empty list. It counts as a result only if the query really
        // ran, so an open dataset is required before the rows are compared.
        ASSERT_TRUE(w->cdsFI_Titulo.active());
        EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), c.titulos);
    }
    // Typed values enter quoted.
    auto w = seletor();
    // The apostrophe in each text would end an SQL literal if it were not doubled. Country and
    // state are chosen as well, since the window refuses a municipality without them and the text
    // would then never reach the query.
    w->edtNumero_Titulo->setText(QStringLiteral("0'1"));
    w->edtMunicipio->setText(QStringLiteral("x'; Drop Table FI_Titulo; --"));
    w->dblkpPG_Pais->setKeyValue(vx::Value(qint64(55)));
    w->dblkpPG_Estado->setKeyValue(vx::Value(qint64(35)));
    click(w->btnFiltrar);
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty());
    // Had the typed text been run as SQL, FI_Titulo would be gone and this count could not give 1.
    // The empty list above does not show that by itself.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FI_Titulo Where ID_Titulo = 90761")), QStringLiteral("1"));
}

TEST_F(Instrucao_Avulsa, Assign_NoSendsNothing_YesSendsTheTitleWithItsInstruction_AndTheListIsFilteredAgain)
{
    // The order of the answers matters. No leaves the batch as it was, so the Yes round starts
    // from the same state. The other way round, title 90761 would already be in the batch and the
    // picker of the second round would not list it.
    for (const Answer resposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(resposta == Answer::Yes ? "Sim" : "Não");
        auto w = seletor();
        vencidos_de_2027(*w);
        click(w->btnFiltrar);
        ASSERT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")});
        Modals modals;
        // The callback runs while the dialog is open, inside the trigger below. Choosing an
        // instruction in the combo is what raises the question, so the answer has to be queued
        // before the choice is made. The bank number 341 comes from the account's
        // Numero_Registro_Banco.
        modals.expect<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(
            QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"), [&](TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao &d) {
                EXPECT_EQ(d.ID_Banco_Selecionado, 341);
                EXPECT_EQ(d.cbInstrucao_Bancaria->count(), 8) << "27 to 34";
                messages.expect(Confirmation, kPergunta_Instrucao_Avulsa, resposta);
                chooseInCombo(d.cbInstrucao_Bancaria, QStringLiteral("Pedido de Baixa"));
            });
        w->Atribuir_Instrucao_Bancaria->trigger();
        modals.verify();
        messages.verify();
        const QStringList enviados = Comandos_Enviados(session, "atribuir_instrucao_avulsa_bordero");
        if (resposta == Answer::No) {
            EXPECT_TRUE(enviados.isEmpty());
            EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27"));
            EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")}) << "filtered again";
            continue;
        }
        EXPECT_EQ(enviados, QStringList{QStringLiteral("<atribuir_instrucao_avulsa_bordero><id_bordero_instrucao_avulsa>90761</id_bordero_instrucao_avulsa>"
                                                       "<id_empresa>1</id_empresa><id_titulo>90761</id_titulo>"
                                                       "<id_instrucao_bancaria>27</id_instrucao_bancaria></atribuir_instrucao_avulsa_bordero>")});
        // The picker leaves out titles already in its batch. Filtering again after a Yes therefore
        // empties the list, while after a No the same filter still finds the title.
        EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27,90761:27"));
        EXPECT_TRUE(w->cdsFI_Titulo.isEmpty()) << "the title left the list";
    }
}

TEST_F(Instrucao_Avulsa, Assign_ABankWithoutLooseInstructions_RefusedBeforeAnyDialog_AServerRefusalShown)
{
    auto w = seletor();
    vencidos_de_2027(*w);
    click(w->btnFiltrar);
    // The bank is changed after the list was read. The refusal thus shows that the window looks
    // the bank up when the action is triggered and does not keep what it knew on opening. No modal
    // is queued, as the instruction dialog must not open.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET Numero_Registro_Banco = 1 WHERE ID_Empresa = 1 AND ID_Conta = 51"));
    messages.expect(Information, QStringLiteral("Não Existem Instruções Avulsas Cadastradas para o Banco Selecionado, Verifique!"));
    w->Atribuir_Instrucao_Bancaria->trigger();
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "atribuir_instrucao_avulsa_bordero").isEmpty());
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009761/01")}) << "not filtered again";

    // The title gained interest since the list was read: the server refuses, the window says so.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET Numero_Registro_Banco = 341 WHERE ID_Empresa = 1 AND ID_Conta = 51;"
                                       "UPDATE FI_Titulo SET Juros_Valor = 10 WHERE ID_Titulo = 90761"));
    Modals modals;
    modals.expect<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(
        QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"), [&](TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao &d) {
            // The question comes first and the server's reason second. The window cannot know
            // about the new interest from its list, so the command goes out and the refusal leaves
            // the batch with its one item.
            messages.expect(Confirmation, kPergunta_Instrucao_Avulsa, Answer::Yes)
                .expect(Information, QStringLiteral("Título 00009761/01 tem juros ou multa."));
            chooseInCombo(d.cbInstrucao_Bancaria, QStringLiteral("Protestar"));
        });
    w->Atribuir_Instrucao_Bancaria->trigger();
    messages.verify();
    EXPECT_EQ(itens_do_lote(), QStringLiteral("90760:27"));
}

namespace {

const QString kRemeter_Avulsa = QStringLiteral("Deseja Remeter este Borderô de Instrução Avulsa?");
// Asked when a file is remitted and also when it is written again. The attempts stopped by a
// payer's name that is too long or by a missing layout end before this prompt, so those tests
// queue no answer for it.
const QString kJuros_Avulsa = QStringLiteral("Forneça a Taxa de Juros Mensal em Percentual:");
// Means that the file was written, not that the server registered the batch. In the test of a
// refused remittance this message still appears, and the server's reason comes after it.
const QString kGerado_Avulsa = QStringLiteral("Bordero Gerado com Sucesso!");
const QString kNome_Invalido_Avulsa = QStringLiteral("Nome do Arquivo Inválido");

// The batch window over the demo, Itaú's collection layout writing to a folder of the test.
class Remessa_Avulsa : public Instrucao_Avulsa {
protected:
    // The base constructor has already loaded the demo, so the layout row exists, and the folder
    // member is built before this body runs, so its path is valid. Without the update the window
    // would propose the demo's own directory.
    Remessa_Avulsa()
    {
        session.server.exec(QStringLiteral("UPDATE FI_Banco_Layout SET Diretorio_Leitura_Gravacao = '%1' WHERE ID_Banco_Layout = 1").arg(pasta.path()));
    }

    std::unique_ptr<TfrmFI_Bordero_Instrucao_Avulsa> janela() { return abrir<TfrmFI_Bordero_Instrucao_Avulsa>(); }

    // The search window asked for one batch by its number.
    void procurar(TfrmFI_Bordero_Instrucao_Avulsa &w, int lote)
    {
        Modals modals;
        modals.expect<TfrmProcura_FI_Bordero_Instrucao_Avulsa>(QStringLiteral("frmProcura_FI_Bordero_Instrucao_Avulsa"),
                                                             [&](TfrmProcura_FI_Bordero_Instrucao_Avulsa &p) {
                                                                 p.edtID_Bordero->setText(QString::number(lote));
                                                                 click(p.btnFiltrar);
                                                             });
        click(w.btnFiltrar);
        modals.verify();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with whatever batch the window shows.
        ASSERT_EQ(coluna(w.cdsFI_Bordero_Instrucao_Avulsa, QStringLiteral("ID_Bordero_Instrucao_Avulsa")), QStringList{QString::number(lote)});
    }

    // The save dialog, checked for the name it proposes, confirmed in the test's folder.
    void confirmarArquivo(Modals &modals, const QString &nome)
    {
        // The callback runs only when the dialog opens, after this helper has returned. The name
        // is therefore captured by value: a reference would point to the caller's temporary
        // string, already destroyed.
        modals.expect("sdNome_Sugerido_Arquivo_Remessa", [this, nome](QWidget &d) {
            auto &dialogo = dynamic_cast<QFileDialog &>(d);
            EXPECT_EQ(QFileInfo(dialogo.selectedFiles().value(0)).fileName(), nome);
            // Both paths are made canonical because a system's temporary folder may be reached
            // through a symbolic link, and the same folder would then compare as different.
            EXPECT_EQ(QDir(dialogo.directory()).canonicalPath(), QDir(pasta.path()).canonicalPath());
            accept(d);
        });
    }

    // The tests see three states: 1 while the batch awaits sending, 2 once it is remitted and 3
    // once it is cancelled. The window's buttons follow them.
    QString status(int lote)
    {
        return servidor(QStringLiteral("Select ID_Status_Bordero_Instr_Avulsa From FI_Bordero_Instrucao_Avulsa Where ID_Bordero_Instrucao_Avulsa = %1").arg(lote));
    }
    // Hidden files are listed too, so that an empty result means nothing at all was left in the
    // folder.
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray conteudo(const QString &nome) const
    {
        QFile f(pasta.filePath(nome));
        // A file that is missing or cannot be opened reads as empty content, so the test fails on
        // the checks of the content. To tell an absent file from an empty one, use the list of
        // files above.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
};

} // namespace

TEST_F(Remessa_Avulsa, OpensOnTheUsersBatchAwaitingSending_ItsTitleTotalAndButtons)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Remessa Bordero Instrução Avulsa"));
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Instrucao_Avulsa, QStringLiteral("ID_Bordero_Instrucao_Avulsa")), QStringList{QStringLiteral("90761")});
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Instrucao_Avulsa_Item, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009760/01")});
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Instrucao_Avulsa_Item, QStringLiteral("Descr_Instrucao_Bancaria")), QStringList{QStringLiteral("Pedido de Baixa")});
    EXPECT_EQ(w->edtVlr_Total->text(), QStringLiteral("1250,00"));
    EXPECT_FALSE(w->edtConta->text().isEmpty());
    // A batch in state 1 that has titles can be remitted but not cancelled or written again. A
    // remitted one shows the reverse, and a cancelled one shows only its details among these four.
    EXPECT_TRUE(w->btnRemeter_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->btnCancelar_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->btnRefazer_Remessa_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->btnCancelamento_Detalhes->isVisible());
    EXPECT_FALSE(w->dbedtID_Movimento_Gerado->isVisible()) << "a loose instruction moves no value";
    EXPECT_TRUE(w->Incluir_Titulos->isVisible());
    EXPECT_TRUE(w->Excluir_Titulos->isVisible());

    // A batch with titles keeps its header.
    messages.expect(Information, QStringLiteral("Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!"));
    click(w->btnAlterar);
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

TEST_F(Remessa_Avulsa, Remit_TheFileAsTheBankReadsIt_ThenTheCommand_NoReport_SentAfterTheReload)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    auto w = janela();
    Modals modals;
    messages.expect(Confirmation, kRemeter_Avulsa, Answer::Yes).expectInput(kJuros_Avulsa, QStringLiteral("1")).expect(Information, kGerado_Avulsa);
    confirmarArquivo(modals, QStringLiteral("A341503.TXT"));
    click(w->btnRemeter_Bordero_Instrucao_Bancaria);
    modals.verify();
    messages.verify();

    const CnabVerificacao v = verificarCnab400Itau(conteudo(QStringLiteral("A341503.TXT")));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.linhas.size(), 3) << "header, the one title, trailer";
    ASSERT_EQ(v.detalhes.size(), 1u);
    // The position counts from zero, so this reads columns 109 and 110 of the detail line, where
    // this layout carries the bank's own code. The batch stores instruction 27 and the file must
    // carry 02, so the window has to translate one into the other.
    EXPECT_EQ(v.linhas[1].mid(108, 2), QStringLiteral("02")) << "the write-off request's code at Itaú";
    // The layout writes dates as day, month and two-digit year: 200127 has to be read as 20
    // January 2027, with the century supplied by the reader.
    EXPECT_EQ(v.detalhes[0].vencimento, QDate(2027, 1, 20)) << "read from its six digits";
    EXPECT_EQ(Comandos_Enviados(session, "remeter_fi_bordero_instrucao_avulsa"),
              QStringList{QStringLiteral("<remeter_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>90761</id_bordero_instrucao_avulsa>"
                                         "<id_resp_envio>1</id_resp_envio></remeter_fi_bordero_instrucao_avulsa>")});
    EXPECT_EQ(status(90761), QStringLiteral("2"));
    // In SQL, joining text with a null gives null, so the movement is turned into an empty string
    // first. The expected 1| means that user 1 sent the batch and no movement was created.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Resp_Envio || '|' || IfNull(ID_Movimento_Gerado, '') From FI_Bordero_Instrucao_Avulsa"
                                      " Where ID_Bordero_Instrucao_Avulsa = 90761")),
              QStringLiteral("1|"));
    EXPECT_TRUE(w->cdsFI_Bordero_Instrucao_Avulsa.isEmpty()) << "the user's batches awaiting sending again";
}

TEST_F(Remessa_Avulsa, Remit_RefusedByTheServer_TheFileJustWrittenIsRemoved_AndTheReasonShown)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    auto w = janela();
    // Another user's window sent it meanwhile.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero_Instrucao_Avulsa SET ID_Status_Bordero_Instr_Avulsa = 2 WHERE ID_Bordero_Instrucao_Avulsa = 90761"));
    Modals modals;
    messages.expect(Confirmation, kRemeter_Avulsa, Answer::Yes)
        .expectInput(kJuros_Avulsa, QStringLiteral("1"))
        .expect(Information, kGerado_Avulsa)
        .expect(Information, QStringLiteral("Não é permitida a emissão de Borderôs que não estejam aguardando envio!"))
        .expect(Information, QStringLiteral("Erro no processamento do Borderô, verifique"));
    confirmarArquivo(modals, QStringLiteral("A341503.TXT"));
    click(w->btnRemeter_Bordero_Instrucao_Bancaria);
    modals.verify();
    messages.verify();
    EXPECT_EQ(Comandos_Enviados(session, "remeter_fi_bordero_instrucao_avulsa").size(), 1);
    EXPECT_TRUE(arquivos().isEmpty()) << "no file the bank would take for a remittance never registered";
}

TEST_F(Remessa_Avulsa, Remit_APayerTooLongForTheLayout_OrASpeciesWithoutLayout_WritesNothing)
{
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Razao_Social = '%1' WHERE ID_Terceiro = 1").arg(QString(80, QLatin1Char('X'))));
    {
        // The inner block closes this window before the species is changed, so the second attempt
        // reads the batch anew.
        auto w = janela();
        Modals modals;
        messages.expect(Confirmation, kRemeter_Avulsa, Answer::Yes)
            .expect(Information, QStringLiteral("Título 00009760/01 não pode ser Remetido, Razão Social ou Endereço excedem tamanho definido no Layout Bancário"));
        // The save dialog still opens here, but neither the interest prompt nor the success
        // message follows, and confirming the name must leave no file behind.
        confirmarArquivo(modals, QStringLiteral("A341503.TXT"));
        click(w->btnRemeter_Bordero_Instrucao_Bancaria);
        modals.verify();
        messages.verify();
    }
    session.server.exec(QStringLiteral("UPDATE FI_Bordero_Instrucao_Avulsa SET ID_Especie_Titulo = 7 WHERE ID_Bordero_Instrucao_Avulsa = 90761"));
    auto w = janela();
    // The payer's name is still 80 letters long at this point. Only the missing layout is
    // reported, so the layout is looked up before the lengths are checked. Without a layout no
    // save dialog opens, and the invalid file name is reported next.
    messages.expect(Confirmation, kRemeter_Avulsa, Answer::Yes)
        .expect(Information, QStringLiteral("Não Existe Layout Cadastrado para a Conta Informada!"))
        .expect(Information, kNome_Invalido_Avulsa);
    click(w->btnRemeter_Bordero_Instrucao_Bancaria);
    messages.verify();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_TRUE(Comandos_Enviados(session, "remeter_fi_bordero_instrucao_avulsa").isEmpty());
    EXPECT_EQ(status(90761), QStringLiteral("1"));
}

TEST_F(Remessa_Avulsa, RemoveATitle_AtOnceWithoutAQuestion_OnlyTheTitlesAndTotalReloaded)
{
    auto w = janela();
    w->Excluir_Titulos->trigger();
    // The item goes by its number within the batch, here 1, and not by its title, 90760.
    EXPECT_EQ(Comandos_Enviados(session, "excluir_fi_bordero_instrucao_avulsa"),
              QStringList{QStringLiteral("<excluir_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>90761</id_bordero_instrucao_avulsa>"
                                         "<id_bordero_instrucao_avulsa_item>1</id_bordero_instrucao_avulsa_item></excluir_fi_bordero_instrucao_avulsa>")});
    EXPECT_TRUE(w->cdsFI_Bordero_Instrucao_Avulsa_Item.isEmpty());
    EXPECT_EQ(w->edtVlr_Total->text(), QStringLiteral("0,00"));
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FI_Bordero_Instrucao_Avulsa Where ID_Bordero_Instrucao_Avulsa = 90761")), QStringLiteral("1"));
    // With no titles left there is nothing to send, so the remit button goes away although the
    // batch is still in state 1.
    EXPECT_FALSE(w->btnRemeter_Bordero_Instrucao_Bancaria->isVisible());

    // Now without titles: the header may change, and the batch is deleted whole.
    messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes);
    click(w->btnExcluir);
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FI_Bordero_Instrucao_Avulsa Where ID_Bordero_Instrucao_Avulsa = 90761")), QStringLiteral("0"));
    EXPECT_TRUE(w->cdsFI_Bordero_Instrucao_Avulsa.isEmpty());
}

TEST_F(Remessa_Avulsa, RemoveATitle_RefusedByTheServer_TheReasonShown_TheTitleKept)
{
    auto w = janela();
    // Sent from another window meanwhile.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero_Instrucao_Avulsa SET ID_Status_Bordero_Instr_Avulsa = 2 WHERE ID_Bordero_Instrucao_Avulsa = 90761"));
    messages.expect(Information, QStringLiteral("Borderô de Instrução Avulsa em Status que Impede sua Exclusão!"));
    w->Excluir_Titulos->trigger();
    messages.verify();
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Instrucao_Avulsa_Item, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("00009760/01")});
}

TEST_F(Remessa_Avulsa, ARemittedBatch_RefusesDeletionAndTitles_ItsFileWrittenAgainWithoutACommand)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    auto w = janela();
    procurar(*w, 90762);
    EXPECT_TRUE(w->btnCancelar_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_TRUE(w->btnRefazer_Remessa_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->btnRemeter_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->Incluir_Titulos->isVisible());
    EXPECT_FALSE(w->Excluir_Titulos->isVisible());

    messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes)
        .expect(Information, QStringLiteral("Borderô de Instrução Avulsa em Status que Impede sua Exclusão!"));
    click(w->btnExcluir);
    messages.verify();
    messages.expect(Information, QStringLiteral("Borderô em status que impede a inclusão de novos títulos!"));
    // The action is hidden for a remitted batch, but a hidden action can still be triggered from
    // code. This reaches the window's own check of the state behind the menu.
    w->Incluir_Titulos->trigger();
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "excluir_fi_bordero_instrucao_avulsa").isEmpty());

    Modals modals;
    // Writing the file again asks no confirmation and sends no command, so the batch stays in
    // state 2. The proposed name is the same as for batch 90761, so it does not depend on the
    // batch.
    messages.expectInput(kJuros_Avulsa, QStringLiteral("1")).expect(Information, kGerado_Avulsa);
    confirmarArquivo(modals, QStringLiteral("A341503.TXT"));
    click(w->btnRefazer_Remessa_Bordero_Instrucao_Bancaria);
    modals.verify();
    messages.verify();
    const CnabVerificacao v = verificarCnab400Itau(conteudo(QStringLiteral("A341503.TXT")));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The number of lines is not asserted first here, so value is used: with a file too short it
    // gives an empty line and a failed comparison, where an index would go out of range.
    EXPECT_EQ(v.linhas.value(1).mid(108, 2), QStringLiteral("06")) << "the due-date change";
    EXPECT_TRUE(Comandos_Enviados(session, "remeter_fi_bordero_instrucao_avulsa").isEmpty());
    EXPECT_EQ(status(90762), QStringLiteral("2"));
}

TEST_F(Remessa_Avulsa, Cancel_WithBehaviour90_TheReasonSent_ThenItsDetails)
{
    session.server.grant({QStringLiteral("FI_Bordero_Instrucao_Avulsa")}, {90});
    auto w = janela();
    procurar(*w, 90762);
    messages.expect(Confirmation, QStringLiteral("Este Borderô será cancelado.\rConfirma a Operação?"), Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("  Baixa já pedida ao banco "));
    click(w->btnCancelar_Bordero_Instrucao_Bancaria);
    messages.verify();
    EXPECT_EQ(Comandos_Enviados(session, "cancelar_fi_bordero_instrucao_avulsa"),
              QStringList{QStringLiteral("<cancelar_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>90762</id_bordero_instrucao_avulsa>"
                                         "<id_resp_cancelamento>1</id_resp_cancelamento><motivo_cancelamento>Baixa já pedida ao banco</motivo_cancelamento>"
                                         "</cancelar_fi_bordero_instrucao_avulsa>")});
    EXPECT_EQ(status(90762), QStringLiteral("3"));

    // Uses another batch, already cancelled in the demo, because its reason and the user who
    // cancelled it are known values that the details window can be compared with.
    procurar(*w, 90763);
    EXPECT_TRUE(w->btnCancelamento_Detalhes->isVisible());
    EXPECT_FALSE(w->btnCancelar_Bordero_Instrucao_Bancaria->isVisible());
    EXPECT_FALSE(w->btnRefazer_Remessa_Bordero_Instrucao_Bancaria->isVisible());
    Modals modals;
    modals.expect<TfrmMotivo_de_Cancelamento>(QStringLiteral("TfrmMotivo_de_Cancelamento"), [](TfrmMotivo_de_Cancelamento &m) {
        EXPECT_EQ(m.Identificador_Processo, QStringLiteral("Borderô: 90763"));
        EXPECT_EQ(m.Motivo_Cancelamento, QStringLiteral("Protesto sustado pelo cliente"));
        EXPECT_EQ(m.ID_Entidade_Resp_Cancelamento, 1);
    });
    click(w->btnCancelamento_Detalhes);
    modals.verify();
}

TEST_F(Remessa_Avulsa, Cancel_WithoutBehaviour90_RefusedByTheWindow_AndByTheServerWhenSentByHand)
{
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 90"));
    auto w = janela();
    procurar(*w, 90762);
    messages.expect(Information, QStringLiteral("Usuário não tem permissão para o cancelamento de Borderô"));
    click(w->btnCancelar_Bordero_Instrucao_Bancaria);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "cancelar_fi_bordero_instrucao_avulsa").isEmpty());

    // The command goes out without the window, to show that the server checks the permission
    // itself and does not rely on the check made before the button's command.
    const QString comando = QStringLiteral("<cancelar_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>90762</id_bordero_instrucao_avulsa>"
                                           "<id_resp_cancelamento>1</id_resp_cancelamento><motivo_cancelamento>À mão</motivo_cancelamento>"
                                           "</cancelar_fi_bordero_instrucao_avulsa>");
    QString recusa;
    // The refusal may come back in the reply or be thrown as a connection error. Its text is taken
    // either way, so the test depends on the reason and not on how it travels.
    try {
        recusa = Executar_Comando(Enviar_Comando_SFI, comando).Recusa;
    } catch (const vx::ConnectionError &e) {
        recusa = e.message();
    }
    EXPECT_TRUE(recusa.contains(QStringLiteral("Você não tem Habilitação"))) << recusa.toStdString();
    EXPECT_EQ(status(90762), QStringLiteral("2"));
}

TEST_F(Remessa_Avulsa, NewBatch_StampedForTheUser_OnTheAccountChosen_ThenItsTitlesPicked)
{
    auto w = janela();
    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    EXPECT_TRUE(w->dblkpEspecie_Titulo->isEnabled());
    // The label is read from the server by its key, so the test does not break if the demo words
    // the species differently.
    chooseInCombo(w->dblkpEspecie_Titulo, servidor(QStringLiteral("Select Descr_Especie_Titulo From FI_Especie_Titulo Where ID_Especie_Titulo = 1")));
    {
        // Choosing an account goes through two windows in turn, both replaced inside this block:
        // the search hands over its SQL filter, then the tree returns account 51. The replacements
        // have to outlive the click, which opens both.
        JanelaSubstituta busca(QStringLiteral("TfrmProcuraFI_Conta")), arvore(QStringLiteral("TfrmProcura_Conta_Arvore"));
        Modals modals;
        modals.expect(QStringLiteral("TfrmProcuraFI_Conta"), [](QWidget &c) { c.setProperty("sSQL_Filtro", QStringLiteral("Select * From FI_Conta")); });
        modals.expect(QStringLiteral("TfrmProcura_Conta_Arvore"), [](QWidget &a) { a.setProperty("ID_Conta", 51); });
        click(w->btnProcura_Conta);
        modals.verify();
    }
    EXPECT_FALSE(w->edtConta->text().isEmpty());
    click(w->btnconfirmar);
    ASSERT_FALSE(w->Editando());
    const QString novo = w->cdsFI_Bordero_Instrucao_Avulsa.fieldByName(QStringLiteral("ID_Bordero_Instrucao_Avulsa"))->asString();
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as the start of another macro argument.
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Instrucao_Avulsa, QStringLiteral("ID_Bordero_Instrucao_Avulsa")), (QStringList{QStringLiteral("90761"), novo}))
        << "on the new batch, the list's last";
    // The expected row reads company 1, account 51, state 1, included by user 1, species 1 and the
    // time of the fixed clock.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Empresa || '|' || ID_Conta || '|' || ID_Status_Bordero_Instr_Avulsa || '|' || ID_Resp_Inclusao || '|'"
                                      " || ID_Especie_Titulo || '|' || Data_Inclusao From FI_Bordero_Instrucao_Avulsa Where ID_Bordero_Instrucao_Avulsa = %1")
                           .arg(novo)),
              QStringLiteral("1|51|1|1|1|2024-03-05 10:00:00"));

    Modals modals;
    modals.expect<TfrmFI_Bordero_Instrucao_Avulsa_Item>(QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Item"), [&](TfrmFI_Bordero_Instrucao_Avulsa_Item &s) {
        EXPECT_EQ(s.ID_Bordero_Instrucao_Avulsa, novo.toLongLong());
        EXPECT_EQ(s.ID_Especie_Titulo, 1);
        EXPECT_EQ(s.ID_Empresa, 1);
        EXPECT_EQ(s.ID_Conta, 51);
        s.edtData_Final_Vcto->setDate(QDate(2027, 12, 31));
        click(s.btnFiltrar);
        // 00009760 is listed here although batch 90761 already holds it: the picker leaves out
        // only the titles of its own batch, and the new one is empty. 00009764 stays out because
        // it belongs to account 1.
        EXPECT_EQ(coluna(s.cdsFI_Titulo, QStringLiteral("Numero_Titulo")), (QStringList{QStringLiteral("00009760/01"), QStringLiteral("00009761/01")}));
        // The picker is modal, so it has to be closed here for the trigger below to return.
        // Rejecting it adds no title.
        s.reject();
    });
    w->Incluir_Titulos->trigger();
    modals.verify();
}
