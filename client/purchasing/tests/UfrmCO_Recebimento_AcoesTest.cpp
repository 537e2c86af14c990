// The receipt window's actions: the cancellation (rights by the entry day, reservations made by
// users, the notice to the user answering for cancellations written, given up or skipped, the
// command and what the server undid), the label reprint by status, the fixed assets' entry types
// and the withholding accounts filled only for the button pressed.

#include "client/purchasing/UfrmCO_Recebimento.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/system/Clock.h"
#include "platform/widgets/DataControls.h"

#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>

using namespace vx::test;

namespace {

// User 7 Rita (the session's) enters receipts; 9 Ana Souza answers for cancellations. Receipt
// 12 of Usinas Siderúrgicas (invoice 123 without series of 08/01/2024) was finalised today: its
// lots A004001 and A004002 entered by it, two open titles. Receipt 10 is being entered.
QString fixtureAcoes()
{
    // The entry date follows the day the tests run, because behaviour 66 allows the cancellation
    // on the day of entry alone. A fixed date would make the cancelling tests fail from the next
    // day on.
    const QDate hoje = vx::today();
    // The year, month and ISO date go into %1, %2 and %3, the first two opening the current month
    // in CT_Ano_Mes. Another percent sign followed by a digit in this SQL would be taken as a
    // placeholder by arg.
    return QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Sistema', 'sistema'), (7, 'Rita Lopes', 'rita'),
  (9, 'Ana Souza', 'ana');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 43);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'USINAS SIDERURGICAS', 55, 43);
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie) VALUES (55, 'NF-e', 'NF-e modelo 55');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Ativo'), (3, 'Cancelado');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N'),
  (1, 16, '551', 'E', 'Compra de Ativo', 'S', 'N');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON');
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Cancelamento_NF_Receb) VALUES (1, 9);
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (%1, %2, 'S');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Especie, ID_Responsavel_Frete) VALUES
  (12, 1, 3003, 3003, NULL, 123, '2024-01-08', '%3 08:00:00', 2, 7, 55, 1),
  (10, 1, 3003, 3003, '1', 9001, '2024-04-02', NULL, 1, 7, 55, 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Controle_Lote_Serie_Lote,
  Controle_Lote_ID_Lote, Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro, Quantidade_Recebida) VALUES
  (12, 1, 1, 11, 2702, 'A', 4001, 1, 3003, 12.5), (12, 2, 1, 11, 2702, 'A', 4002, 1, 3003, 10);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Quantidade_Lote) VALUES (1, 'A', 4001, 2702, 12.5), (1, 'A', 4002, 2702, 10);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 4001, 1, 3003, 12.5), (1, 'A', 4002, 1, 3003, 10);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Num_Doc_Movto_Lote, Qtde_Movto_Lote) VALUES
  (1, 'A', 4001, 1, 3003, 12, 12.5), (1, 'A', 4002, 1, 3003, 12, 10);
INSERT INTO FI_Titulo (ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, FI_Numero_Titulo, Numero_Documento, Titulo_Valor, Titulo_Saldo) VALUES
  (1, 3003, 5, 1, '00000012', 12, 640, 640), (1, 3003, 5, 1, '00000012', 12, 640, 640);
)")
        .arg(hoje.year())
        .arg(hoje.month())
        .arg(hoje.toString(Qt::ISODate));
}

// The command carries both the session's company and the receipt's company. Both are 1 here, so
// these tests do not tell one from the other.
const char *const kAC_Cancelar = "<cancelar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                                 "<id_empresa_recebimento>1</id_empresa_recebimento></cancelar_co_recebimento>";
// Invoice 123 is written with six digits, as 000123. Receipt 12 has no series, so the number comes
// straight after the dash. The double spaces belong to the expected text, and the accents require
// fromUtf8.
const char *const kAC_Corpo = "Cancelamento do recebimento nº 12, do fornecedor: USINAS SIDERURGICAS, referente a nota fiscal -  nº: 000123,"
                              "  emitida em 08/01/2024.";

// The server access, the messages and the session come from RegistroTeste; the modal dialogs are
// added here. The behaviours are a constructor argument, so a derived fixture can try another set
// of rights on the same data.
class Recebimento_Acoes : public RegistroTeste {
protected:
    explicit Recebimento_Acoes(std::initializer_list<int> comportamentos = {66})
        : RegistroTeste(fixtureAcoes() + Comportamentos_Usuario(comportamentos, 7), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
    }

    // Always opens by number, set before the show, because a finalised receipt such as 12 is not
    // in the normal list. Receipt 10 serves the tests that need one still being entered.
    std::unique_ptr<TfrmCO_Recebimento> abrir(int recebimento = 12)
    {
        auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
        w->setProperty("ID_Numero_AR_a_Retornar", recebimento);
        showWindow(w.get());
        return w;
    }
    // Holds the cancellations sent since the session began, so an empty list means that none has
    // reached the server so far in the test.
    QStringList cancelamentos() { return session.server.commandTexts(QStringLiteral("cancelar_co_recebimento")); }
    // Status 2 is an active receipt and 3 a cancelled one, so "2" after an attempt means that
    // nothing was cancelled.
    QString status() { return servidor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")); }
    Modals modals;
};

} // namespace

TEST_F(Recebimento_Acoes, Behaviour66CancelsOnlyOnTheEntryDay)
{
    // Moves the entry to yesterday and leaves the rest alone, so the day is the one reason for the
    // refusal.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET Data_Entrada_NF_Receb = '%1 08:00:00' WHERE ID_Recebimento = 12;")
                            .arg(vx::today().addDays(-1).toString(Qt::ISODate)));
    auto w = abrir();
    // The refusal is the sole message: the right is checked before the confirmation question is
    // asked.
    messages.expect(Information, "Usuário não possui autorização para efetuar o Cancelamento de um Recebimento!!!");
    w->btnCancelar_RecebimentoClick();
    messages.verify();
    EXPECT_TRUE(cancelamentos().isEmpty());
    EXPECT_EQ(status(), "2");
}

TEST_F(Recebimento_Acoes, ReservationsMadeByUsersStopTheCancellation_OneMessagePerLot)
{
    // Lot 4001 is reserved by user 7; lot 4002 by user 9 and also by user 1, Sistema, whose
    // reservations count as made by the receiving process.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-prima');"
        "INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Resp_Inclusao, Reserva_Ativa) VALUES"
        " (1, 1, 'A', 4001, 1, 7, 'S'), (2, 1, 'A', 4002, 1, 9, 'S'), (3, 1, 'A', 4002, 1, 1, 'S');"));
    auto w = abrir();
    // The carriage return in the middle is part of the message and must be matched exactly.
    const QString reserva = QStringLiteral(" possui Reserva Ativa, a qual não foi efetuada automaticamente \rpor este processo de Recebimento. "
                                           "Favor desativá-la antes do Cancelamento!");
    // Three active reservations give two messages: the one of user 1 on lot 4002 is not reported.
    // A lot is written as its series and its number in six digits, so A and 4001 make A004001.
    messages.expect(Information, QStringLiteral("O Lote: A004001") + reserva).expect(Information, QStringLiteral("O Lote: A004002") + reserva);
    w->btnCancelar_RecebimentoClick();
    messages.verify();
    EXPECT_TRUE(cancelamentos().isEmpty());

    // The receiving process's own reservation does not stop it.
    session.server.exec(QStringLiteral("UPDATE CE_Lote_Reserva SET Reserva_Ativa = 'N' WHERE ID_Lote_Reserva IN (1, 2);"));
    // Reservation 3 is still active, so reaching the question proves that it is passed over.
    // Answering No ends the attempt before any notice is opened.
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::No);
    w->btnCancelar_RecebimentoClick();
    messages.verify();
    EXPECT_TRUE(cancelamentos().isEmpty());
}

TEST_F(Recebimento_Acoes, TheNoticeGivenUpCancelsNothing_SentItFollowsTheServersCancellation)
{
    auto w = abrir();
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    // The notice is written before the server is asked to cancel, so the dialog opens right after
    // the Yes and its outcome decides whether the command is sent.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) {
        EXPECT_EQ(e.editAssunto_EMail->text(), "Cancelamento do recebimento nº 12");
        // The subject is fixed by the receipt's number and cannot be edited.
        EXPECT_FALSE(e.editAssunto_EMail->isEnabled());
        // The addressee is the login of user 9, taken from ID_Resp_Cancelamento_NF_Receb in
        // CO_Parametro. As it is known, the button for choosing another is disabled.
        EXPECT_EQ(e.richEMail_Para->toPlainText(), "ana");
        EXPECT_FALSE(e.btnMail_Para->isEnabled());
        EXPECT_EQ(e.richObservacao_Finalizado->toPlainText(), QString::fromUtf8(kAC_Corpo));
        // Closing the notice with its cancel button gives up the whole cancellation, even though
        // the question was answered Yes.
        click(&e, "btnCancelar");
    });
    w->btnCancelar_RecebimentoClick();
    modals.verify();
    EXPECT_TRUE(cancelamentos().isEmpty());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender")).isEmpty());
    EXPECT_EQ(status(), "2");

    // The second attempt uses the same window, so giving up must leave it able to start again from
    // the question.
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) { click(&e, "btnEnviar"); });
    w->btnCancelar_RecebimentoClick();
    modals.verify();
    // A single command after two attempts confirms that the first one sent nothing.
    EXPECT_EQ(cancelamentos(), QStringList({QString::fromLatin1(kAC_Cancelar)}));
    EXPECT_EQ(status(), "3");
    // The client sent just the receipt's number and the companies. The server changed the two
    // titles to status 2 and removed both lot balances in the same cancellation.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Status_Titulo = 2")), "2");
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo")), "0");
    // The e-mail goes to the login shown in the notice, and once.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"ana"}));
}

TEST_F(Recebimento_Acoes, TheResponsibleCancellingHimselfWritesNoNotice)
{
    // Makes the session's own user the one who answers for cancellations, so there is nobody else
    // to tell.
    session.server.exec(QStringLiteral("UPDATE CO_Parametro SET ID_Resp_Cancelamento_NF_Receb = 7;"));
    auto w = abrir();
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    // No modal dialog is expected here: after the Yes the command goes straight to the server,
    // without the notice window.
    w->btnCancelar_RecebimentoClick();
    messages.verify();
    EXPECT_EQ(cancelamentos().size(), 1);
    EXPECT_EQ(status(), "3");
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender")).isEmpty());
}

TEST_F(Recebimento_Acoes, WithNobodyAnsweringForCancellationsTheUserNamesTheAddressee_AndASeriesIsInTheBody)
{
    // Takes away the configured addressee and gives the invoice a series; the two changes are
    // independent and are checked in the same dialog.
    session.server.exec(QStringLiteral("UPDATE CO_Parametro SET ID_Resp_Cancelamento_NF_Receb = NULL;"
                                       "UPDATE CO_Recebimento SET Serie_Nota_Fiscal_Receb = '1' WHERE ID_Recebimento = 12;"));
    auto w = abrir();
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) {
        // Without a configured user the addressee starts empty, and the button that was disabled
        // for a known one becomes the way to fill it.
        EXPECT_TRUE(e.richEMail_Para->toPlainText().isEmpty());
        EXPECT_TRUE(e.btnMail_Para->isEnabled()) << "the user names who is told";
        // A series adds "série: 1 e" before the number. With receipt 12 as the fixture has it,
        // without series, that part is absent and the text goes on with the number.
        EXPECT_TRUE(e.richObservacao_Finalizado->toPlainText().contains(QStringLiteral("referente a nota fiscal -  série: 1 e  nº: 000123")));
        click(&e, "btnCancelar");
    });
    w->btnCancelar_RecebimentoClick();
    modals.verify();
    EXPECT_TRUE(cancelamentos().isEmpty());
}

TEST_F(Recebimento_Acoes, ARefusedCancellationIsShownAndSendsNoNotice)
{
    // A balance of 100 on titles of 640 means that 540 has already been settled, which makes the
    // server refuse the cancellation.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = 100;"));
    auto w = abrir();
    // The two messages are expected in this order, with the notice between them: the question
    // comes from the window, the refusal from the server once the command has arrived.
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes)
        .expect(Information, "Existem títulos deste recebimento já movimentados!");
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) { click(&e, "btnEnviar"); });
    w->btnCancelar_RecebimentoClick();
    modals.verify();
    EXPECT_EQ(status(), "2");
    // The user did press send, yet no e-mail left: the notice is held until the server accepts, so
    // nobody is told of a cancellation that did not happen.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender")).isEmpty());
}

TEST_F(Recebimento_Acoes, LabelsOfAFinalisedReceiptByItsNumber_OfOneBeingEnteredByItsInvoice)
{
    JanelaSubstituta etiquetas(QStringLiteral("TImprimir_Etiquetas"));
    QVariantMap lidas;
    // Copies just the properties the window has set, as an unset dynamic property gives an invalid
    // variant. Comparing the whole map therefore also proves which ones were not passed. The map
    // is taken by reference and has to outlive the dialogs.
    const auto ler = [&](QDialog &d) {
        // The same map serves both openings, so values from the first must not remain for the
        // second.
        lidas.clear();
        for (const char *nome : {"ID_Empresa_Gerar_Etiquetas", "ID_Recebimento", "Serie_NF_Recebimento", "Nota_Fiscal_Recebimento"})
            if (d.property(nome).isValid())
                lidas.insert(QString::fromLatin1(nome), d.property(nome));
    };
    {
        auto w = abrir();
        modals.expect<QDialog>("TImprimir_Etiquetas", ler);
        click(w.get(), "btnReimprimir_Etiqueta");
        modals.verify();
        // Receipt 12 is finalised, so its number is enough to find the labels; the invoice and
        // series are not passed.
        EXPECT_EQ(lidas, (QVariantMap{{"ID_Empresa_Gerar_Etiquetas", 1}, {"ID_Recebimento", 12}}));
    }
    // Receipt 10 has status 1, so the labels are looked up by series 1 and invoice 9001, and its
    // own number is not passed.
    auto w = abrir(10);
    modals.expect<QDialog>("TImprimir_Etiquetas", ler);
    click(w.get(), "btnReimprimir_Etiqueta");
    modals.verify();
    EXPECT_EQ(lidas, (QVariantMap{{"ID_Empresa_Gerar_Etiquetas", 1}, {"Serie_NF_Recebimento", "1"}, {"Nota_Fiscal_Recebimento", 9001}}));
}

TEST_F(Recebimento_Acoes, FixedAssetsNeedEveryLineOnAnAssetEntryType)
{
    // The fixed asset action is tried with 114 beside 66, so the refusal below comes from the
    // lines and not from a missing right.
    session.server.grant({"CO_Recebimento"}, {66, 114});
    auto w = abrir();
    // Both lines of receipt 12 are on entry type 11, identifier 101, a purchase for
    // industrialisation and not of an asset.
    messages.expect(Information, "Impossível a criação de Ativo Fixo para este Recebimento, verifique os Tipos de Entradas dos Itens");
    w->btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick();
    messages.verify();
    // The entry types are checked before anything is sent, so the server receives no command.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("criar_ativo_fixo_a_partir_do_recebimento")).isEmpty());
}

TEST_F(Recebimento_Acoes, FixedAssetsIntegratedOncePerReceipt)
{
    session.server.grant({"CO_Recebimento"}, {66, 114});
    // Puts both lines on type 16, identifier 551, the purchase of an asset. The movement type is
    // added because the common data has none and the assets are recorded with a movement.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 16 WHERE ID_Recebimento = 12;"
                                       "INSERT INTO AF_Tipo_Movimento (ID_AF_Tipo_Movimento, Descr_AF_Tipo_Movimento) VALUES (1, 'Inclusão');"));
    auto w = abrir();
    messages.expect(Information, "Ativo Fixo Integrado");
    w->btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick();
    messages.verify();
    // Each of the two lines of product 2702 becomes one asset, tied to the receipt through its
    // movement.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo A JOIN AF_Ativo_Fixo_Movimento M ON M.ID_Ativo_Fixo = A.ID_Ativo_Fixo"
                                      " WHERE M.ID_Recebimento = 12 AND A.ID_Produto = 2702")),
              "2");
    // Pressing again in the same window is answered with a message, because the receipt already
    // has its assets.
    messages.expect(Information, "Ativo Fixo já integrado para este Recebimento");
    w->btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick();
    messages.verify();
    // Counts without the join, so an asset created a second time without a movement would show up
    // too.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo")), "2");
}

namespace {

// Adds behaviour 139 to the usual 66. Unlike 66, it takes a permission away: whoever has it cannot
// print labels.
class Recebimento_Acoes_139 : public Recebimento_Acoes {
protected:
    Recebimento_Acoes_139() : Recebimento_Acoes({66, 139}) {}
};

} // namespace

TEST_F(Recebimento_Acoes_139, Behaviour139BlocksTheLabels)
{
    auto w = abrir();
    messages.expect(Information, "Usuário atual não tem permissão para impressão de Etiqueta");
    // Neither a substitute label window nor a modal dialog is set up, as the refusal has to come
    // before the label window is opened.
    click(w.get(), "btnReimprimir_Etiqueta");
    messages.verify();
}

TEST_F(Recebimento_Acoes, AnAccountGoesToTheWithholdingOfTheButtonPressedOnly)
{
    JanelaSubstituta procura(QStringLiteral("TfrmCT_Procura_Plano_Conta"));
    // Receipt 10 is still being entered and can be changed; the accounts are written to the
    // record, so the window has to be in edit first.
    auto w = abrir(10);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    // An empty account stands for a search closed without a choice, which must leave the fields as
    // they were.
    modals.expect<QDialog>("TfrmCT_Procura_Plano_Conta", [](QDialog &d) {
        d.setProperty("ID_Conta_Contabil", QString());
        d.setProperty("Descricao_Conta_Contabil", QString());
    });
    w->btnProcuraID_CContabil_RFClick(0);
    modals.expect<QDialog>("TfrmCT_Procura_Plano_Conta", [](QDialog &d) {
        // The search is told not to offer totalising accounts, so a withholding can be posted only
        // to a detailed one.
        EXPECT_FALSE(d.property("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras").toBool());
        d.setProperty("ID_Conta_Contabil", QStringLiteral("21301"));
        d.setProperty("Descricao_Conta_Contabil", QStringLiteral("ISS a Recolher"));
    });
    // The argument tells which withholding's button was pressed: 1 fills the ISS account and its
    // description.
    w->btnProcuraID_CContabil_RFClick(1);
    modals.verify();
    const vx::ClientDataSet &r = w->cdsCO_Recebimento;
    // Null and not merely empty: neither the empty answer to the first search nor the account
    // chosen in the second may reach the IR field.
    EXPECT_TRUE(r.fieldByName(QStringLiteral("ID_CContabil_RF_IR"))->isNull());
    EXPECT_EQ(r.fieldByName(QStringLiteral("ID_CContabil_RF_ISS"))->asString(), "21301");
    // The description is shown in an edit beside the account, so it is checked on the widget and
    // must follow the same withholding.
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtDescricao_CContabil_RF_ISS")->text(), "ISS a Recolher");
    EXPECT_TRUE(find<QLineEdit>(w.get(), "edtDescricao_CContabil_RF_IR")->text().isEmpty());
}

// ---- The demo ----

namespace {

// Works on the demo data in place of the SQL above. The session is built empty as a member and
// filled in the constructor body, before the test opens a window.
class Recebimento_Acoes_Demo : public ::testing::Test {
protected:
    Recebimento_Acoes_Demo() { session.loadDemo(1); }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    ClientSession session{QString()};
    Messages messages;
    Modals modals;
};

} // namespace

// Receipt 8802 was entered today: the demo user cancels it once the reservation a user made on
// its second lot is deactivated; the one the receiving process made on the first never stops it.
TEST_F(Recebimento_Acoes_Demo, TheReceiptOfTheDayWaitsForTheUsersReservationOnly)
{
    auto w = std::make_unique<TfrmCO_Recebimento>(&session.main());
    w->setProperty("ID_Numero_AR_a_Retornar", 8802);
    showWindow(w.get());
    // Stops the test if the demo data no longer has this receipt, since the later steps would
    // otherwise act on an empty record.
    ASSERT_EQ(w->cdsCO_Recebimento.fieldByName(QStringLiteral("ID_Recebimento"))->asInteger(), 8802);
    // One message for two reserved lots: 8822 was reserved by a user, 8821 by the receiving
    // process, which is passed over in silence.
    messages.expect(Information, QStringLiteral("O Lote: A008822 possui Reserva Ativa, a qual não foi efetuada automaticamente \rpor este "
                                                "processo de Recebimento. Favor desativá-la antes do Cancelamento!"));
    w->btnCancelar_RecebimentoClick();
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 8802")), "2");

    // Turns off the user's reservation alone; the process's own stays active through the
    // successful cancellation below.
    session.server.exec(QStringLiteral("UPDATE CE_Lote_Reserva SET Reserva_Ativa = 'N' WHERE ID_Lote_Reserva = 8822;"));
    messages.expect(Confirmation, "Confirma cancelamento do recebimento?", Answer::Yes);
    // Whoever answers for cancellations in the demo is not the user of the session, so the notice
    // is opened, already addressed.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &e) {
        EXPECT_EQ(e.richEMail_Para->toPlainText(), "ana.souza");
        click(&e, "btnEnviar");
    });
    w->btnCancelar_RecebimentoClick();
    modals.verify();
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 8802")), "3");
    // The balances of both lots are gone, including that of 8821, whose reservation was never
    // deactivated.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE Serie_Lote = 'A' AND ID_Lote IN (8821, 8822)")), "0");
}
