// The exchange operations: the window's lists, balances and closing e-mail, the finalisation
// and the cancellation, its search dialog, the exchange picker and the two registers.

#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmPG_Status_Troca.h"
#include "client/registers/UfrmPG_Troca.h"
#include "client/registers/UfrmPG_Troca_Tabela_Custo.h"
#include "client/registers/UfrmProcura_Troca.h"
#include "client/registers/UfrmProcura_Troca_XML.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Exchanges 1, 2 and 5 are open (status 1), 3 is finalised and 4 is cancelled and belongs to third
// party 11. Exchange 1 alone has documents. Of its three invoices and two receipts, 500 and 600
// are meant to count; the others differ from them by third party or by status 1. Their items carry
// the odd amounts 7, 9 and 3, so one that slipped in would shift the balance visibly: with invoice
// 501 it would read -493,00 instead of -500,00. Exchanges 2 and 5 share a short description for
// the picker test.
const QString kTrocaFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'Ana Souza', 'ana', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (10, 1, 'Usina', 'Usina Norte S.A.'),
  (11, 1, 'Outra', 'Outra Ltda');
INSERT INTO PG_Status_Troca (ID_Status_Troca, Descricao_Status_Troca) VALUES (1, 'Aberta'), (2, 'Finalizada'), (3, 'Cancelada');
INSERT INTO PG_Troca_Tabela_Custo (ID_Troca_Tabela_Custo, Descricao_Troca_Tabela_Custo, ID_Empresa) VALUES (1, 'Tabela 2025', 1);
INSERT INTO PG_Troca (ID_Troca, ID_Empresa, Data_Inclusao_Troca, ID_Resp_Inclusao, ID_Terceiro, Descricao_Resu_Troca, Descricao_Troca,
  Data_Inicio_Troca, ID_Troca_Tabela_Custo, ID_Status_Troca) VALUES
  (1, 1, '2025-01-02 08:00:00', 7, 10, 'Bobinas', 'Troca de bobinas', '2025-01-02 00:00:00', 1, 1),
  (2, 1, '2025-01-03 08:00:00', 7, 10, 'Chapas', 'Troca de chapas', '2025-01-03 00:00:00', 1, 1),
  (3, 1, '2025-01-04 08:00:00', 7, 10, 'Tubos', 'Troca de tubos', '2025-01-04 00:00:00', 1, 2),
  (4, 1, '2025-01-05 08:00:00', 7, 11, 'O''Neil', 'Troca do O''Neil', '2025-01-05 00:00:00', 1, 3),
  (5, 1, '2025-01-06 08:00:00', 7, 10, 'Chapas', 'Outra troca de chapas', '2025-01-06 00:00:00', 1, 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Data_Emissao_NF_Fat, ID_Troca, ID_Terceiro, ID_Status_Faturamento) VALUES
  (1, 500, 1, '2025-01-10 00:00:00', 1, 10, 2), (1, 501, 1, '2025-01-11 00:00:00', 1, 11, 2),
  (1, 502, 1, '2025-01-12 00:00:00', 1, 10, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  ID_Status_Recebimento, ID_Troca) VALUES (600, 1, 10, '1', 700, '2025-01-15', 2, 1), (601, 1, 10, '1', 701, '2025-01-16', 1, 1);
INSERT INTO PG_Troca_Item (ID_Troca, Tipo_Lancamento_Troca, Serie_Nota_Fiscal_Troca, Numero_Nota_Fiscal_Troca, Codigo_Unidade,
  Valor_Lancamento_Troca, Qtde_Lancamento_Troca, Peso_Lancamento_Troca) VALUES
  (1, 'S', '1', 500, 'KG', 1000.00, 10.000, 10.000), (1, 'S', '1', 501, 'KG', 7.00, 1.000, 1.000),
  (1, 'S', '1', 502, 'KG', 9.00, 1.000, 1.000), (1, 'E', '1', 700, ' ton ', 1500.00, 15.000, 15.000),
  (1, 'E', '1', 701, 'KG', 3.00, 1.000, 1.000);
)");

// Compared character for character with the window's default statement, so the double space before
// Where and the trailing space belong to the expected value.
const QString kAbertas = QStringLiteral("Select * From PG_Troca  Where ID_Empresa = 1 and ID_Status_Troca = 1 ");

// Each test gets its own session loaded with the exchange fixture. The session and the message
// expectations come from RegistroTeste, and this class adds the modal expectations and the usual
// way into the exchange window.
class Trocas : public RegistroTeste {
protected:
    Trocas() : RegistroTeste(kTrocaFixture)
    {
        // Granted in the constructor, so the rights are in place before a test body creates its
        // first window.
        session.server.grant({"PG_Controle_Trocas", "PG_Tabelas_Custo", "PG_Cadastro_Tipos_Status_Trocas"});
    }

    // The exchange window as the menu opens it, its search answered with Enter (the open ones).
    std::unique_ptr<TfrmPG_Troca> abrirTrocas(int troca)
    {
        // Created by its registered class name, so every test that uses this helper also covers
        // the registration.
        auto w = vx::WindowRegistry::instance().create<TfrmPG_Troca>(QStringLiteral("TfrmPG_Troca"), nullptr);
        // Queued before showWindow because the window opens its search dialog while it is being
        // shown; Enter accepts the criteria the dialog starts with, which select the open
        // exchanges.
        modals.expect<TfrmProcura_Troca>("TfrmProcura_Troca", [](TfrmProcura_Troca &p) { pressKey(&p, Qt::Key_Return); });
        showWindow(w.get());
        modals.verify();
        EXPECT_EQ(w->Sentenca_SQL_Padrao, kAbertas);
        // The number passed in must be 1, 2 or 5, since the data set holds just the open
        // exchanges. A failed locate is reported but does not stop the test, which would then go
        // on with whichever record is current.
        EXPECT_TRUE(w->cdsPG_Troca.locate(QStringLiteral("ID_Troca"), vx::Value(qint64(troca))));
        return w;
    }

    Modals modals;
};

} // namespace

TEST_F(Trocas, ListsOnlyTheThirdPartysInvoicesAndReceipts_BalanceAndEmail)
{
    auto w = abrirTrocas(1);
    // Exchanges 3 and 4 are missing because their statuses are 2 and 3, while the default
    // statement asks for status 1.
    EXPECT_EQ(coluna(w->cdsPG_Troca, "ID_Troca"), QStringList({"1", "2", "5"}));
    EXPECT_EQ(coluna(w->cdsControle_Trocas_NF_Faturamento, "ID_Nota_Fiscal"), QStringList({"500"}))
        << "another third party's invoice and one in invoicing status 1 are left out; series \"1\" joins ID_Serie 1";
    // Receipt 601 has the same third party and exchange as 600 and is left out for its status 1.
    EXPECT_EQ(coluna(w->cdsControle_Trocas_NF_Recebimento, "ID_Recebimento"), QStringList({"600"}));
    // Outgoing items less incoming ones: 1000,00 for invoice 500 minus 1500,00 for receipt note
    // 700 gives -500,00.
    EXPECT_EQ(w->lblSaldo_Valor->text(), "-500,00");
    // A negative balance is shown in maroon; the next test holds the other side of the choice,
    // navy for zero.
    EXPECT_TRUE(w->lblSaldo_Valor->styleSheet().contains("#800000"));
    EXPECT_EQ(w->lblStatus_Troca->text(), "Aberta");
    EXPECT_EQ(w->lblResp_Inclusao->text(), "Ana Souza");
    EXPECT_FALSE(w->lblPeso_Receb->isVisibleTo(w.get())) << "receipts in \" ton \" hide the weights";

    // The text separates its lines with a bare carriage return, so code that reads it must split
    // on that character and not on a newline.
    const QString mail = w->Montar_EMail_Finalizacao_Troca();
    EXPECT_FALSE(mail.contains('\n'));
    // The amount is printed without its sign, and the wording carries the direction instead:
    // -500,00 becomes 500,00 to pay. The two spaces after the colon are part of the expected text.
    EXPECT_TRUE(mail.contains("SALDO A PAGAR:  500,00\r\r")) << mail.toStdString();
    // The body names the third party by Razao_Social, whereas the subject checked in the
    // finalisation test uses Nome_Fantasia.
    EXPECT_TRUE(mail.contains("Terceiro: Usina Norte S.A.\r"));
    int linhas = 0;
    // Table lines are recognised by their first character, a bar or a dash. Each must be exactly
    // 80 characters wide so that the columns line up in plain text.
    for (const QString &linha : mail.split('\r'))
        if (linha.startsWith('|') || linha.startsWith('-')) {
            EXPECT_EQ(linha.size(), 80) << linha.toStdString();
            ++linhas;
        }
    // Two tables of seven lines make 14. A document that should have been left out would add a row
    // and bring the count to 15.
    EXPECT_EQ(linhas, 2 * 7) << "each table: rule, heading, rule, its one row, rule, totals, rule";
}

// Exchange 2 has no items, so both sums are empty and the balance is 0,00. Zero falls on the
// receiving side in both the label colour and the e-mail wording.
TEST_F(Trocas, ZeroBalance_IsNavyAndToReceive)
{
    auto w = abrirTrocas(2);
    EXPECT_EQ(w->lblSaldo_Valor->text(), "0,00");
    EXPECT_TRUE(w->lblSaldo_Valor->styleSheet().contains("#000080"));
    EXPECT_TRUE(w->Montar_EMail_Finalizacao_Troca().endsWith("SALDO A RECEBER: 0,00\r\r"));
    EXPECT_FALSE(w->lblPeso_Receb->isVisibleTo(w.get())) << "no receipt hides the weights";
}

// Exchange 2 has no invoices throughout, which lets the three cases show the precedence of the
// checks. While editing, the editing message wins over the missing invoices; with status 2, the
// status message wins over them too. The missing invoices are therefore reported last.
TEST_F(Trocas, Finalise_RefusalsInOrder)
{
    auto w = abrirTrocas(2);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Operação não permitida enquanto o registro estiver sendo editado!");
    // The handler is called directly, so its own check is exercised whatever state the button is
    // in during editing.
    w->btnFinalizar_TrocaClick();
    // Leaves editing again; otherwise the next attempt would stop at the same refusal and never
    // reach the check for invoices.
    click(w.get(), "btnCancelar");
    messages.expect(Information, "Não foram registradas Notas Fiscais para esta Troca. Impossível efetuar a Finalização.");
    click(w.get(), "btnFinalizar_Troca");
    w->cdsPG_Troca.edit(); // a status read as finalised, the window itself browsing
    w->cdsPG_Troca.fieldByName("ID_Status_Troca")->setValue(vx::Value(qint64(2)));
    w->cdsPG_Troca.post();
    messages.expect(Information, "O Status desta Operação de Troca não permite que ela seja Finalizada!");
    w->btnFinalizar_TrocaClick();
}

// Covers two replies that do not confirm the finalisation. Each must give its own message and
// leave the exchange open on the server.
TEST_F(Trocas, Finalise_SendsTheCommandAndReadsTheReply)
{
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    auto w = abrirTrocas(1);
    // Queues what one attempt needs, the e-mail window first and the confirmation after it. It is
    // called again before the second click because the first attempt has used up its answers.
    auto escrever = [&] {
        modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
            EXPECT_EQ(m.editAssunto_EMail->text(), "Finalização de Operação de Troca (Usina)");
            // The visible recipients and the E_Mail_Para field are both filled by hand, because
            // the test does not go through the window's own way of choosing them.
            m.richEMail_Para->setPlainText("ana");
            m.E_Mail_Para = "ana";
            click(&m, "btnEnviar");
        });
        messages.expect(Confirmation, "Esta Troca será Finalizada.\rConfirma a Operação?", Answer::Yes);
    };
    // The reply is well formed but says N in validar_ok, so the window must read the content and
    // not take the arrival of a reply as success.
    session.server.reply("Geral", "finalizar_troca", "<finalizar_troca><validar_ok>N</validar_ok></finalizar_troca>");
    escrever();
    messages.expect(Information, "Não foi possível efetuar a Finalização da Troca! ");
    click(w.get(), "btnFinalizar_Troca");
    session.server.reply("Geral", "finalizar_troca", "");
    escrever();
    messages.expect(Information, "Objeto Geral_COM não retornou valores, verifique junto ao Administrador !");
    click(w.get(), "btnFinalizar_Troca");
    // After both attempts the row still has status 1, so the window itself did not write the new
    // status ahead of the server's confirmation.
    EXPECT_EQ(servidor("SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1"), "1");
}

TEST_F(Trocas, Finalise_Success_ClosesTheExchangeAndQueuesTheEmail)
{
    FixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    auto w = abrirTrocas(1);
    // Drops the commands sent while the window was opening, which leaves the finalisation's own
    // traffic to search below.
    session.server.clearRecords();
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
        m.richEMail_Para->setPlainText("ana");
        m.E_Mail_Para = "ana";
        click(&m, "btnEnviar");
    });
    messages.expect(Confirmation, "Esta Troca será Finalizada.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "Finalização da Troca efetuada com Sucesso! ");
    click(w.get(), "btnFinalizar_Troca");
    QString enviado;
    // If no command matches, enviado stays empty, the document has no elements and the comparison
    // of tag names fails, so a command that was never sent cannot pass unnoticed.
    for (const auto &c : session.server.commands())
        if (c.input.contains("<finalizar_troca>"))
            enviado = c.input;
    QStringList filhos;
    QDomDocument doc;
    doc.setContent(enviado);
    // Collects the direct child elements in document order. The list comparison is ordered, so the
    // test pins the sequence of the tags as well as their presence.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        filhos << e.tagName();
    EXPECT_EQ(filhos, QStringList({"id_troca", "id_entidade", "data_finalizacao_troca", "observacao_finalizacao", "email_texto",
                                   "email_enviado_para", "email_com_copia", "email_copia_oculta", "email_assunto", "id_status_troca"}));
    EXPECT_EQ(doc.documentElement().firstChildElement("id_status_troca").text(), "2");
    // The time comes from the fixed clock: 1 March 2024 at 10:00 is written day first, as
    // 01/03/2024 10:00:00. Without the fixed clock this text would change on every run.
    EXPECT_EQ(doc.documentElement().firstChildElement("observacao_finalizacao").text(), "E-Mail enviado em 01/03/2024 10:00:00 para ana");
    // No reply was prepared in this test, so the status change and the queued e-mail below are the
    // effects of the command on the server's data.
    EXPECT_EQ(servidor("SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VX_EMail_Saida WHERE Para = 'ana'"), "1");
}

// The client's current user is changed after the window is open, so the command names entity 99
// while the session still belongs to someone else. The client goes through its whole dialogue, and
// the refusal comes from the server as an error.
TEST_F(Trocas, Finalise_InAnotherUsersName_IsRefusedByTheServer)
{
    auto w = abrirTrocas(1);
    session.main().Entidade_Atual = 99; // not the session's user
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &m) {
        m.richEMail_Para->setPlainText("ana");
        m.E_Mail_Para = "ana";
        click(&m, "btnEnviar");
    });
    messages.expect(Confirmation, "Esta Troca será Finalizada.\rConfirma a Operação?", Answer::Yes)
        .expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnFinalizar_Troca");
    messages.verify();
    // A refused command must leave neither of its two effects behind: the status stays 1 and no
    // e-mail is queued for anyone.
    EXPECT_EQ(servidor("SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1"), "1");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VX_EMail_Saida"), "0");
}

TEST_F(Trocas, Cancel_EntriesReasonAndSave)
{
    auto w = abrirTrocas(1);
    // Any user but 1 is needed here, because user 1 may cancel an exchange despite its invoices,
    // as the next test shows. The same 7 is expected later as the person who closed the exchange.
    session.main().Entidade_Atual = 7;
    messages.expect(Information, "Foram registradas Notas Fiscais para esta Operação de Troca. Impossível efetuar o Cancelamento!");
    click(w.get(), "btnCancelar_Troca");

    // Moves to an exchange without invoices. This is an ASSERT because a failed move would leave
    // exchange 1 current and make the remaining steps meaningless.
    ASSERT_TRUE(w->cdsPG_Troca.locate(QStringLiteral("ID_Troca"), vx::Value(qint64(2))));
    // Three spaces count as no reason at all, so a check for a merely non-empty text would not be
    // enough.
    messages.expectInput("Informe o motivo do cancelamento: ", QString("   "))
        .expect(Information, "É obrigatório informar o motivo do cancelamento!");
    click(w.get(), "btnCancelar_Troca");
    messages.expectInput("Informe o motivo do cancelamento: ", QString("Desistência"))
        .expect(Information, "Cancelamento efetuado com sucesso!");
    click(w.get(), "btnCancelar_Troca");
    // Joins the three columns to check them in one query: status 3, user 7 and the reason typed.
    // In SQL a NULL in any of them makes the whole result NULL, so a column left unfilled fails
    // the comparison.
    EXPECT_EQ(servidor("SELECT ID_Status_Troca || '|' || ID_Resp_Finalizacao || '|' || Observacao_Finalizacao FROM PG_Troca "
                       "WHERE ID_Troca = 2"),
              "3|7|Desistência");
}

// The same exchange 1 that user 7 was refused is cancelled here without changing the current user,
// and the only question asked is the reason.
TEST_F(Trocas, Cancel_UserOneMayCancelAnExchangeWithInvoices)
{
    auto w = abrirTrocas(1);
    messages.expectInput("Informe o motivo do cancelamento: ", QString("Erro de lançamento"))
        .expect(Information, "Cancelamento efetuado com sucesso!");
    click(w.get(), "btnCancelar_Troca");
    EXPECT_EQ(servidor("SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1"), "3");
}

TEST_F(Trocas, Search_ApostropheCriteriaAndResponsible)
{
    TfrmProcura_Troca p(nullptr);
    showWindow(&p);
    // The dialog opens with a status already chosen, and that counts as a criterion. It has to be
    // cleared before the refusal for having none can appear.
    p.cbStatus_Troca->setCurrentIndex(0);
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&p, "btnFiltrar");
    EXPECT_TRUE(p.Sentenca_SQL.isEmpty());

    // Choosing the kind of responsible person without naming one is refused separately, so a
    // half-filled criterion is not silently ignored.
    escolher(p.cbResponsaveis, "Resp. Finalização");
    messages.expect(Information, "Deve informar alguma Entidade!");
    click(&p, "btnFiltrar");
    // Put back to blank, or the same refusal would stop the search by description that follows.
    escolher(p.cbResponsaveis, "");

    typeText(&p, "edtDescricao_Resu_Troca", "O'Neil");
    click(&p, "btnFiltrar");
    // The apostrophe is doubled inside the SQL literal. Left single, it would end the literal
    // early and break the statement.
    EXPECT_TRUE(p.Sentenca_SQL.contains("Descricao_Resu_Troca like '%O''Neil%'")) << p.Sentenca_SQL.toStdString();
    vx::ClientDataSet achadas;
    // Runs the generated statement to show that it is valid SQL and finds the right row. Exchange
    // 4 is cancelled, so its appearance also confirms that no status filter was left in.
    Abrir_Tabela(achadas, "Geral", "dspPG_Troca", p.Sentenca_SQL);
    EXPECT_EQ(coluna(achadas, "ID_Troca"), QStringList({"4"}));
}

TEST_F(Trocas, Picker_RequestLaterOfEqualDescriptionsAndNothingSelected)
{
    session.server.clearRecords();
    int escolhida = -1;
    modals.expect("TfrmProcura_Troca_XML", [](QWidget &w) {
        auto *tree = find<QTreeWidget>(&w, "TreeTrocas");
        // Exchanges 1, 2 and 5: number 3 has the right third party but status 2, and number 4
        // belongs to third party 11.
        EXPECT_EQ(tree->topLevelItemCount(), 3);
        selectText(tree, "Chapas");
        doubleClickCurrent(tree);
    });
    // The first callback sets the inputs before the picker asks for its list, and the second reads
    // the outputs once it has closed. Both go through properties, so an opener needs no knowledge
    // of the picker's class.
    vx::WindowRegistry::instance().open(
        "TfrmProcura_Troca_XML", nullptr,
        [](QWidget &w) {
            w.setProperty("ID_Terceiro", 10);
            w.setProperty("ID_Status_Troca", 1);
        },
        [&](QWidget &w) {
            escolhida = w.property("ID_Troca_Selecionada").toInt();
            EXPECT_EQ(w.property("Descricao_Troca_Selecionada").toString(), "Chapas");
        });
    EXPECT_EQ(escolhida, 5) << "of two equal short descriptions the later in the reply wins";
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_troca><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>"));

    TfrmProcura_Troca_XML picker(nullptr);
    picker.ID_Terceiro = 10;
    picker.ID_Status_Troca = 1;
    showWindow(&picker);
    // Clears the current item as well as the selection, since a tree can keep one without the
    // other. The double click on an invalid index then has nothing to pick.
    picker.TreeTrocas->setCurrentItem(nullptr);
    picker.TreeTrocas->clearSelection();
    messages.expect(Information, "Favor selecionar uma Troca !");
    doubleClick(picker.TreeTrocas, QModelIndex());
    EXPECT_EQ(picker.ID_Troca_Selecionada, 0);
}

TEST_F(Trocas, Registers_OpenFromTheRegistry_AndSave)
{
    {
        // The inner block destroys this register before the second one is created, so the two
        // windows never exist together.
        auto w = vx::WindowRegistry::instance().create<TfrmPG_Status_Troca>("TfrmPG_Status_Troca", nullptr);
        showWindow(w.get());
        EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Status de Troca");
        EXPECT_EQ(coluna(w->cdsPG_Status_Troca, "ID_Status_Troca"), QStringList({"1", "2", "3"}));
        click(w.get(), "btnIncluir");
        // The key is typed by the user in this register, so a new record starts in that field.
        EXPECT_TRUE(w->dbedtID_Status_Troca->hasFocus());
        typeText(w.get(), "dbedtID_Status_Troca", "9");
        typeText(w.get(), "dbedtDescricao_Status_Troca", "Suspensa");
        click(w.get(), "btnconfirmar");
        EXPECT_EQ(servidor("SELECT Descricao_Status_Troca FROM PG_Status_Troca WHERE ID_Status_Troca = 9"), "Suspensa");
    }
    auto w = vx::WindowRegistry::instance().create<TfrmPG_Troca_Tabela_Custo>("TfrmPG_Troca_Tabela_Custo", nullptr);
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Cadastro Tabela de Custo de Trocas");
    EXPECT_FALSE(w->dbdeData_Inicial_Tabela_Custo->isEnabled());
    // The insert shortcut is used here in place of the button; the date field being enabled
    // afterwards shows that it started a new record.
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    EXPECT_TRUE(w->dbdeData_Inicial_Tabela_Custo->isEnabled());
    typeText(w.get(), "dbedtDescricao_Troca_Tabela_Custo", "Tabela invertida");
    // Dates are typed as eight digits, day first and without separators: 31122025 is 31 December
    // 2025. The end date below is 1 January 2025, almost a year earlier.
    typeText(w.get(), "dbdeData_Inicial_Tabela_Custo", "31122025");
    typeText(w.get(), "dbdeData_Final_Tabela_Custo", "01012025");
    click(w.get(), "btnconfirmar");
    // The date field is disabled again once the record has been saved, which shows that the window
    // has left editing.
    EXPECT_FALSE(w->dbdeData_Inicial_Tabela_Custo->isEnabled());
    // The company was never typed, so the 1 found here was filled in by the window or on its way
    // to the server.
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM PG_Troca_Tabela_Custo WHERE Descricao_Troca_Tabela_Custo = 'Tabela invertida'"), "1")
        << "an end before the start is accepted";
}
