// The quotation request: the letters e-mailed to the suppliers, the printed request when the
// buyer asks only to print or a supplier has no address, the print form's pages, and the window
// that lists the user's open quotations and sends the requests of the one double-clicked.

#include "client/purchasing/Solicitacao_Cotacao.h"
#include "client/purchasing/UfrmCO_Solicitacao_Cotacao.h"
#include "client/purchasing/UrptCO_Emissao_Solicitacao_Cotacao.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/CommandContext.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Runs the quotation request against a test server seeded with SQL and compares recorded commands,
// message boxes and laid-out pages with exact expected values. Enviar_Solicitacao_Cotacao asks the
// server first and puts its print-only question after a usable reply: Yes leads straight to the
// preview, while No mails the suppliers that have an address and previews the request only if one
// has none. Expected messages and previews are queued before the call that raises them, because
// that call runs them to the end. The window tests reuse the same fixture class with other data,
// since a double click in the tree ends in the same request.
const char *kFixture = R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '11222333000181');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail, DDD_Comercial, Telefone_Comercial,
  DDD_Fax, Telefone_Fax) VALUES
  (100, 1, 'Vandrelux Aços Ltda', '11222333000181', NULL, '011', '33334444', '011', '33335555'),
  (101, 1, 'Aços Alfa', '1', 'vendas@alfa.com.br', NULL, NULL, NULL, NULL),
  (102, 1, 'Beta Metais', '2', ' cotacao@beta.com.br ', NULL, NULL, NULL, NULL),
  (103, 1, 'Gama Ferro', '3', 'gama@gama.com.br', NULL, NULL, NULL, NULL);
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (20, 'Chapa Aço 1020 <2mm>', 'KG'),
  (21, 'Bobina', 'T');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES
  (1, 1, 1, 'Chapas', 1), (2, 1, 1, 'Outra', 1);
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,
  Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES
  (1, 1, 1, 20, NULL, 1234.5, 1), (1, 2, 1, NULL, 'Serviço de corte', 2, 1), (1, 3, 1, 21, NULL, 5, 2);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro) VALUES
  (1, 1, 101), (1, 1, 102), (1, 2, 102), (1, 1, 103), (2, 1, 101);
)";

// Shared by the tests that reach the print-only question. Answer No takes the mail path and Yes
// the print path, so the answer queued with this text picks the branch under test.
const QString kPergunta = QStringLiteral("Deseja apenas imprimir a solicitação de cotação?");

// One letter as the client handed it to the server, with its fields kept as plain text so that a
// test can compare them directly.
struct EMailEnviado {
    QString para, assunto, corpo, html;
};

std::vector<EMailEnviado> emails(const TestServer &server)
{
    // The letters are recovered from the server's command log. Each recorded input is parsed as
    // XML and kept only if its root is the mail command, so the quotation queries in the same log
    // drop out and the letters stay in sending order.
    std::vector<EMailEnviado> out;
    for (const RecordedCommand &c : server.commands()) {
        QDomDocument doc;
        doc.setContent(c.input);
        const QDomElement root = doc.documentElement();
        if (root.tagName() != QLatin1String("email_sender_externo"))
            continue;
        // A missing child element reads as empty text here, so a letter without a subject, for
        // example, shows up as a failed comparison and not as an error in this helper.
        out.push_back({root.firstChildElement("to_adress").text(), root.firstChildElement("assunto").text(),
                       root.firstChildElement("body_text").text(), root.firstChildElement("formato_html").text()});
    }
    return out;
}

// Gives each test a fresh server, client session and message and window recorders. The session is
// declared first, so it is built before the recorders and destroyed after them.
class SolicitacaoCotacao : public ::testing::Test {
protected:
    // The default argument lets a derived fixture supply other rows while keeping the same
    // permission and names.
    explicit SolicitacaoCotacao(const char *fixture = kFixture) : session(fixture)
    {
        session.server.grant({"CO_Cotacao_Compra"});
        // The company name becomes the heading of the letter and of the printed page, and the name
        // below becomes the signature, so both must be set before any request is made.
        frmMain->Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Ltda");
        frmMain->Nome_Entidade_Atual = QStringLiteral("Maria Compradora");
    }

    // Expects the preview and keeps its first page.
    void expectPreview()
    {
        // The lambda runs later, when the preview opens, so this must be called before the request
        // that prints. The page is copied into the fixture because the tests inspect it after the
        // request has returned.
        modals.expect<ReportPreview>("ReportPreview", [this](ReportPreview &w) {
            // A failed ASSERT leaves only this lambda, not the test; the page then keeps its
            // former content and the checks that follow fail as well.
            ASSERT_GE(w.model().pageCount(), 1);
            page = w.model().page(0);
        });
    }

    ClientSession session;
    Messages messages;
    Modals modals;
    vx::report::Page page;
};

// The whole letter for quotation 1, compared character by character. Item 3, with status 2, is
// absent. Quantities carry a thousands separator and three decimals (1234.5 becomes 1.234,500),
// the < and > of the product name are escaped, and the service has an empty unit. The telephones
// are those of supplier row 100, which has the same CNPJ as company 1.
const QString kCarta = QStringLiteral(
    "<html><head><body></body><br><b><center>Vandrelux Aços Ltda</center></b><br><b>&nbsp;</b><b>&nbsp;</b>"
    "<br><b><center>PREZADOS SENHORES:</center></b>"
    "<br><b><center>Solicitamos informar condições gerais de fornecimento</center></b>"
    "<br><b><center>para os materiais abaixo relacionados:</center></b><b>&nbsp;</b><b>&nbsp;</b>"
    "<br><br><table border><tr><td><b>Descricao</b></td><td><b>Quantidade</b></td><td><b>Uni</b></td></tr>"
    "<tr><td><b>Chapa Aço 1020 &lt;2mm&gt;</b></td><td><b><right>1.234,500</right></b></td><td><b>KG</b></td></tr>"
    "<tr><td><b>Serviço de corte</b></td><td><b><right>2,000</right></b></td><td><b></b></td></tr>"
    "</table><b>&nbsp;</b><b>&nbsp;</b><br><b>Atenciosamente,</b><b>&nbsp;</b><b>&nbsp;</b>"
    "<br><b>Maria Compradora</b><br><b>Fone: &nbsp;(011)33334444</b><br><b>Fax: &nbsp;(011)33335555</b>"
    "<b>&nbsp;</b><b>&nbsp;</b></body></head></html>");

} // namespace

TEST_F(SolicitacaoCotacao, ThreeSuppliersWithAddresses_ThreeLettersAndNoPrint)
{
    // No means that the request is to be mailed, not just printed.
    messages.expect(Confirmation, kPergunta, vx::Answer::No);
    Enviar_Solicitacao_Cotacao(1);

    ASSERT_FALSE(session.server.commands().empty());
    // The query for the quotation must come before any mail, as the suppliers and items of the
    // letters come from its reply.
    EXPECT_EQ(session.server.commands().front().method, "Executar_SCO_COM");
    EXPECT_EQ(session.server.commands().front().input,
              "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>1</id_resp_inclusao>"
              "<id_cotacao>1</id_cotacao></retornar_solicitacao_cotacao>");
    const auto enviados = emails(session.server);
    // The fixture has four supplier links on quotation 1, with supplier 102 on both items 1 and 2.
    // Three letters prove that a supplier gets one letter per quotation, not one per item.
    ASSERT_EQ(enviados.size(), 3u);
    EXPECT_EQ(enviados[0].para, "vendas@alfa.com.br");
    // The stored address has a blank at each end; the one sent has none.
    EXPECT_EQ(enviados[1].para, "cotacao@beta.com.br");
    EXPECT_EQ(enviados[2].para, "gama@gama.com.br");
    for (const EMailEnviado &e : enviados) {
        EXPECT_EQ(e.assunto, "Solicitação Cotação");
        EXPECT_EQ(e.html, "S");
        // Every supplier gets the same text. Beta Metais is linked to both open items and the
        // other two only to item 1, yet all three letters list both.
        EXPECT_EQ(e.corpo, kCarta);
    }
    EXPECT_TRUE(modals.shown().isEmpty()) << "nothing is printed";
}

TEST_F(SolicitacaoCotacao, SupplierWithoutAddress_OthersMailedListShownAndRequestPrinted)
{
    // Removes the address of the middle supplier, which shows that the gap neither stops the
    // letters after it nor the one before it.
    session.server.exec("UPDATE PG_Terceiro SET EMail = NULL WHERE ID_Terceiro = 102;");
    messages.expect(Confirmation, kPergunta, vx::Answer::No)
        .expect(Information, "Não existe e-mail cadastrado para os seguintes fornecedores: \r\n\r\n- Beta Metais\r\n"
                             "\r\nNeste caso a solicitação será impressa!");
    // Queued although the answer is No: one supplier without an address is enough to make the
    // request print.
    expectPreview();
    Enviar_Solicitacao_Cotacao(1);

    const auto enviados = emails(session.server);
    ASSERT_EQ(enviados.size(), 2u);
    EXPECT_EQ(enviados[0].para, "vendas@alfa.com.br");
    EXPECT_EQ(enviados[1].para, "gama@gama.com.br");

    // Every item, the cancelled one included, with the form's own quantity mask.
    EXPECT_EQ(page.text("lbNome_Empresa"), "Vandrelux Aços Ltda");
    EXPECT_EQ(page.texts("qrdbDescricao_Produto"), QStringList({"Chapa Aço 1020 <2mm>", "Serviço de corte", "Bobina"}));
    // The printed quantity has no thousands separator, so 1234.5 is 1234,500 here but 1.234,500 in
    // the letter.
    EXPECT_EQ(page.texts("qrdbQuantidade_Cotacao_Item"), QStringList({"1234,500", "2,000", "5,000"}));
    // Item 2 is a service without a product row, so it has no unit and its cell stays blank.
    EXPECT_EQ(page.texts("qrdbCodigo_Unidade"), QStringList({"KG", "", "T"}));
    // Laid-out lines (their trailing blanks dropped).
    const QString assinatura = page.item("lbDados_Solicitante")->lines().join("|");
    // Joined with a bar, the empty lines become visible: two before the closing and one between it
    // and the name. Unlike the letter, the page puts a blank between area code and number.
    EXPECT_EQ(assinatura, "||Atenciosamente,||Maria Compradora|Fone: (011) 33334444|Fax: (011) 33335555");
}

TEST_F(SolicitacaoCotacao, PrintOnly_NoMailEvenWithAddressesAndRequestPrinted)
{
    // Yes skips the mail altogether, although all three suppliers of the quotation have an
    // address.
    messages.expect(Confirmation, kPergunta, vx::Answer::Yes);
    expectPreview();
    Enviar_Solicitacao_Cotacao(1);

    EXPECT_TRUE(emails(session.server).empty());
    EXPECT_EQ(page.text("qrlSolicitamos"),
              "Solicitamos informar condições gerais de fornecimento para os materiais abaixo relacionados:");
    EXPECT_EQ(page.texts("qrdbDescricao_Produto").size(), 3);
    EXPECT_EQ(modals.shown().size(), 1);
}

TEST_F(SolicitacaoCotacao, NoQuotationForTheId_NothingSentPrintedOnlyWhenAskedAndWithoutTelephone)
{
    // The forced reply holds quotation 2 while the test asks for 1. Its supplier has an address,
    // so a letter would go out if the number in the reply were not compared with the one
    // requested.
    session.server.reply("SCO", "retornar_solicitacao_cotacao",
                         "<retornar_solicitacao_cotacao><cotacao><id_cotacao>2</id_cotacao>"
                         "<fornecedor><email>x@y.com</email><razao_social>X</razao_social></fornecedor>"
                         "</cotacao></retornar_solicitacao_cotacao>");
    messages.expect(Confirmation, kPergunta, vx::Answer::No);
    Enviar_Solicitacao_Cotacao(1);
    EXPECT_TRUE(emails(session.server).empty());
    EXPECT_TRUE(modals.shown().isEmpty());
    // Settles the first round before a second question with the same text but another answer is
    // queued.
    messages.verify();

    messages.expect(Confirmation, kPergunta, vx::Answer::Yes);
    expectPreview();
    Enviar_Solicitacao_Cotacao(1);
    EXPECT_TRUE(emails(session.server).empty());
    // The three rows are those of quotation 1 in the database, though the reply held no items: the
    // print form selects its items itself.
    EXPECT_EQ(page.texts("qrdbDescricao_Produto").size(), 3);
    // The telephones come from the reply, not from the database rows. This reply has none, so the
    // signature ends at the name and no empty Fone or Fax label is printed.
    EXPECT_EQ(page.item("lbDados_Solicitante")->lines().join("|"), "||Atenciosamente,||Maria Compradora");
}

TEST_F(SolicitacaoCotacao, NoQuotationNumber_SaysSoAndSendsNothing)
{
    // Zero counts as no number and is turned down before the server is asked, hence the empty
    // command log below.
    messages.expect(Information, "Cotação não informada!");
    Enviar_Solicitacao_Cotacao(0);
    EXPECT_TRUE(session.server.commands().empty());
}

TEST_F(SolicitacaoCotacao, EmptyReply_EndsSilently)
{
    // With status 3 no quotation is open any more, so the server's reply is empty. The routine
    // ends after that single query, before the print-only question.
    session.server.exec("UPDATE CO_Cotacao SET ID_Status_Cotacao = 3;");
    Enviar_Solicitacao_Cotacao(1);
    EXPECT_EQ(session.server.commands().size(), 1u);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SolicitacaoCotacao, RefusedReply_ShowsTheServersTextAndStops)
{
    session.server.reply("SCO", "retornar_solicitacao_cotacao",
                         "<retornar_solicitacao_cotacao><mensagem_rejeicao>Cotação bloqueada</mensagem_rejeicao>"
                         "</retornar_solicitacao_cotacao>");
    // A rejection text in the reply is shown as a warning, and the question does not follow, since
    // only this one message is queued.
    messages.expect(Warning, "Cotação bloqueada");
    Enviar_Solicitacao_Cotacao(1);
    EXPECT_EQ(session.server.commands().size(), 1u);
}

TEST_F(SolicitacaoCotacao, SupplierWithoutEmailElement_ThrowsBeforeSendingIt)
{
    // The second supplier lacks the email element itself, which differs from a supplier whose
    // address is null: that one is listed in a message and leads to printing, while this one
    // raises an exception.
    session.server.reply("SCO", "retornar_solicitacao_cotacao",
                         "<retornar_solicitacao_cotacao><cotacao><id_cotacao>1</id_cotacao>"
                         "<fornecedor><email>a@a.com</email><razao_social>A</razao_social></fornecedor>"
                         "<fornecedor><razao_social>B</razao_social></fornecedor>"
                         "<fornecedor><email>c@c.com</email><razao_social>C</razao_social></fornecedor>"
                         "</cotacao></retornar_solicitacao_cotacao>");
    messages.expect(Confirmation, kPergunta, vx::Answer::No);
    EXPECT_THROW(Enviar_Solicitacao_Cotacao(1), std::runtime_error);
    const auto enviados = emails(session.server);
    // Letters go out one by one as the suppliers are read, so the first has been sent when the
    // second throws, and the third is never reached.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].para, "a@a.com");
}

TEST_F(SolicitacaoCotacao, PrintForm_SelectsEveryItemWithProductOrServiceDescription)
{
    TfrmCO_Emissao_Solicitacao_Cotacao_Report form;
    form.Seleciona_Itens_Cotacao(1);
    // The operator =* is an outer join that keeps every item row, even with no matching product.
    // Isnull then falls back on the item's own description, which is how the service appears. No
    // status is filtered, so item 3 is selected too.
    EXPECT_EQ(form.Sentenca_SQL,
              "Select Isnull(B.Descricao_Produto, A.Descricao_Cotacao_Item) as Descricao_Produto, A.Quantidade_Cotacao_Item,"
              " B.Codigo_Unidade  From CO_Cotacao_Item A, CE_Produto B  Where A.ID_Cotacao = 1   and B.ID_Produto =* A.ID_Produto ");
    // A plain join would give 2, losing the service.
    EXPECT_EQ(form.cdsItens_Cotacao.recordCount(), 3);

    // Printed even without items: the letter and its headings.
    form.Seleciona_Itens_Cotacao(99);
    const vx::report::PageModel model = form.qrpSolicitacao_Cotacao.layout();
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.page(0).text("qrlPrezados"), "Prezados Senhores:");
    EXPECT_EQ(model.page(0).text("qrlDescricao"), "Descrição");
    EXPECT_TRUE(model.page(0).texts("qrdbDescricao_Produto").isEmpty());
}

// ---- The window "Solicitação de Cotação" ----

namespace {

// The user's open quotations 7 and 8 (a product item without quantity on 7, a service on 8),
// another buyer's 9; ACME has no e-mail, Beta Metais has.
const char *kFixtureJanela = R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '11222333000181');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail) VALUES
  (201, 1, 'ACME', '4', NULL), (202, 1, 'Beta Metais', '5', 'cotacao@beta.com.br');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (30, 'PARAFUSO', 'UN'), (31, 'ARRUELA', 'UN');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES
  (7, 1, 1, 'CHAPAS', 1), (8, 1, 1, 'TUBOS', 1), (9, 1, 2, 'DE OUTRO', 1);
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,
  Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES
  (7, 1, 1, 30, NULL, 1500, 1), (7, 2, 1, 31, NULL, NULL, 1), (8, 1, 1, NULL, 'Serviço de corte', 2, 1);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro) VALUES (7, 1, 201), (7, 2, 201), (8, 1, 202);
)";

// The listing uses the same command as a single request, only without id_cotacao. The tests tell
// the two apart by that element.
const QString kListar = QStringLiteral(
    "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>1</id_resp_inclusao></retornar_solicitacao_cotacao>");

// Adds helpers that read and drive the window's tree. Nodes are addressed by their position in the
// order of insertion, the same numbering that lboxNumerosCotacao follows.
class JanelaSolicitacaoCotacao : public SolicitacaoCotacao {
protected:
    JanelaSolicitacaoCotacao() : SolicitacaoCotacao(kFixtureJanela) {}

    // The nodes in the order they were added, each indented by its depth.
    static QStringList arvore(const TfrmCO_Solicitacao_Cotacao &w)
    {
        QStringList nos;
        for (int i = 0; i < w.nodeCount(); ++i) {
            QString nivel;
            // One mark is added per ancestor, so a quotation has none, its two headings one, and
            // items and suppliers two.
            for (const QTreeWidgetItem *pai = w.nodeAt(i)->parent(); pai; pai = pai->parent())
                nivel += QLatin1Char('>');
            nos << nivel + w.nodeAt(i)->text(0);
        }
        return nos;
    }

    // Another window takes the focus and the user comes back, as a window manager does.
    static void voltar(TfrmCO_Solicitacao_Cotacao &w)
    {
        // Showing a second window takes the activation away from w; showing w again triggers the
        // refill. The helper window is destroyed on return.
        QWidget outra;
        showWindow(&outra);
        showWindow(&w);
    }

    static void duploClique(TfrmCO_Solicitacao_Cotacao &w, int no)
    {
        // A negative number stands for a double click on no node and is passed on as an invalid
        // index.
        doubleClick(w.Tree_Cotacao, no < 0 ? QModelIndex() : w.Tree_Cotacao->indexFromItem(w.nodeAt(no)));
    }
};

} // namespace

TEST_F(JanelaSolicitacaoCotacao, TreeOfTheUsersQuotations_DoubleClickSendsTheNodesQuotation_RebuiltOnEachActivation)
{
    // The checks run inside the window's own modal loop, which starts only at the open call at the
    // end of the test.
    modals.expect<TfrmCO_Solicitacao_Cotacao>("TfrmCO_Solicitacao_Cotacao", [&](TfrmCO_Solicitacao_Cotacao &w) {
        EXPECT_EQ(w.windowTitle(), "Solicitação de Cotação");
        EXPECT_EQ(session.server.commandTexts(), QStringList{kListar});
        // The other buyer's quotation 9 is missing. A null quantity shows as 0,000, a service
        // leaves a trailing blank where the unit would be, and ACME, linked to both items of
        // quotation 7, is listed once.
        EXPECT_EQ(arvore(w), QStringList({"Cotacao: 7 - Descr. Geral: CHAPAS", ">Itens", ">>1 - PARAFUSO - 1.500,000 UN",
                                          ">>2 - ARRUELA - 0,000 UN", ">Fornecedores", ">>ACME",
                                          "Cotacao: 8 - Descr. Geral: TUBOS", ">Itens", ">>1 - Serviço de corte - 2,000 ",
                                          ">Fornecedores", ">>Beta Metais"}));
        // One entry per node, whatever its level: six nodes for quotation 7 and five for 8. This
        // is how a click on an item or supplier finds its quotation.
        EXPECT_EQ(w.lboxNumerosCotacao(), QStringList({"7", "7", "7", "7", "7", "7", "8", "8", "8", "8", "8"}));
        for (int i = 0; i < w.nodeCount(); ++i)
            EXPECT_EQ(w.nodeAt(i)->icon(0).isNull(), w.nodeAt(i)->parent() != nullptr) << "only quotations show the image";

        // No node selected: nothing is sent.
        duploClique(w, -1);
        EXPECT_EQ(session.server.commandTexts(), QStringList{kListar});
        EXPECT_TRUE(w.Cotacao_Selecionada.isEmpty());

        // A supplier without e-mail: the request of its quotation is printed.
        messages.expect(Confirmation, kPergunta, vx::Answer::No)
            .expect(Information, "Não existe e-mail cadastrado para os seguintes fornecedores: \r\n\r\n- ACME\r\n"
                                 "\r\nNeste caso a solicitação será impressa!");
        expectPreview();
        // Drops the listing from the log, so that the first command found below is the one sent by
        // the double click.
        session.server.clearRecords();
        const int preenchimentos = w.fillCount();
        // Node 5 is ACME, a supplier line; its entry in the number list is 7, so the whole
        // quotation 7 is requested.
        duploClique(w, 5);
        messages.verify();
        EXPECT_EQ(w.Cotacao_Selecionada, "7");
        EXPECT_EQ(session.server.commandTexts("retornar_solicitacao_cotacao").value(0),
                  "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>1</id_resp_inclusao>"
                  "<id_cotacao>7</id_cotacao></retornar_solicitacao_cotacao>");
        EXPECT_EQ(page.texts("qrdbDescricao_Produto"), QStringList({"PARAFUSO", "ARRUELA"}));
        EXPECT_TRUE(emails(session.server).empty());
        // Back from the preview the window is active again and lists anew.
        QCoreApplication::processEvents();
        EXPECT_GT(w.fillCount(), preenchimentos);
        EXPECT_EQ(w.nodeCount(), 11) << "emptied before it was filled again";

        // Quotation 7 left the list: the tree follows the server's new reply, and an item node
        // addresses the quotation it now belongs to.
        session.server.exec("UPDATE CO_Cotacao SET ID_Status_Cotacao = 2 WHERE ID_Cotacao = 7;");
        voltar(w);
        EXPECT_EQ(arvore(w), QStringList({"Cotacao: 8 - Descr. Geral: TUBOS", ">Itens", ">>1 - Serviço de corte - 2,000 ",
                                          ">Fornecedores", ">>Beta Metais"}));
        EXPECT_EQ(w.lboxNumerosCotacao(), QStringList({"8", "8", "8", "8", "8"}));
        messages.expect(Confirmation, kPergunta, vx::Answer::No);
        session.server.clearRecords();
        // Node 2 was PARAFUSO of quotation 7 and is now the service of quotation 8. Had the number
        // list not been rebuilt with the tree, this click would still request 7.
        duploClique(w, 2);
        messages.verify();
        EXPECT_EQ(w.Cotacao_Selecionada, "8");
        const auto enviados = emails(session.server);
        ASSERT_EQ(enviados.size(), 1u);
        EXPECT_EQ(enviados[0].para, "cotacao@beta.com.br");

        // No open quotation left: the empty reply leaves the tree empty.
        session.server.exec("UPDATE CO_Cotacao SET ID_Status_Cotacao = 2;");
        voltar(w);
        // Both counts are checked because the window keeps its own node numbering beside the tree
        // widget, and the two must be emptied together.
        EXPECT_EQ(w.nodeCount(), 0);
        EXPECT_EQ(w.Tree_Cotacao->topLevelItemCount(), 0);
    });
    vx::WindowRegistry::instance().open("TfrmCO_Solicitacao_Cotacao", &session.main());
    modals.verify();
}

TEST_F(JanelaSolicitacaoCotacao, ListFailedOrRefused_SaidOnceAndTheWindowCloses)
{
    // An exception on the server reaches the user as an error, a rejection text in the reply as a
    // warning. The reply is a function so that one case can throw and the other return XML.
    const struct {
        const char *caso;
        std::function<QString()> resposta;
        MessageKind tipo;
        const char *texto;
    } casos[] = {
        {"server failure", [] () -> QString { throw std::runtime_error("Banco de dados indisponível"); }, Error,
         "Banco de dados indisponível"},
        {"refusal", [] { return QStringLiteral("<retornar_solicitacao_cotacao><mensagem_rejeicao>Acesso negado"
                                               "</mensagem_rejeicao></retornar_solicitacao_cotacao>"); },
         Warning, "Acesso negado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Registers the case's handler for the listing command. It holds a reference to the table
        // row, which outlives the window built in this round.
        session.server.core().commands().add("SCO", "retornar_solicitacao_cotacao",
                                             [&c](vx::server::CommandContext &) { return c.resposta(); });
        messages.expect(c.tipo, c.texto);
        TfrmCO_Solicitacao_Cotacao w(&session.main());
        // Showing and then activating gives the window more than one occasion to fill itself; the
        // count of 1 below proves that a failed listing is not tried again.
        w.show();
        activate(&w);
        messages.verify();
        EXPECT_FALSE(w.isVisible());
        // The window closes itself with the rejected result; no code here closes it.
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(w.fillCount(), 1) << "asked once, not again on each activation";
        EXPECT_EQ(w.nodeCount(), 0);
    }
}

// The demo user's open quotation 17401: Metalúrgica Alfa has no e-mail, so its request prints.
TEST(SolicitacaoCotacao_Demo, OpenQuotationWithASupplierWithoutEmail_PrintsTheRequest)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    Messages messages;
    Modals modals;
    TfrmCO_Solicitacao_Cotacao w(&session.main());
    showWindow(&w);
    const QString cotacao = QStringLiteral("Cotacao: 17401 - Descr. Geral: Discos de corte e afiação");
    selectPath(w.Tree_Cotacao, {cotacao, "Itens", "1 - DISCO DE CORTE 7 POLEGADAS - 100,000 UN"});
    // The second selection replaces the first, so the double click further down lands on the
    // supplier line. The first one still proves that the item node exists with that text.
    selectPath(w.Tree_Cotacao, {cotacao, "Fornecedores", "Metalúrgica Alfa Ltda"});

    messages.expect(Confirmation, kPergunta, vx::Answer::No)
        .expect(Information, "Não existe e-mail cadastrado para os seguintes fornecedores: \r\n\r\n- Metalúrgica Alfa Ltda\r\n"
                             "\r\nNeste caso a solicitação será impressa!");
    vx::report::Page pagina;
    // Copies the page because the preview is gone by the time it is checked.
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &v) { pagina = v.model().page(0); });
    doubleClickCurrent(w.Tree_Cotacao);
    messages.verify();
    modals.verify();
    EXPECT_EQ(w.Cotacao_Selecionada, "17401");
    EXPECT_EQ(pagina.texts("qrdbDescricao_Produto"), QStringList({"DISCO DE CORTE 7 POLEGADAS", "AFIAÇÃO DE LÂMINAS DA TESOURA"}));
    const auto enviados = emails(session.server);
    // Printing for the supplier without an address does not hold back the mail: the quotation's
    // other supplier still gets its letter.
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].para, "pedidos@papelariabeta.example");
}
