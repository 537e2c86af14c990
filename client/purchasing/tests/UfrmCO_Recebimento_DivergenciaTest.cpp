// Divergent receipts: the list of the current company's receipts in status 4 (printed with
// Ctrl+P), the release (the command as sent, the informative e-mail only for lots of purchase
// orders and only once released, a refusal shown with no e-mail) and the return (its e-mail to
// whoever last changed the receipt, given up or sent, the receipt back in entry without its
// titles, a refusal shown with the window open and no e-mail).

#include "client/purchasing/UfrmCO_Recebimento_Divergencia.h"
#include "client/purchasing/UfrmRecebimentos_Divergentes.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Users 1 (the session's), 5 Diego (who last changed receipt 20), 6 Edu. Receipt 20 of company
// 1 waits in status 4 with its text and two open payable titles; 21 (company 2) and 22
// (status 2) are not listed. The informative list names Diego and Edu.
const QString kRD_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Grupo_Entidade) VALUES
  (1, 'Usuário de Teste', 'usuario', 3), (5, 'Diego Ávila', 'diego', 3), (6, 'Edu', 'edu', 3);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (3003, 1, 'Usina Norte SA', ' Usina Norte ');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto) VALUES (3, '30/60');
INSERT INTO CO_Parametro (ID_Empresa, Email_Informativo_Entr_Normal) VALUES (1, 'diego;edu');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  ID_Condicao_Pagamento, Valor_Total_NF_Receb, Perc_Despesa_Financeira, ID_Status_Recebimento, ID_Resp_Modificacao_Receb) VALUES
  (20, 1, 3003, '1', 9190, '2024-01-22 00:00:00', 3, 10500.5, 1.5, 4, 5),
  (21, 2, 3003, '1', 9191, '2024-01-22 00:00:00', 3, 100, 0, 4, 5),
  (22, 1, 3003, '1', 9192, '2024-01-22 00:00:00', 3, 100, 0, 2, 5);
INSERT INTO CO_Recebimento_Divergencia (ID_Recebimento, Descricao_Divergencia) VALUES
  (20, 'Preços divergentes do Pedido: Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000');
INSERT INTO FI_Titulo (ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, FI_Numero_Titulo, Numero_Documento, Titulo_Valor, Titulo_Saldo) VALUES
  (1, 3003, 5, 1, '00000020', 20, 5250.25, 5250.25), (1, 3003, 5, 1, '00000020', 20, 5250.25, 5250.25);
)");

// A line of receipt 20 with a lot of a purchase order of type 1.
const QString kRD_Lote_de_Pedido = QStringLiteral(R"(
INSERT INTO CO_Tipo_Pedido (ID_Empresa, ID_CO_Tipo_Pedido, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel) VALUES (1, 1, 'Normal', 'S');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_CO_Tipo_Pedido) VALUES (700, 1, 3003, 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Pedido_Compra, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (20, 1, 700, 'A', 4001);
)");

// The whole command is compared as text, so the order of the elements counts as much as their
// values. It carries the session's company and the receipt's own, both 1 here.
const char *const kRD_Liberar = "<liberar_recebimento_divergente><id_recebimento>20</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                                "<id_empresa_recebimento>1</id_empresa_recebimento></liberar_recebimento_divergente>";

// Each test gets its own object, and so a new session over the rows of kRD_Fixture. Receipt 20
// begins in status 4 and without any item line; a test that needs another state changes the rows
// itself.
class Recebimento_Divergencia : public RegistroTeste {
protected:
    Recebimento_Divergencia() : RegistroTeste(kRD_Fixture, 1, 1) { session.server.grant({"CO_Recebimento_Divergencia"}); }

    // Opens the release window straight on a receipt, without going through the list. The number
    // goes in as a property before the window is shown, and the caller owns the window. The status
    // is not looked at here, so a test can also open it on a receipt that has left status 4, as
    // the refused release does.
    std::unique_ptr<TfrmCO_Recebimento_Divergencia> detalhe(int recebimento = 20)
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Divergencia>(&session.main());
        w->setProperty("ID_Recebimento", recebimento);
        showWindow(w.get());
        return w;
    }
    // Raw texts of the e-mail commands the server got. Each addressee has a command of its own, so
    // the size counts addressees, not notices: 'diego;edu' gives 2.
    QStringList emails() { return session.server.commandTexts(QStringLiteral("email_sender")); }
    // Read from the server's table rather than from the window's dataset, so that it proves what
    // was stored.
    QString status() { return servidor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 20")); }
    Modals modals;
};

} // namespace

// One window serves the listing and the opening of a row; a second one serves the printing,
// because by then the first has been emptied on purpose.
TEST_F(Recebimento_Divergencia, TheListShowsTheCompanysDivergentReceipts_OpensOne_AndPrints)
{
    auto w = abrir<TfrmRecebimentos_Divergentes>();
    EXPECT_EQ(w->windowTitle(), "Recebimentos Divergentes Aguardando Liberação");
    vx::ClientDataSet &ds = w->cdsRecebimentos_Divergentes;
    // One row proves both conditions: 21 is in status 4 but belongs to company 2, and 22 belongs
    // to company 1 but is in status 2.
    EXPECT_EQ(coluna(ds, "ID_Recebimento"), QStringList({"20"}));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Razao_Social"))->asString(), "Usina Norte SA");
    // The stored 10500.5 gains its second decimal and a comma, but no thousands separator; the 1.5
    // of the next line becomes 1,50 in the same way.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Valor_Total_NF_Receb"))->displayText(), "10500,50");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Perc_Despesa_Financeira"))->displayText(), "1,50");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Resu_Cond_Pagto"))->asString(), "30/60");
    EXPECT_FALSE(w->btnIncluir->isVisible());
    EXPECT_FALSE(w->btnAlterar->isVisible());
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsTabela);

    // Stays 0 unless the handler runs, so the check after the double click also shows that the
    // detail opened, and on the row's receipt.
    int aberto = 0;
    // Queued before the double click: the detail is modal, so the click does not return until this
    // handler has closed it.
    modals.expect<TfrmCO_Recebimento_Divergencia>("TfrmCO_Recebimento_Divergencia", [&](TfrmCO_Recebimento_Divergencia &d) {
        aberto = d.ID_Recebimento;
        EXPECT_EQ(d.lblID_Recebimento->text(), "20");
        EXPECT_EQ(d.dbmDescricao_Divergencia->toPlainText(),
                  "Preços divergentes do Pedido: Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000");
        EXPECT_TRUE(d.dbmDescricao_Divergencia->isReadOnly());
        // Taken out of status 4 on the server while the detail is open. The detail then closes by
        // reject, so the list turns empty only if it is read again even when nothing was
        // confirmed.
        session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 20;"));
        reject(d);
    });
    doubleClickCurrent(w->DBGPadrao);
    modals.verify();
    EXPECT_EQ(aberto, 20);
    EXPECT_TRUE(ds.isEmpty()) << "read again once the detail closed";

    // Receipt 20 must be back in status 4, or the new list would have no row to print.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 4 WHERE ID_Recebimento = 20;"));
    auto lista = abrir<TfrmRecebimentos_Divergentes>();
    // The result is kept in a flag because the preview is closed inside its handler and cannot be
    // asked afterwards.
    bool impresso = false;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        impresso = p.model().pageCount() == 1;
        reject(p);
    });
    pressKeys(lista->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+P")));
    modals.verify();
    EXPECT_TRUE(impresso);
    pressKeys(lista->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_FALSE(lista->Editando()) << "a list has no include";
    pressKey(lista->DBGPadrao, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
}

// The same receipt is released twice. In between it gets a line with a lot of order 700 and goes
// back to status 4, so the lot is what makes the difference between no e-mail and two.
TEST_F(Recebimento_Divergencia, ReleaseSendsTheCommand_AndTellsTheInformativeListOnlyForLotsOfOrders)
{
    // No lot of a purchase order: released without any e-mail.
    {
        auto w = detalhe();
        // Answering No has to leave the window usable, since the second click is made on the same
        // one.
        messages.expect(Confirmation, "Confirma a Liberação da Divergência?", Answer::No);
        click(w.get(), "btnLiberar");
        EXPECT_TRUE(session.server.commandTexts(QStringLiteral("liberar_recebimento_divergente")).isEmpty());
        messages.expect(Confirmation, "Confirma a Liberação da Divergência?", Answer::Yes);
        click(w.get(), "btnLiberar");
        // The list holds the commands of both clicks: one element shows that No sent nothing and
        // that Yes sent the command once.
        EXPECT_EQ(session.server.commandTexts(QStringLiteral("liberar_recebimento_divergente")), QStringList({QString::fromLatin1(kRD_Liberar)}));
        EXPECT_EQ(status(), "2");
        EXPECT_TRUE(emails().isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
    // With one: the HTML e-mail to the logins of the list.
    session.server.exec(kRD_Lote_de_Pedido + QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 4 WHERE ID_Recebimento = 20;"));
    // The first window closed with its release, so the second release needs a window of its own,
    // opened after the status was set back.
    auto w = detalhe();
    messages.expect(Confirmation, "Confirma a Liberação da Divergência?", Answer::Yes);
    click(w.get(), "btnLiberar");
    EXPECT_EQ(status(), "2");
    // The parameter 'diego;edu' is split at the semicolon and its logins keep their order.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"diego", "edu"}));
    // Stops here when the count is wrong, as emails().at(0) below would be out of range on an
    // empty list.
    ASSERT_EQ(emails().size(), 2);
    QDomDocument d;
    // The command is parsed so that text() gives the body with its escapes undone; the HTML line
    // breaks can then be compared as written.
    d.setContent(emails().at(0));
    EXPECT_EQ(d.documentElement().firstChildElement(QStringLiteral("subject")).text(), "Recebimento nº 20 - Aprovado com Divergência");
    EXPECT_TRUE(d.documentElement()
                    .firstChildElement(QStringLiteral("body_text"))
                    .text()
                    .startsWith("Preços divergentes do Pedido: Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000<br/><br/>"));
}

// The lot is added although the release fails: with it an e-mail would be due, so the empty list
// shows that the refusal held it back and not the lack of a lot.
TEST_F(Recebimento_Divergencia, ARefusedReleaseIsShown_WithNoEMail_AndTheWindowOpen)
{
    session.server.exec(kRD_Lote_de_Pedido + QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 20;"));
    auto w = detalhe();
    // The window still asks its question with the receipt in status 2; the refusal comes only
    // after the Yes.
    messages.expect(Confirmation, "Confirma a Liberação da Divergência?", Answer::Yes)
        .expect(Information, "Recebimento não está em divergência aguardando liberação!");
    click(w.get(), "btnLiberar");
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// Both attempts use one window. The e-mail window comes between the question and the command:
// given up, it ends the return before the command goes; sent, the command goes first and the
// e-mail follows its success, as the refused return further down shows.
TEST_F(Recebimento_Divergencia, ReturnWritesTheEMailToTheLastChanger_GivenUpKeepsTheReceipt_SentReturnsIt)
{
    auto w = detalhe();
    messages.expect(Confirmation, "Confirma o Cancelamento da Divergência?", Answer::Yes)
        .expect(Information, "AR com Divergência não foi devolvido, pois houve falha no processo de Envio de E-Mail");
    // Receipt 20 is padded to six digits in the subject. The login is that of user 5, the
    // receipt's ID_Resp_Modificacao_Receb, and does not come from the informative list, which
    // would add edu.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) {
        EXPECT_EQ(e.editAssunto_EMail->text(), "AR 000020 com Divergência devolvido");
        EXPECT_FALSE(e.editAssunto_EMail->isEnabled());
        EXPECT_EQ(e.richEMail_Para->toPlainText(), "diego");
        EXPECT_FALSE(e.btnMail_Para->isEnabled()) << "the addressee is locked";
        click(&e, "btnCancelar");
    });
    click(w.get(), "btnDevolver_AR");
    modals.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("efetuar_devolucao_recebimento_em_divergencia")).isEmpty());
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_EQ(status(), "4");
    EXPECT_TRUE(w->isVisible());

    messages.expect(Confirmation, "Confirma o Cancelamento da Divergência?", Answer::Yes);
    // Copied inside the handler, since the e-mail window is closed by the time the text is
    // compared.
    QString corpo;
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &e) {
        corpo = e.richObservacao_Finalizado->toPlainText();
        click(&e, "btnEnviar");
    });
    click(w.get(), "btnDevolver_AR");
    modals.verify();
    // The trade name is stored as ' Usina Norte ' and arrives without its outer spaces. The
    // company's name is taken from the main window, so the expected text follows whatever the
    // session calls it.
    EXPECT_EQ(corpo, QStringLiteral("Empresa : %1\n\nAR : 000020\nDevolvido por : Usuário de Teste\n\nTerceiro : Usina Norte\n"
                                    "Preços divergentes do Pedido: Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000")
                         .arg(session.main().Nome_Empresa_Atual));
    // Unlike the release, the return also names the supplier, 3003.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("efetuar_devolucao_recebimento_em_divergencia")),
              QStringList({"<efetuar_devolucao_recebimento_em_divergencia><id_recebimento>20</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                           "<id_empresa_recebimento>1</id_empresa_recebimento><id_terceiro_recebimento>3003</id_terceiro_recebimento>"
                           "</efetuar_devolucao_recebimento_em_divergencia>"}));
    EXPECT_EQ(status(), "1");
    // Both titles of 5250.25, which made up the invoice's 10500.50, are gone, and the text of the
    // divergence with them.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo")), "0");
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Divergencia")), "0");
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"diego"}));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Recebimento_Divergencia, ARefusedReturnIsShown_WithNoEMail_AndTheWindowOpen)
{
    // A balance of 100 against a value of 5250.25 marks the titles as already moved, and the
    // return is refused.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = 100;"));
    auto w = detalhe();
    messages.expect(Confirmation, "Confirma o Cancelamento da Divergência?", Answer::Yes)
        .expect(Information, "O Recebimento possui títulos já movimentados no Financeiro!");
    // Send is clicked here, yet no e-mail leaves: it waits for the return to succeed.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) { click(&e, "btnEnviar"); });
    click(w.get(), "btnDevolver_AR");
    modals.verify();
    EXPECT_TRUE(emails().isEmpty());
    EXPECT_EQ(status(), "4");
    EXPECT_TRUE(w->isVisible());
}
