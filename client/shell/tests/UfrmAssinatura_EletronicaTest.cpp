// The pending-approvals polls: what each request carries, how replies are read, the
// server's answers from the document tables, the buttons, the icon and the buttons'
// windows.

#include "client/shell/UfrmAssinatura_Eletronica.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QDialog>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// One kind of pending document: its poll's command and module, its flag and its button.
struct Tipo {
    // Used twice with the same spelling: answerAll() passes it to TestServer::reply(), and the
    // requests go to the method "Executar_" + module + "_COM", so "SCO" is reached as
    // Executar_SCO_COM.
    const char *module;
    const char *command;
    // Element inside the reply whose text carries the answer. The two count kinds share the name
    // resultado_pesquisa, so a kind is recognised by its command, not by this child.
    const char *replyChild;
    // Selects how the answer text is read: true means a number that is pending above zero, false
    // means the letter S or N. answerAll() needs it to choose between "2"/"0" and "S"/"N".
    bool count;
    // Pointer to the form's public bool for this kind, so that loops over the table can read it as
    // form.*t.flag without naming each field.
    bool TfrmAssinaturaEletronica::*flag;
    // Object name of the push button, looked up under Painel_Botoes(). It also serves as the
    // kind's identity in the lists that the tests compare.
    const char *button;
};

// The order of the rows is part of the contract. It matches the order in which the form sends its
// polls and stacks its buttons, and tests address rows by position: 6 and 10 are the count kinds,
// 11 is the call-back, and mid(4) skips the first four. A row inserted in the middle shifts all of
// these, so the indexes must be corrected with it.
const std::vector<Tipo> &tipos()
{
    using F = TfrmAssinaturaEletronica;
    // Built once at the first call and shared by all tests, which is why callers get a const
    // reference and must not expect a private copy.
    static const std::vector<Tipo> t = {
        {"SCO", "verificar_requisicoes_pendentes", "requisicoes_pendentes", false, &F::Existem_Requisicoes_Pendentes,
         "btnAE_Requis_Compra"},
        {"SCO", "verificar_cotacoes_pendentes", "cotacoes_pendentes", false, &F::Existem_Cotacoes_Pendentes,
         "btnAE_Cotac_Compra"},
        {"SCO", "verificar_pedidos_compra_pendentes", "pedidos_compra_pendentes", false,
         &F::Existem_Pedidos_Compra_Pendentes, "btnAE_Pedido_Compra"},
        {"SVD", "verificar_pedidos_venda_pendentes", "pedidos_venda_pendentes", false, &F::Existem_Pedidos_Venda_Pendentes,
         "btnAE_Pedido_Venda"},
        {"SFA", "verificar_solicitacoes_nf_pendentes", "solicitacoes_nf_pendentes", false,
         &F::Existem_Solicitacoes_NF_Pendentes, "btnAE_Solic_NF"},
        {"SCO", "verificar_contratos_pendentes", "contratos_pendentes", false, &F::Existem_Contratos_Pendentes,
         "btnAE_Contrato_Compra"},
        {"SFI", "verifica_solicitacao_verba_pendente", "resultado_pesquisa", true, &F::Existem_Solicitacoes_Verba_Pendentes,
         "btnFI_Solicitacao_Verba"},
        {"SVD", "verificar_ficha_tecnica_produto_pendente", "fichas_tecnicas_pendentes", false,
         &F::Existem_Fichas_Tecnicas_Produto_Pendentes, "btnFicha_Tecnica_Produto"},
        {"SCE", "verificar_solicitacoes_movto_estoque_pendentes", "solicitacoes_pendentes", false,
         &F::Existem_Solicitacoes_Movto_Estoque_Pendentes, "btnSolicitacoes_Movto_Estoque"},
        {"SPT", "verificar_pt_entrada_saida_pendentes", "pt_entrada_saida_pendentes", false,
         &F::Existem_Processos_de_Pesagens_Pendentes, "btnPesagens"},
        {"SFA", "verifica_carta_de_correcao_pendente", "resultado_pesquisa", true, &F::Existem_Cartas_de_Correcao_Pendentes,
         "btnFA_Carta_de_Correcao"},
        {"SVD", "verificar_contatos_retorno_futuro", "contatos_para_retornar_hoje", false,
         &F::Existem_Contatos_para_Retorno_Futuro, "btnVD_Contato"},
        {"Geral", "verificar_analises_de_credito_pendentes", "analises_de_credito_pendentes", false,
         &F::Existem_Analises_de_Credito_Pendentes, "btnPG_Terceiro_Analise_Credito"},
    };
    return t;
}

// Builds the reply of one kind in the server's shape. Row 6 with "2" gives
// <verifica_solicitacao_verba_pendente><resultado_pesquisa>2</resultado_pesquisa></verifica_solicitacao_verba_pendente>.
// The value goes in without XML escaping, so it must not hold markup characters.
QString replyOf(const Tipo &t, const QString &value)
{
    // %1 appears twice, so one argument fills both the opening and the closing tag of the command.
    // The three arguments are replaced in a single call, so a percent sign inside the value is not
    // taken for another placeholder.
    return QStringLiteral("<%1><%2>%3</%2></%1>").arg(QString::fromLatin1(t.command), QString::fromLatin1(t.replyChild), value);
}

// Every kind answers "pending" (or "nothing") from canned replies.
void answerAll(TestServer &server, bool pending)
{
    // Each kind needs an answer in its own notation: "2" is pending for a count kind but would be
    // nothing for a yes/no kind, where "S" is needed. Tests call this first and then override
    // single commands with a further reply().
    for (const Tipo &t : tipos())
        server.reply(QString::fromLatin1(t.module), QString::fromLatin1(t.command),
                     replyOf(t, t.count ? (pending ? "2" : "0") : (pending ? "S" : "N")));
}

// Returns the button names of the kinds whose flag is set, in table order, and checks on the way
// that each flag agrees with its button. A test that compares this list therefore covers both the
// fields and what the user sees.
QStringList pendingKinds(TfrmAssinaturaEletronica &form)
{
    QStringList kinds;
    for (const Tipo &t : tipos()) {
        // isHidden() is used rather than isVisible(), because most tests never show the panel and
        // a child of an unshown parent is not visible even when it has not been hidden itself.
        auto *button = find<QPushButton>(form.Painel_Botoes(), QString::fromLatin1(t.button));
        EXPECT_EQ(form.*t.flag, !button->isHidden()) << t.button << ": flag and button disagree";
        if (form.*t.flag)
            kinds << QString::fromLatin1(t.button);
    }
    return kinds;
}

// The full list in table order, so it can be compared directly with pendingKinds() when everything
// is pending, or cut with removeAll() and mid() to describe a partial result.
QStringList allButtons()
{
    QStringList all;
    for (const Tipo &t : tipos())
        all << QString::fromLatin1(t.button);
    return all;
}

// Answers the first commands through the real connection, then fails as a lost server would.
class FailingConnection : public vx::AppServerConnection {
public:
    // The wrapped connection is only borrowed: it must outlive this object, and the caller keeps
    // ownership. The second argument is the number of commands to let through before the failure
    // starts.
    FailingConnection(vx::AppServerConnection &inner, int answered) : inner_(inner), left_(answered) {}
    // Everything except executeMethod() is passed straight on, so only the polls can meet the
    // simulated loss of the server.
    void ping() override { inner_.ping(); }
    bool offersModule(const QString &module) override { return inner_.offersModule(module); }
    vx::OpenResult open(const QString &module, const QString &provider, const QString &sql,
                        const vx::Params &params) override
    {
        return inner_.open(module, provider, sql, params);
    }
    vx::ApplyResult apply(const vx::ApplyRequest &request) override { return inner_.apply(request); }
    QString executeMethod(const QString &method, const QString &input) override
    {
        // The test uses the value before the decrement. With 4, the first four calls see 4, 3, 2
        // and 1 and go through, and the fifth sees 0 and throws. The counter then goes below zero,
        // so later calls keep failing as well.
        if (left_-- <= 0)
            throw vx::ConnectionError(QStringLiteral("Servidor indisponível."));
        return inner_.executeMethod(method, input);
    }

private:
    vx::AppServerConnection &inner_;
    int left_;
};

// An empty dialog that the button tests register under a real window's class name. They can then
// look at the properties and the parent a button gives its window without building the real one.
class Blank : public QDialog {
public:
    // Modals finds the open dialog by this object name, so it must match the "Blank" given to
    // modals.expect(). The owner is passed on to QDialog so that parentWidget() shows who opened
    // it.
    explicit Blank(QWidget *owner) : QDialog(owner) { setObjectName(QStringLiteral("Blank")); }
};

} // namespace

TEST(AssinaturaEletronica, Requests_CarryExactlyTheirChildrenInOrder_CallBackPutsUserFirst)
{
    // The arguments are the fixture SQL, here empty, then the company and the user. They reappear
    // in the requests as id_empresa 3 and id_entidade 7, two different numbers so that a swap
    // would show.
    ClientSession session({}, 3, 7);
    TfrmAssinaturaEletronica form(&session.main());
    // Drops whatever was recorded while the session and the form were set up, so that the list
    // below holds the commands of one refresh alone.
    session.server.clearRecords();

    form.Atualizar_Assinatura_Eletronica();

    // Compared as exact text, so the order of the polls, the order of the children and the absence
    // of a child all count. Sales orders, correction letters and credit analyses carry no
    // id_empresa. The call-back poll puts id_entidade before id_empresa, the reverse of the other
    // polls that send both. The verba and correction-letter polls also carry a fixed status, 2 and
    // 4.
    const QStringList expected = {
        "Executar_SCO_COM <verificar_requisicoes_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_requisicoes_pendentes>",
        "Executar_SCO_COM <verificar_cotacoes_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_cotacoes_pendentes>",
        "Executar_SCO_COM <verificar_pedidos_compra_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_pedidos_compra_pendentes>",
        "Executar_SVD_COM <verificar_pedidos_venda_pendentes><id_entidade>7</id_entidade></verificar_pedidos_venda_pendentes>",
        "Executar_SFA_COM <verificar_solicitacoes_nf_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_solicitacoes_nf_pendentes>",
        "Executar_SCO_COM <verificar_contratos_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_contratos_pendentes>",
        "Executar_SFI_COM <verifica_solicitacao_verba_pendente><id_empresa>3</id_empresa><id_entidade>7</id_entidade><id_status_solicitacao_verba>2</id_status_solicitacao_verba></verifica_solicitacao_verba_pendente>",
        "Executar_SVD_COM <verificar_ficha_tecnica_produto_pendente><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_ficha_tecnica_produto_pendente>",
        "Executar_SCE_COM <verificar_solicitacoes_movto_estoque_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_solicitacoes_movto_estoque_pendentes>",
        "Executar_SPT_COM <verificar_pt_entrada_saida_pendentes><id_empresa>3</id_empresa><id_entidade>7</id_entidade></verificar_pt_entrada_saida_pendentes>",
        "Executar_SFA_COM <verifica_carta_de_correcao_pendente><id_entidade>7</id_entidade><id_status_carta_correcao>4</id_status_carta_correcao></verifica_carta_de_correcao_pendente>",
        "Executar_SVD_COM <verificar_contatos_retorno_futuro><id_entidade>7</id_entidade><id_empresa>3</id_empresa></verificar_contatos_retorno_futuro>",
        "Executar_Geral_COM <verificar_analises_de_credito_pendentes><id_entidade>7</id_entidade></verificar_analises_de_credito_pendentes>",
    };
    QStringList sent;
    // Joins method and input with a blank to give the notation of the expected list, so a mismatch
    // prints both the module that was called and the XML that was sent.
    for (const RecordedCommand &c : session.server.commands())
        sent << c.method + QLatin1Char(' ') + c.input;
    EXPECT_EQ(sent, expected);
}

TEST(AssinaturaEletronica, YesNoReplies_OnlyAnExactCapitalS_IsPending)
{
    struct Case {
        const char *text;
        bool pending;
    };
    // Lower case, a leading blank and an empty text must all count as nothing, so the reply is
    // neither trimmed nor case-folded before the comparison. Each case gets a new session and
    // form, so no flag is carried over from the one before.
    for (const Case &c : {Case{"S", true}, Case{"s", false}, Case{"N", false}, Case{" S", false}, Case{"", false}}) {
        ClientSession session;
        answerAll(session.server, false);
        // Replaces the "N" that answerAll() has just set for this command, so the order of the two
        // calls matters. Row 11 of the table is the call-back kind, the only one that can turn
        // pending here.
        session.server.reply("SVD", "verificar_contatos_retorno_futuro",
                             replyOf(tipos()[11], QString::fromLatin1(c.text)));
        TfrmAssinaturaEletronica form(&session.main());
        form.Atualizar_Assinatura_Eletronica();
        EXPECT_EQ(form.Existem_Contatos_para_Retorno_Futuro, c.pending) << "reply text \"" << c.text << "\"";
        // Comparing the whole list, not just the one flag, also proves that the other twelve kinds
        // stayed off and that the button followed its flag.
        EXPECT_EQ(pendingKinds(form), c.pending ? QStringList{"btnVD_Contato"} : QStringList{});
    }
}

TEST(AssinaturaEletronica, CountReplies_PendingAboveZero_NotANumberIsNothing)
{
    struct Case {
        const char *text;
        bool pending;
    };
    // The edge is between 0 and 1. A negative number is nothing, and so is text that is not a
    // number, including "S", which would mean pending for a yes/no kind.
    for (const Case &c : {Case{"3", true}, Case{"1", true}, Case{"0", false}, Case{"-2", false}, Case{"abc", false},
                          Case{"S", false}}) {
        ClientSession session;
        answerAll(session.server, false);
        // Rows 6 and 10 are the two count kinds. Both get the same text, so each case checks the
        // two polls side by side, each against its own flag.
        session.server.reply("SFI", "verifica_solicitacao_verba_pendente", replyOf(tipos()[6], QString::fromLatin1(c.text)));
        session.server.reply("SFA", "verifica_carta_de_correcao_pendente", replyOf(tipos()[10], QString::fromLatin1(c.text)));
        TfrmAssinaturaEletronica form(&session.main());
        form.Atualizar_Assinatura_Eletronica();
        EXPECT_EQ(form.Existem_Solicitacoes_Verba_Pendentes, c.pending) << "count \"" << c.text << "\"";
        EXPECT_EQ(form.Existem_Cartas_de_Correcao_Pendentes, c.pending) << "count \"" << c.text << "\"";
    }
}

TEST(AssinaturaEletronica, FaultyReplyOfOneKind_LeavesTheOtherTwelveCorrect)
{
    // Four ways a reply can be unusable: cut off in the middle, well-formed but with another
    // child, a rejection from the server, and empty. The first two hold an S on purpose, so a
    // reader that searched the text or took whichever child came first would wrongly report the
    // kind as pending.
    const QStringList faulty = {
        "<verificar_pedidos_compra_pendentes><pedidos_compra_pendentes>S</pedidos_compra",  // not well-formed
        "<verificar_pedidos_compra_pendentes><outro>S</outro></verificar_pedidos_compra_pendentes>", // child missing
        "<mensagem_rejeicao>falhou</mensagem_rejeicao>",
        "",
    };
    for (const QString &reply : faulty) {
        ClientSession session;
        // All kinds start as pending, so a kind skipped because of the bad reply would be absent
        // from the list. With "N" everywhere such a loss would go unnoticed.
        answerAll(session.server, true);
        session.server.reply("SCO", "verificar_pedidos_compra_pendentes", reply);
        TfrmAssinaturaEletronica form(&session.main());
        form.Atualizar_Assinatura_Eletronica();
        QStringList expected = allButtons();
        // The kind with the bad reply must count as nothing, while those polled after it are still
        // asked. It is third in the order, so ten polls depend on the refresh carrying on.
        expected.removeAll("btnAE_Pedido_Compra");
        EXPECT_EQ(pendingKinds(form), expected) << "reply: " << reply.toStdString();
        // The icon step comes after the polls, so an active icon also shows that the bad reply did
        // not end the refresh early.
        EXPECT_TRUE(form.Icone_Ativo());
    }
}

TEST(AssinaturaEletronica, Icon_ShownExactlyWhileSomethingIsPending)
{
    ClientSession session;
    TfrmAssinaturaEletronica form(&session.main());
    // Checked before the first refresh: a new form has no icon and no visible button until the
    // server has been asked.
    EXPECT_FALSE(form.Icone_Ativo());
    EXPECT_EQ(pendingKinds(form), QStringList{}) << "every button starts hidden";

    answerAll(session.server, false);
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_FALSE(form.Icone_Ativo());
    EXPECT_FALSE(form.Existem_Pendencias());
    EXPECT_EQ(pendingKinds(form), QStringList{});

    // One pending kind out of thirteen is enough to bring up the icon. The same form is kept
    // through all the phases, because the change from one refresh to the next is what is being
    // checked.
    session.server.reply("SVD", "verificar_contatos_retorno_futuro", replyOf(tipos()[11], "S"));
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_TRUE(form.Icone_Ativo());
    EXPECT_EQ(pendingKinds(form), QStringList{"btnVD_Contato"});
    EXPECT_EQ(form.btnVD_Contato->text(), QStringLiteral("Retornar Contato"));

    // A kind cleared on the server disappears at the next refresh, icon included.
    session.server.reply("SVD", "verificar_contatos_retorno_futuro", replyOf(tipos()[11], "N"));
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_FALSE(form.Icone_Ativo());
    EXPECT_EQ(pendingKinds(form), QStringList{});
    // The tray icon object may be null, so it is looked at only when it exists. Icone_Ativo() is
    // checked in either case and does not depend on it.
    if (form.RxTrayIcon) {
        EXPECT_FALSE(form.RxTrayIcon->isVisible());
    }
}

// A bad reply costs one kind, but an exception from the connection leaves
// Atualizar_Assinatura_Eletronica() at once and reaches the caller. The form then holds a mix: new
// answers for the kinds already polled and old ones for the rest.
TEST(AssinaturaEletronica, ChannelFailure_EndsTheRefresh_KindsNotReachedKeepTheirState)
{
    ClientSession session;
    answerAll(session.server, true);
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    // An assertion that stops the test, since the check at the end means something only if all
    // thirteen kinds were pending before the failing refresh.
    ASSERT_EQ(pendingKinds(form), allButtons());

    answerAll(session.server, false);
    // The real connection is taken out of the main window and held here, because FailingConnection
    // keeps only a reference to it. It has to stay alive until the wrapper is gone.
    std::unique_ptr<vx::AppServerConnection> real = std::move(session.main().SQLConnection_Servidor_DataSnap);
    session.main().SQLConnection_Servidor_DataSnap = std::make_unique<FailingConnection>(*real, 4);
    // Four polls are answered with "N" and the fifth, the one for solicitacoes_nf, throws.
    // EXPECT_THROW catches the exception, so the next line still runs and puts the connection
    // back.
    EXPECT_THROW(form.Atualizar_Assinatura_Eletronica(), vx::ConnectionError);
    // This assignment destroys the wrapper and gives the main window its own connection again, so
    // the form and the session are torn down with the real one in place.
    session.main().SQLConnection_Servidor_DataSnap = std::move(real);

    // mid(4) leaves the nine kinds from btnAE_Solic_NF on. As pendingKinds() also compares flags
    // with buttons, this shows that the first four buttons were already hidden when the failure
    // came, not left for a step at the end.
    EXPECT_EQ(pendingKinds(form), allButtons().mid(4)) << "the first four kinds were refreshed, the rest kept";
    EXPECT_TRUE(form.Icone_Ativo()) << "the icon step was not reached";
}

TEST(AssinaturaEletronica, Polls_ReadTheirOwnReplies_TheSharedDocumentIsUntouched)
{
    ClientSession session;
    answerAll(session.server, true);
    TfrmAssinaturaEletronica form(&session.main());
    // Resultado_XML belongs to the main window and may hold another command's result. It is filled
    // with a recognisable document so that a poll writing its reply there would be noticed.
    Carregar_XML(session.main().Resultado_XML, "<select_generico><item><id>42</id></item></select_generico>");

    form.Atualizar_Assinatura_Eletronica();

    EXPECT_EQ(Texto_Comando_XML(session.main().Resultado_XML),
              QStringLiteral("<select_generico><item><id>42</id></item></select_generico>"));
    // Shows that the polls really ran and were read. Without it, an untouched document could
    // simply mean that nothing was asked.
    EXPECT_TRUE(form.Existem_Requisicoes_Pendentes);
}

TEST(AssinaturaEletronica, ChangeOfCompany_NextRefreshAsksForTheNewCompany)
{
    // The row waits for user 1 in company 2. No canned replies are set, so the answer comes from
    // the tables, and the session's defaults supply the user and a first company that does not
    // match.
    ClientSession session("INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) "
                          "VALUES (2, 1, 2)");
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_FALSE(form.Existem_Requisicoes_Pendentes);

    // A company the user enters, as the company menu offers.
    session.server.allowCompanies({2});
    // The same form is refreshed again after the change, so the company must be read from the main
    // window at each refresh. A value copied in the constructor would still give the old answer.
    session.main().Empresa_Atual = 2;
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_TRUE(form.Existem_Requisicoes_Pendentes);
    EXPECT_FALSE(form.btnAE_Requis_Compra->isHidden());
}

// ---- The server's answers from the document tables (user 7, company 3) ----

struct ServerCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char *name;
    // Fixture SQL that makes exactly one kind pending for user 7 in company 3. It may hold several
    // statements separated by semicolons, as when a permission is needed beside the document.
    const char *pendingRows;
    const char *button;
};

class ServerPolls : public ::testing::TestWithParam<ServerCase> {};

// Runs the whole path against the tables: request, server query, reply, flag, button and icon. The
// list must hold the one expected button, so a row that also triggered another kind would fail.
TEST_P(ServerPolls, ADocumentWaitingForTheUser_ShowsItsKindAlone)
{
    ClientSession session(QString::fromUtf8(GetParam().pendingRows), 3, 7);
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    EXPECT_EQ(pendingKinds(form), QStringList{QString::fromLatin1(GetParam().button)});
    EXPECT_TRUE(form.Icone_Ativo());
}

// Kinds with two ways to qualify have two cases. A sales order in status 4 names user 7 as
// approver, while one in status 3 names nobody and depends on behaviour 163. An NF request in
// status 2 names user 8 but reaches user 7 through behaviour 173. Sales orders count from any
// company: the rows are in company 5 and the permission in company 9, though the session is in 3.
// A credit analysis in status 8 finds its approver in FI_Parametro.
INSTANTIATE_TEST_SUITE_P(
    AssinaturaEletronica, ServerPolls,
    ::testing::Values(
        ServerCase{"Requisicao", "INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) VALUES (3, 7, 2)",
                   "btnAE_Requis_Compra"},
        ServerCase{"Cotacao", "INSERT INTO CO_Cotacao (ID_Empresa, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES (3, 7, 2)",
                   "btnAE_Cotac_Compra"},
        ServerCase{"PedidoCompra",
                   "INSERT INTO CO_Pedido (ID_Empresa, ID_Responsavel_Aquisicao, ID_Status_Pedido_Compra) VALUES (3, 7, 2)",
                   "btnAE_Pedido_Compra"},
        ServerCase{"PedidoVendaDeOutraEmpresa",
                   "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Diretoria) VALUES (5, 4, 7)",
                   "btnAE_Pedido_Venda"},
        ServerCase{"PedidoVendaCredito",
                   "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda) VALUES (5, 3);"
                   "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                   "VALUES (9, 7, 163, 'S')",
                   "btnAE_Pedido_Venda"},
        ServerCase{"SolicitacaoNF",
                   "INSERT INTO FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF) VALUES (3, 3, 7)",
                   "btnAE_Solic_NF"},
        ServerCase{"SolicitacaoNFFiscal",
                   "INSERT INTO FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF) VALUES (3, 2, 8);"
                   "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                   "VALUES (3, 7, 173, 'S')",
                   "btnAE_Solic_NF"},
        ServerCase{"Contrato",
                   "INSERT INTO CO_Contrato (ID_Empresa, ID_Status_Contrato, ID_Resp_Aprovacao_Contrato) VALUES (3, 2, 7)",
                   "btnAE_Contrato_Compra"},
        ServerCase{"Verba",
                   "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Assinatura) VALUES (3, 2, 7)",
                   "btnFI_Solicitacao_Verba"},
        ServerCase{"FichaTecnica",
                   "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, "
                   "ID_Status_FT_ClienteProduto, ID_Resp_Aprovacao_Diretoria_FT) VALUES (3, 1, 1, 'A-1', 3, 7)",
                   "btnFicha_Tecnica_Produto"},
        ServerCase{"MovtoEstoque",
                   "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Empresa, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque) "
                   "VALUES (3, 7, 2)",
                   "btnSolicitacoes_Movto_Estoque"},
        ServerCase{"Pesagem",
                   "INSERT INTO PT_Entrada_Saida (ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (3, 3);"
                   "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                   "VALUES (3, 7, 84, 'S')",
                   "btnPesagens"},
        ServerCase{"CartaCorrecao",
                   "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, "
                   "ID_Status_Carta_Correcao, ID_Resp_Aprovacao) VALUES (1, 10, 1, 4, 7)",
                   "btnFA_Carta_de_Correcao"},
        ServerCase{"ContatoAtrasado",
                   "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) "
                   "VALUES (3, 7, 3, '2020-05-01 00:00:00')",
                   "btnVD_Contato"},
        ServerCase{"AnaliseCredito",
                   "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao) "
                   "VALUES ('12345678', 1, 7)",
                   "btnPG_Terceiro_Analise_Credito"},
        ServerCase{"AnaliseCreditoAprovadorFinal",
                   "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES ('12345678', 8);"
                   "INSERT INTO FI_Parametro (ID_Empresa, ID_Resp_Aprov_Final_AC) VALUES (1, 7)",
                   "btnPG_Terceiro_Analise_Credito"}),
    [](const auto &info) { return std::string(info.param.name); });

// The rows are close neighbours of the ServerPolls cases. A requisition appears once with status 1
// instead of 2 and once in company 4 instead of 3. The NF request in status 2 does name user 7,
// yet that is not enough there without behaviour 173. The technical sheet names user 7 in the
// Gerencia column, while status 3 looks at Diretoria. One call-back is due only in 2999, and the
// other is overdue but has status 4.
TEST(AssinaturaEletronica, Server_DocumentsNotWaitingForTheUser_ShowNothing)
{
    // Each row misses one condition: another user, company or status, a call-back not due,
    // a behaviour denied or missing.
    ClientSession session(
        "INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) VALUES (3, 7, 1);"
        "INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) VALUES (4, 7, 2);"
        "INSERT INTO CO_Cotacao (ID_Empresa, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES (3, 8, 2);"
        "INSERT INTO CO_Pedido (ID_Empresa, ID_Responsavel_Aquisicao, ID_Status_Pedido_Compra) VALUES (3, 7, 3);"
        "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Diretoria) VALUES (3, 9, 7);"
        "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda) VALUES (3, 3);"
        "INSERT INTO FA_Solicitacao_NF (ID_Empresa, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF) VALUES (3, 2, 7);"
        "INSERT INTO CO_Contrato (ID_Empresa, ID_Status_Contrato, ID_Resp_Aprovacao_Contrato) VALUES (3, 3, 7);"
        "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Assinatura) VALUES (3, 3, 7);"
        "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, "
        "ID_Status_FT_ClienteProduto, ID_Resp_Aprovacao_Gerencia_FT) VALUES (3, 1, 1, 'A-1', 3, 7);"
        "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Empresa, ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque) VALUES (3, 7, 3);"
        "INSERT INTO PT_Entrada_Saida (ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (3, 3);"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (3, 7, 84, 'N');"
        "INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Status_Carta_Correcao, "
        "ID_Resp_Aprovacao) VALUES (1, 10, 1, 2, 7);"
        "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) "
        "VALUES (3, 7, 3, '2999-01-01 00:00:00');"
        "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) "
        "VALUES (3, 7, 4, '2020-01-01 00:00:00');"
        "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao) VALUES ('12345678', 2, 7)",
        3, 7);
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    // All the rows share one session because none may show. If one does, the failure lists its
    // button name, which points to the kind whose condition is too wide.
    EXPECT_EQ(pendingKinds(form), QStringList{});
    EXPECT_FALSE(form.Icone_Ativo());
}

TEST(AssinaturaEletronica, Server_ChildThatIsNotANumber_IsRefusedAndCountsAsNothing)
{
    TestServer server;
    // The server is called directly, without the client, to see the raw reply. A child that is not
    // a number comes back as a rejection document, not as an exception.
    const QString reply = server.core().executeMethod(
        "Executar_SFA_COM", "<verifica_carta_de_correcao_pendente><id_entidade>x</id_entidade>"
                            "<id_status_carta_correcao>4</id_status_carta_correcao></verifica_carta_de_correcao_pendente>");
    EXPECT_TRUE(reply.contains("<mensagem_rejeicao>")) << reply.toStdString();
    // Without this child a count poll finds no number and treats the kind as having nothing, as in
    // the case of the mensagem_rejeicao reply above.
    EXPECT_FALSE(reply.contains("<resultado_pesquisa>"));
}

TEST(AssinaturaEletronica, Server_CountPolls_AnswerTheNumberOfDocuments)
{
    // Two rows have the requested status 2 and one has status 1, so the answer must be 2. An
    // answer of 3 would mean that the status in the request was ignored.
    TestServer server("INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Assinatura) VALUES (3, 2, 7);"
                      "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Assinatura) VALUES (3, 2, 7);"
                      "INSERT INTO FI_Solicitacao_Verba (ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Assinatura) VALUES (3, 1, 7)");
    // Compared as a whole document, which also confirms that the canned replies built by replyOf()
    // have the same shape as the server's own.
    EXPECT_EQ(server.core().executeMethod("Executar_SFI_COM",
                                          "<verifica_solicitacao_verba_pendente><id_empresa>3</id_empresa><id_entidade>7</id_entidade>"
                                          "<id_status_solicitacao_verba>2</id_status_solicitacao_verba></verifica_solicitacao_verba_pendente>"),
              QStringLiteral("<verifica_solicitacao_verba_pendente><resultado_pesquisa>2</resultado_pesquisa>"
                             "</verifica_solicitacao_verba_pendente>"));
}

// ---- The buttons ----

TEST(AssinaturaEletronica, Button_WindowNotRegisteredYet_SaysItIsNotAvailable)
{
    ClientSession session;
    answerAll(session.server, true);
    TfrmAssinaturaEletronica form(&session.main());
    // The buttons start hidden, so the refresh has to make them appear before one can be clicked.
    form.Atualizar_Assinatura_Eletronica();
    showWindow(form.Painel_Botoes());

    // A button whose window this build does not hold (taken out for the test, then put back).
    vx::WindowRegistry &registro = vx::WindowRegistry::instance();
    // The registry is shared by the whole process, so the factory is kept in order to put it back.
    // It may be empty when nothing is registered under the name, which is why it is tested before
    // add().
    const vx::WindowRegistry::Factory janela = registro.factory(QStringLiteral("TfrmFI_Solicitacao_Verba"));
    registro.remove(QStringLiteral("TfrmFI_Solicitacao_Verba"));
    {
        Messages messages;
        // The expectation has to be in place before the click, because the message appears while
        // the click is being handled.
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(form.btnFI_Solicitacao_Verba);
    }
    if (janela)
        registro.add(QStringLiteral("TfrmFI_Solicitacao_Verba"), janela);
}

TEST(AssinaturaEletronica, CorrectionLetterButton_OpensTheWindowForTheCurrentUser)
{
    ClientSession session({}, 3, 7);
    answerAll(session.server, true);
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    showWindow(form.Painel_Botoes());

    // The button looks its window up in the registry by class name, so registering Blank under
    // that name makes the click open it.
    vx::registerWindow<Blank>("TfrmFA_Nota_Fiscal_Carta_Correcao");
    int responsavel = 0;
    QWidget *owner = nullptr;
    {
        Modals modals;
        // The callback runs while the dialog is open. The property and the parent are copied into
        // locals there, since the dialog is not available for checking after the click returns.
        modals.expect("Blank", [&](QWidget &janela) {
            responsavel = vx::takeProperty(&janela, "ID_Responsavel_Aprovacao_CCe_Selecionado").toInt();
            owner = janela.parentWidget();
        });
        click(form.btnFA_Carta_de_Correcao);
    }
    // Removes the entry from the shared registry, so that later tests in the same process do not
    // open Blank under this name.
    vx::WindowRegistry::instance().remove("TfrmFA_Nota_Fiscal_Carta_Correcao");

    // The window receives the session's user, and its parent is the main window, not the panel or
    // the form that holds the button.
    EXPECT_EQ(responsavel, 7);
    EXPECT_EQ(owner, &session.main());
    EXPECT_TRUE(form.Existem_Cartas_de_Correcao_Pendentes) << "opening a window does not refresh the polls";
}

TEST(AssinaturaEletronica, CreditAnalysisButton_GivesTheRegisterTheThirdPartiesWaitingForTheUser)
{
    // A credit row belongs to a CNPJ root, the first eight digits, not to one third party. Root
    // 11111111 waits for user 7 by name and covers third parties 1, 2 and 3, but 3 is in company
    // 4. Root 22222222 waits for user 8. Root 33333333 has status 4 and names nobody, and it
    // reaches user 7 through behaviour 166, granted in company 1. Root 44444444 has status 2,
    // which that behaviour does not open.
    ClientSession session(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (1, 3, 'Aços Sul', '11111111000101');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (2, 3, 'Aços Sul Filial', '11111111000282');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (3, 4, 'Aços Sul (outra empresa)', '11111111000101');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (4, 3, 'Metal Norte', '22222222000101');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (5, 3, 'Ferro Leste', '33333333000101');"
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (6, 3, 'Chapas Oeste', '44444444000101');"
        "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Aprov_Gerencia) VALUES ('11111111', 3, 7);"
        "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Aprov_Gerencia) VALUES ('22222222', 3, 8);"
        "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES ('33333333', 4);"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento) VALUES (1, 7, 166);"
        "INSERT INTO PG_Terceiro_Credito (Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES ('44444444', 2)",
        3, 7);
    TfrmAssinaturaEletronica form(&session.main());
    form.Atualizar_Assinatura_Eletronica();
    // Stops here if the kind is not pending, because the button would then be hidden and the click
    // below would prove nothing.
    ASSERT_TRUE(form.Existem_Analises_de_Credito_Pendentes);
    showWindow(form.Painel_Botoes());

    vx::registerWindow<Blank>("TfrmPG_Terceiro");
    QString select;
    {
        Modals modals;
        // The button passes the register a select statement, not a list of keys. It is caught here
        // so that it can be compared and then run.
        modals.expect("Blank", [&](QWidget &janela) { select = vx::takeProperty(&janela, "Sentenca_SQL_Atual").toString(); });
        click(form.btnPG_Terceiro_Analise_Credito);
    }
    vx::WindowRegistry::instance().remove("TfrmPG_Terceiro");

    EXPECT_EQ(select, TfrmAssinaturaEletronica::Sentenca_SQL_Analise_de_Credito(3, 7));
    // The statement is run on the server itself, so its rows are checked and not just its wording.
    // The sort is appended at the end, which works only as long as the select brings no Order By
    // of its own.
    const vx::OpenResult rows = session.server.core().select(select + " Order By ID_Terceiro");
    QStringList ids;
    // The key is read by position, so ID_Terceiro has to stay the first column of the select.
    for (const auto &row : rows.rows)
        ids << QString::number(row[0].toInt());
    EXPECT_EQ(ids, QStringList({"1", "2", "5"}));
}

TEST(AssinaturaEletronica, Panel_StacksTheThirteenButtonsInOrderWithTheirCaptions)
{
    ClientSession session;
    TfrmAssinaturaEletronica form(&session.main());
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // Adding the panel to this layout makes host its parent, so the column is checked as it looks
    // once another window has taken it in.
    layout->addWidget(form.Painel_Botoes());

    const QStringList captions = {"Requisições de Compra", "Cotações de Compra", "Pedidos de Compra", "Pedidos de Venda",
                                  "Solicitações de Nota Fiscal", "Contratos de Compra", "Solicitação de Verba",
                                  "Ficha Técnica de Produto", "Solicitações Movto. Estoque", "Processo de Pesagem",
                                  "Carta de Correção", "Retornar Contato", "Análise de Crédito"};
    auto *column = form.Painel_Botoes()->layout();
    QStringList names, texts;
    // Walks the layout instead of searching for children, since only the layout knows the stacking
    // order. Items that are not push buttons, such as a stretch, give a null cast and are skipped.
    for (int i = 0; i < column->count(); ++i)
        if (auto *button = qobject_cast<QPushButton *>(column->itemAt(i)->widget())) {
            names << button->objectName();
            texts << button->text();
        }
    // Names and captions are collected in the same pass, so equal positions in the two lists
    // belong to the same button.
    EXPECT_EQ(names, allButtons());
    EXPECT_EQ(texts, captions);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Assinatura Eletrônica"));
    if (form.RxTrayIcon) {
        EXPECT_EQ(form.RxTrayIcon->toolTip(), QStringLiteral("Sistema Vandrelux - Aprovação Pendente"));
    }
}
