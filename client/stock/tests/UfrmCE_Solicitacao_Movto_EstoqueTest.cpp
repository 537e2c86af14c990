// Stock movement requests: the status commands of finalise, approve and refuse, the write-off
// balance checks, the confirm checks in order, the account suggestion, buttons by the stored
// status, the approval e-mail (escaped, built before and sent only after a stored approval)
// and the filter dialog.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Solicitacao_Movto_Estoque.h"
#include "client/stock/UfrmProcura_CE_Solicitacao_Movto_Estoque.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Requester 3 (Bruno, whose parent is 5), approver 5 (Ana), board responsible 8. Lot A000010
// (product of subgroup 1, the company's own) lies in warehouse 3 for third party 7; A000011 is
// of subgroup 10; A000012 belongs to third party 99. Request 5 is new, 6 finalised, 7 approved.
const QString kMovtoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, Endereco_EMail_Externo) VALUES
  (3, 'Bruno Lima', 'bruno', 5, 'bruno@vandrelux.example'), (5, 'Ana Souza', 'ana', NULL, 'ana@vandrelux.example'),
  (8, 'Diretor Geral', 'diretor', NULL, 'diretor@vandrelux.example');
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Diretoria) VALUES (1, 8);
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Vandrelux', 7);
INSERT INTO CE_Status_Solicitacao_Movto_Estoque (ID_Status_Solic_Movto_Estoque, Descricao_Status) VALUES
  (1, 'Nova'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Reprovada');
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (36, 'Entrada manual', 'ENTRADA'), (37, 'Baixa manual', 'BAIXA');
INSERT INTO CT_Parametro (ID_Empresa, ID_CContabil_Estoque_Sobras, ID_CContabil_Estoque_Perdas) VALUES (1, '1.1', '3.9');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil) VALUES (1, '1.1', 'SOBRAS'), (1, '3.9', 'PERDAS');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (2, 1, 10), (3, 6, 3);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 1), (2, 2), (900, 3);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 10, 1, 'CHAPA <FINA>', 7), (1, 'A', 11, 2, 'BOBINA', 7), (1, 'A', 12, 1, 'CHAPA DE TERCEIRO', 99);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 10, 3, 7, 2.5);
INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Solicitacao_Movto_Estoque, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado,
  ID_Terceiro, ID_Tipo_Movimento, Justificativa_do_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Resp_Aprovacao,
  ID_Status_Solic_Movto_Estoque, Quantidade_do_Movimento, Custo_Unitario_do_Lote, ID_Centro_Custo, ID_CContabil_Contra_Partida) VALUES
  (5, 1, 'A', 10, 3, 7, 37, 'Perda', '2024-04-10 09:00:00', 3, 5, 1, 2.5, 10.5, 201, '3.9'),
  (6, 1, 'A', 10, 3, 7, 37, '  <b>A&B</b> ', '2024-04-11 09:00:00', 3, 5, 2, 1.25, 10.5, 201, '3.9'),
  (7, 1, 'A', 10, 3, 7, 37, 'Feita', '2024-04-12 09:00:00', 3, 5, 3, 1, 10.5, 201, '3.9');
)");

// Builds the balance answer for one lot, A000010 in warehouse 3 for third party 7, with nothing
// reserved. Only the balance varies, and it is passed as the server writes it, with a decimal
// comma, as in "2,5".
QString respostaSaldo(const char *saldo)
{
    return QStringLiteral("<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>3</id_almoxarifado><terceiro><id_terceiro>7"
                          "</id_terceiro><produto><id_produto>1</id_produto><lote><serie_lote>A</serie_lote><id_lote>10</id_lote>"
                          "<saldo_lote>%1</saldo_lote><qtde_reservada_lote>0</qtde_reservada_lote></lote></produto></terceiro>"
                          "</almoxarifado></retornar_saldos_em_estoque>")
        .arg(QLatin1String(saldo));
}

// Gives the exact text of a status command, to be compared whole with what was sent. The second
// argument is an element name used for both the opening and the closing tag, so comando("5",
// "id_resp_inclusao", "3", "2") has requester 3 asking for status 2 on request 5, while an
// approver's command carries id_resp_aprovacao instead.
QString comando(const char *id, const char *resp, const char *quem, const char *status)
{
    return QStringLiteral("<update_ce_solicitacao_movto_estoque><id_solicitacao_movto_estoque>%1</id_solicitacao_movto_estoque>"
                          "<%2>%3</%2><id_status_solicitado>%4</id_status_solicitado></update_ce_solicitacao_movto_estoque>")
        .arg(QLatin1String(id), QLatin1String(resp), QLatin1String(quem), QLatin1String(status));
}

// Shared setup for both roles. A derived class chooses only the user and may append SQL to the
// fixture, which is loaded when the session is built, before any window opens.
class MovtoEstoque : public ::testing::Test {
protected:
    explicit MovtoEstoque(int usuario, const QString &extra = {}) : session(kMovtoFixture + extra, 1, usuario)
    {
        session.server.grant({"CE_Solic_Movto_Estoque"});
        // The balance of 2,5 equals the quantity of request 5, so its write-off sits exactly on
        // the limit and is accepted. A test that needs another balance registers its own reply
        // over this one.
        session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), respostaSaldo("2,5"));
    }

    // Opens the window and moves to the wanted request. The result of the search is not checked,
    // so the number must be one that the signed-in user's default list contains: 5 or 6 for the
    // requester, 6 for the approver.
    std::unique_ptr<TfrmCE_Solicitacao_Movto_Estoque> abrir(qint64 atual)
    {
        auto w = std::make_unique<TfrmCE_Solicitacao_Movto_Estoque>(&session.main());
        showWindow(w.get());
        w->cdsCE_Solicitacao_Movto_Estoque.locate(QStringLiteral("ID_Solicitacao_Movto_Estoque"), vx::Value(atual));
        return w;
    }

    // Picks the recorded commands by their root element, in the order they were sent. The closing
    // bracket is part of the prefix, so a root name that merely begins with the same letters does
    // not match.
    QStringList comandos(const char *raiz) const
    {
        QStringList r;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QStringLiteral("<%1>").arg(QLatin1String(raiz))))
                r << c.input;
        return r;
    }

    // Reads the status from the server's database and not from the window's dataset, so a test
    // sees what was really stored even when the window still holds an older row.
    QString status(int id) { return session.server.value(QStringLiteral("SELECT ID_Status_Solic_Movto_Estoque FROM CE_Solicitacao_Movto_Estoque WHERE ID_Solicitacao_Movto_Estoque = %1").arg(id)); }

    // Members are destroyed in reverse order, so the session outlives the message and modal
    // expectations declared after it.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// User 3 created all three requests and has user 5 as parent. No behaviour 144 is given to anyone
// here, and the confirm test depends on that: approver 5 must be refused for an ordinary product.
class Solicitante : public MovtoEstoque {
protected:
    Solicitante() : MovtoEstoque(3) {}
};

// User 5 is the approver named in the requests. The appended SQL gives this user behaviour 144,
// which the requester's fixture leaves out.
class Aprovador : public MovtoEstoque {
protected:
    Aprovador() : MovtoEstoque(5, Comportamentos_Usuario({144}, 5)) {}
};

} // namespace

TEST_F(Solicitante, ListaPadrao_BotoesPeloStatusGravado_Finalizar)
{
    auto w = abrir(5);
    EXPECT_EQ(w->windowTitle(), "Solicitação de Movimento de Lote em Estoque");
    // Request 7 is already approved and stays out of the requester's default list, although the
    // same user created it.
    EXPECT_EQ(coluna(w->cdsCE_Solicitacao_Movto_Estoque, "ID_Solicitacao_Movto_Estoque"), QStringList({"5", "6"}));
    EXPECT_FALSE(w->btnFinalizar->isHidden());
    EXPECT_FALSE(w->btnAprovar->isEnabled());
    EXPECT_EQ(w->edtLote->text(), "A000010");
    EXPECT_EQ(w->lbLote->text(), "CHAPA <FINA>");
    EXPECT_EQ(w->edtStatus->text(), "Nova");
    EXPECT_EQ(w->edtResp_Aprovacao->text(), "Ana Souza");
    EXPECT_EQ(w->edtDescricao_Conta_Contabil->text(), "PERDAS");

    // Answering No must leave the server untouched. This is checked first, on the same window, so
    // that the later Yes starts from an unchanged request.
    messages.expect(Confirmation, "Confirma finalização da solicitação?", Answer::No);
    click(w.get(), "btnFinalizar");
    EXPECT_TRUE(comandos("update_ce_solicitacao_movto_estoque").isEmpty());

    messages.expect(Confirmation, "Confirma finalização da solicitação?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The whole list is compared, so a command sent twice would fail as well. The requester signs
    // with id_resp_inclusao and asks for status 2, awaiting approval.
    EXPECT_EQ(comandos("update_ce_solicitacao_movto_estoque"), QStringList({comando("5", "id_resp_inclusao", "3", "2")}));
    EXPECT_EQ(status(5), "2");
    EXPECT_TRUE(w->btnFinalizar->isHidden()) << "the stored status is 2 now";
}

TEST_F(Solicitante, Baixa_AcimaDoSaldoDisponivel_DuasMensagens_NadaEnviado)
{
    // One thousandth below the 2.5 requested is enough to refuse. The reply is registered before
    // the window opens, so a balance asked for at any later moment gets this value.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("retornar_saldos_em_estoque"), respostaSaldo("2,499"));
    auto w = abrir(5);
    messages.expect(Information, "Quantidade solicitada excede o saldo do lote em estoque!")
        .expect(Information, "Não existe saldo suficiente do Lote para que seja efetuada a baixa!");
    // No confirmation is expected here: the balance check stops the click before the question
    // about finalising is asked, and nothing reaches the server.
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_TRUE(comandos("update_ce_solicitacao_movto_estoque").isEmpty());
    EXPECT_EQ(status(5), "1");
}

TEST_F(Solicitante, StatusGravadoAprovado_AlterarRecusado)
{
    auto w = abrir(6);
    // The change is made behind the open window, whose row still says status 2. The refusal can
    // therefore come only from reading the stored status again when the button is clicked.
    session.server.exec("UPDATE CE_Solicitacao_Movto_Estoque SET ID_Status_Solic_Movto_Estoque = 3 WHERE ID_Solicitacao_Movto_Estoque = 6;");
    messages.expect(Information, "Status impede a exclusão deste movimento!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

// Each case spoils one thing in an otherwise filled request. Lot 10 with approver 5 would be
// refused for lack of permission anyway, so the first four cases, which show only their own
// message, also prove that those checks run before the approver's.
TEST_F(Solicitante, Confirmar_VerificacoesNaOrdem)
{
    struct Caso {
        const char *nome;
        std::function<void(vx::ClientDataSet &)> preparar;
        const char *mensagem; // nullptr: saved
    };
    // Fills a complete entry of type 36. The account is written after the type because changing
    // the type suggests an account by itself; a case that clears the account does so later still,
    // so the suggestion cannot put it back.
    const auto base = [](vx::ClientDataSet &ds) {
        ds.fieldByName("Serie_Lote")->setAsString("A");
        ds.fieldByName("ID_Lote")->setAsInteger(10);
        ds.fieldByName("ID_Almoxarifado")->setAsInteger(3);
        ds.fieldByName("ID_Terceiro")->setAsInteger(7);
        ds.fieldByName("ID_Tipo_Movimento")->setAsInteger(36);
        ds.fieldByName("Quantidade_do_Movimento")->setAsString("1");
        ds.fieldByName("Custo_Unitario_do_Lote")->setAsString("10");
        ds.fieldByName("Justificativa_do_Movimento")->setAsString("Sobra");
        ds.fieldByName("ID_Centro_Custo")->setAsInteger(201);
        ds.fieldByName("ID_CContabil_Contra_Partida")->setAsString("1.1");
    };
    const std::vector<Caso> casos = {
        {"sem centro de custo", [](vx::ClientDataSet &ds) { ds.fieldByName("ID_Centro_Custo")->clear(); },
         "Obrigatório informar um Centro de Custo"},
        {"custo zero", [](vx::ClientDataSet &ds) { ds.fieldByName("Custo_Unitario_do_Lote")->setAsString("0"); },
         "Obrigatório informar o Custo Unitário do Lote"},
        {"justificativa em branco", [](vx::ClientDataSet &ds) { ds.fieldByName("Justificativa_do_Movimento")->setAsString("   "); },
         "Obrigatório informar a Justificativa do Movimento"},
        {"sem conta", [](vx::ClientDataSet &ds) { ds.fieldByName("ID_CContabil_Contra_Partida")->clear(); },
         "Obrigatório informar a Conta Contábil de Contra-Partida do Lançamento no Estoque"},
        {"aprovador sem 144", [](vx::ClientDataSet &) {},
         "Responsável pela Aprovação não possui permissão para aprovar qualquer tipo de Produto!"},
        {"entrada de subproduto",
         [](vx::ClientDataSet &ds) {
             // Without the four lot keys the request names only product 900, which is what makes
             // it a by-product movement. With type 36 it is an entry, and entries need a lot.
             for (const char *c : {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"})
                 ds.fieldByName(c)->clear();
             ds.fieldByName("ID_Produto_SubProduto")->setAsInteger(900);
         },
         "Não é permitido a criação de movimentos de entrada para SubProdutos, deve ser especificado um Lote!"},
        {"subgrupo 10", [](vx::ClientDataSet &ds) { ds.fieldByName("ID_Lote")->setAsInteger(11); }, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh window for each case keeps a refused edit from leaking into the next one. The
        // server is shared by all cases, since the session belongs to the fixture.
        auto w = abrir(5);
        click(w.get(), "btnIncluir");
        vx::ClientDataSet &ds = w->cdsCE_Solicitacao_Movto_Estoque;
        // Nobody has picked an approver yet: inserting alone proposes user 5, the parent of
        // requester 3.
        EXPECT_EQ(ds.fieldByName("ID_Resp_Aprovacao")->asInteger(), 5) << "the requester's parent";
        base(ds);
        c.preparar(ds);
        w->Carregar_Descricoes_Solicitacao();
        // Counted again in every pass, just before confirming, because a case that saves adds a
        // row to the shared database.
        const QString antes = session.server.value("SELECT COUNT(*) FROM CE_Solicitacao_Movto_Estoque");
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        if (c.mensagem) {
            EXPECT_TRUE(w->Editando());
            EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Solicitacao_Movto_Estoque"), antes);
        } else {
            EXPECT_FALSE(w->Editando());
            // No fixture request uses lot 11, so this finds just the new row: lot 11, requester 3,
            // approver 5, status 1. The save succeeds although approver 5 lacks behaviour 144,
            // since the product of lot 11 is of subgroup 10.
            EXPECT_EQ(session.server.value("SELECT ID_Lote || '|' || ID_Resp_Inclusao || '|' || ID_Resp_Aprovacao || '|' || "
                                           "ID_Status_Solic_Movto_Estoque FROM CE_Solicitacao_Movto_Estoque WHERE ID_Lote = 11"),
                      "11|3|5|1");
            EXPECT_EQ(ds.fieldByName("ID_Lote")->asInteger(), 11) << "the new request is current";
        }
        // A refused confirm leaves the window editing, so the edit is cancelled before the window
        // is destroyed at the end of the pass.
        w->btnCancelarClick();
    }
}

// The suggested accounts come from the company's accounting parameters: an entry (36) takes the
// surplus account 1.1 and a write-off (37) the loss account 3.9.
TEST_F(Solicitante, TipoDeMovimento_SugereConta_ExcetoParaLoteDeTerceiro)
{
    auto w = abrir(5);
    click(w.get(), "btnAlterar");
    vx::ClientDataSet &ds = w->cdsCE_Solicitacao_Movto_Estoque;
    ds.fieldByName("ID_CContabil_Contra_Partida")->clear();
    ds.fieldByName("ID_Tipo_Movimento")->setAsInteger(36);
    EXPECT_EQ(ds.fieldByName("ID_CContabil_Contra_Partida")->asString(), "1.1");
    EXPECT_EQ(w->edtDescricao_Conta_Contabil->text(), "SOBRAS");
    // The account is not empty this time, it still holds 1.1 from the previous type. A change of
    // type therefore replaces an account already filled in, and its description follows.
    ds.fieldByName("ID_Tipo_Movimento")->setAsInteger(37);
    EXPECT_EQ(ds.fieldByName("ID_CContabil_Contra_Partida")->asString(), "3.9");
    EXPECT_EQ(w->edtDescricao_Conta_Contabil->text(), "PERDAS");

    ds.fieldByName("ID_CContabil_Contra_Partida")->clear();
    // Lot 12 belongs to third party 99, whereas the company's own third party is 7. Such a lot
    // needs no contra account, so the next change of type, from 37 to 36, must leave the field
    // null.
    ds.fieldByName("ID_Lote")->setAsInteger(12);
    EXPECT_TRUE(w->Verificar_Dispensa_Conta_Contra_Partida());
    ds.fieldByName("ID_Tipo_Movimento")->setAsInteger(36);
    EXPECT_TRUE(ds.fieldByName("ID_CContabil_Contra_Partida")->isNull());
    w->btnCancelarClick();
}

TEST_F(Aprovador, Aprovar_EnviaComandoEDepoisEMailEscapado)
{
    auto w = abrir(6);
    // The approver's default list shows only request 6, which waits for approval. Request 5 is
    // still new and 7 is already approved, though both name the same approver.
    EXPECT_EQ(coluna(w->cdsCE_Solicitacao_Movto_Estoque, "ID_Solicitacao_Movto_Estoque"), QStringList({"6"}));
    EXPECT_TRUE(w->btnAprovar->isEnabled());
    EXPECT_TRUE(w->btnReprovar->isEnabled());
    EXPECT_TRUE(w->btnFinalizar->isHidden());
    // The trailing space is deliberate: the expected heading reads "Ana Souza" directly followed
    // by the closing tag, so the name has to be trimmed.
    session.main().Nome_Entidade_Atual = QStringLiteral("Ana Souza ");
    messages.expect(Confirmation, "Confirma aprovação da solicitação?", Answer::Yes);
    click(w.get(), "btnAprovar");
    messages.verify();
    EXPECT_EQ(comandos("update_ce_solicitacao_movto_estoque"), QStringList({comando("6", "id_resp_aprovacao", "5", "3")}));
    EXPECT_EQ(status(6), "3");
    // The approval makes the server write the lot off at once: 2.5 less the 1.25 of request 6
    // leaves 1.25.
    EXPECT_EQ(session.server.value("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 10"), "1.25");
    const QStringList emails = comandos("email_sender_externo");
    ASSERT_EQ(emails.size(), 1);
    QDomDocument doc;
    // Parsing the command removes the XML escaping of the body. What is left is HTML that must
    // still carry its own escaping, so the two levels are checked separately.
    ASSERT_TRUE(doc.setContent(emails[0]));
    const QDomElement raiz = doc.documentElement();
    EXPECT_EQ(raiz.firstChildElement("assunto").text(), "Aprovação de Solic. de Movto. Estoque");
    // The message goes to user 8, the board responsible set in the company's parameters, and not
    // to the requester or the approver.
    EXPECT_EQ(raiz.firstChildElement("to_adress").text(), "diretor@vandrelux.example");
    EXPECT_EQ(raiz.firstChildElement("formato_html").text(), "S");
    // Compared character by character, spacing included. The balance is the one before the
    // write-off, 2,500, although 1.25 is stored by now. Balance and quantity show three decimals
    // and the cost two. The justification loses its outer blanks and is then escaped, so its
    // markup appears as plain text.
    const QString corpo =
        QStringLiteral("<html>  <head> "
                       "<STYLE type=text/css><!--.conteudobase {font:10px Verdana,Arial,Helvetica,sans-serif; color: #333333; "
                       "text-decoration: none}.conteudobco {font:9px Verdana,Arial,Helvetica,sans-serif; color: #FFFFFF}}--></STYLE>"
                       "  </head>  <body>    <table class=\"conteudobase\" border=\"0\" width=700>      <tr>"
                       "        <tr align=\"left\" width=60><b>Solicitação de Movimento de Estoque Aprovada por Ana Souza</b></tr></br>"
                       "      </tr>      <tr>        <tr align=\"left\" width=60>Dados da solicitação: </tr>"
                       "        <tr align=\"left\" width=60>Lote: A000010 (CHAPA &lt;FINA&gt;) </tr>"
                       "        <tr align=\"left\" width=60>Saldo Atual: 2,500</tr>"
                       "        <tr align=\"left\" width=60>Movimento: BAIXA</tr>"
                       "        <tr align=\"left\" width=60>Qtde Solicitada: 1,250</tr>"
                       "        <tr align=\"left\" width=60>Custo Unitário Informado: 10,50</tr>"
                       "        <tr align=\"left\" width=60>Resp. Solicitação: Bruno Lima</tr>"
                       "        <tr align=\"left\" width=60>Observação: &lt;b&gt;A&amp;B&lt;/b&gt;</tr>"
                       "      </tr>    </table>  </body></html>");
    EXPECT_EQ(raiz.firstChildElement("body_text").text(), corpo);
}

TEST_F(Aprovador, AprovacaoRecusadaPeloServidor_MostraOTexto_SemEMail)
{
    auto w = abrir(6);
    // This reply is given in place of the server's own handling. A rejection arrives as an
    // ordinary answer with a mensagem_rejeicao element, so the window has to look inside it before
    // treating the approval as done.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("update_ce_solicitacao_movto_estoque"),
                         QStringLiteral("<update_ce_solicitacao_movto_estoque><mensagem_rejeicao>Recusada pelo servidor"
                                        "</mensagem_rejeicao></update_ce_solicitacao_movto_estoque>"));
    messages.expect(Confirmation, "Confirma aprovação da solicitação?", Answer::Yes).expect(Information, "Recusada pelo servidor");
    click(w.get(), "btnAprovar");
    messages.verify();
    // The mail depends on the stored approval: after a rejection nothing is sent, even though the
    // user had confirmed.
    EXPECT_TRUE(comandos("email_sender_externo").isEmpty());
    EXPECT_EQ(status(6), "2");
}

TEST_F(Aprovador, AprovadorEhOResponsavelDaDiretoria_SemEMail_Reprovar)
{
    // Approver and board responsible become the same user, 5, before the window opens. The
    // approval is stored as usual, but there is nobody else to tell and so no mail.
    session.server.exec("UPDATE PG_Parametro SET ID_RespSist_Diretoria = 5 WHERE ID_Empresa = 1;");
    auto w = abrir(6);
    messages.expect(Confirmation, "Confirma aprovação da solicitação?", Answer::Yes);
    click(w.get(), "btnAprovar");
    messages.verify();
    EXPECT_EQ(status(6), "3");
    EXPECT_TRUE(comandos("email_sender_externo").isEmpty());
}

TEST_F(Aprovador, Reprovar_EnviaStatus4_SemEMail)
{
    auto w = abrir(6);
    messages.expect(Confirmation, "Confirma reprovação da solicitação?", Answer::Yes);
    click(w.get(), "btnReprovar");
    messages.verify();
    // A refusal is signed by the approver just like an approval and differs only in the requested
    // status, 4 instead of 3. It sends no mail and leaves the lot's balance at 2.5.
    EXPECT_EQ(comandos("update_ce_solicitacao_movto_estoque"), QStringList({comando("6", "id_resp_aprovacao", "5", "4")}));
    EXPECT_EQ(status(6), "4");
    EXPECT_TRUE(comandos("email_sender_externo").isEmpty());
    EXPECT_EQ(session.server.value("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 10"), "2.5");
}

TEST_F(Solicitante, Filtro_SemCriterio_Recusa_SoDataFinalDeInclusao)
{
    TfrmProcura_CE_Solicitacao_Movto_Estoque f(&session.main());
    EXPECT_EQ(f.windowTitle(), "Filtro de Solicitações de Movimento de Estoque");
    messages.expect(Information, "Impossível realizar esta operação! Não foi informado nenhum Critério de Seleção.");
    // The handler is called directly on a dialog that is never shown. With no criterion it must
    // leave the select empty, as an empty select is what tells the caller that there is no filter.
    f.btnFiltrarClick();
    messages.verify();
    EXPECT_TRUE(f.Sentenca_SQL_Filtro.isEmpty());
    // A final date alone is enough. It is extended to 23:59:59, so a request entered on 11 April
    // at 09:00, such as number 6, still falls inside the limit.
    f.edtData_Inclusao_Final->setDate(QDate(2024, 4, 11));
    f.btnFiltrarClick();
    EXPECT_EQ(f.Sentenca_SQL_Filtro, "Select *  From CE_Solicitacao_Movto_Estoque  Where ID_Empresa = 1"
                                     "    and Data_Inclusao <= '20240411 23:59:59'");
    f.edtLote->setText("a10");
    // Setting the text moves no focus, so the exit handler is called by hand. It turns "a10" into
    // the series in capitals and the number padded to six digits, then looks up the lot's
    // description.
    f.edtLoteExit();
    EXPECT_EQ(f.edtLote->text(), "A000010");
    EXPECT_EQ(f.lbLote->text(), "CHAPA <FINA>");
}

TEST_F(Solicitante, Escolhas_LoteDaArvore_Aprovador_CentroDeCusto)
{
    // Replacement windows under the class names that the buttons open. They talk through
    // properties, must exist before the clicks, and stay in place for the whole test.
    JanelaSubstituta responsavel(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    JanelaSubstituta centro(QStringLiteral("TfrmPG_Procura_Centro_Custo"));
    auto w = abrir(5);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    vx::ClientDataSet &ds = w->cdsCE_Solicitacao_Movto_Estoque;
    // Two openings are prepared for a single click. Warehouse 5 is refused with a message and the
    // tree opens again by itself; the second answer, warehouse 3, is accepted.
    for (const int almoxarifado : {5, 3})
        modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [almoxarifado](TfrmSaldos_em_Estoque &t) {
            t.Tela_Ja_Ativada = true;
            EXPECT_TRUE(t.Retorno_de_Lote);
            t.ID_Empresa = 1;
            t.ID_Almoxarifado = almoxarifado;
            t.ID_Terceiro = 7;
            t.Serie_Lote = QStringLiteral("A");
            t.ID_Lote = 11;
            // A negative balance shows that the request takes the absolute value: -4.5 becomes a
            // quantity of 4.5.
            t.Saldo_Lote = vx::Decimal::fromString(u"-4.5");
            t.accept();
        });
    messages.expect(Information, "Lote em almoxarifado que não permite movimentação!");
    click(w.get(), "btnProcura_Lote");
    modals.verify();
    messages.verify();
    EXPECT_EQ(ds.fieldByName("ID_Lote")->asInteger(), 11);
    EXPECT_EQ(ds.fieldByName("ID_Almoxarifado")->asInteger(), 3);
    EXPECT_EQ(ds.fieldByName("Quantidade_do_Movimento")->asDecimal(), vx::Decimal::fromString(u"4.5"));
    EXPECT_TRUE(ds.fieldByName("ID_Tipo_Movimento")->isNull()) << "the choice clears the type";
    EXPECT_TRUE(ds.fieldByName("ID_CContabil_Contra_Partida")->isNull()) << "and the account";
    EXPECT_EQ(w->edtLote->text(), "A000011");
    EXPECT_EQ(w->lbLote->text(), "BOBINA");

    modals.expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Grupo_Entidade").toInt(), 3);
        j.setProperty("Responsavel_Selecionado", 8);
        accept(j);
    });
    click(w.get(), "btnProcura_Outro_Responsavel");
    EXPECT_EQ(ds.fieldByName("ID_Resp_Aprovacao")->asInteger(), 8);
    EXPECT_EQ(w->edtResp_Aprovacao->text(), "Diretor Geral");

    modals.expect("TfrmPG_Procura_Centro_Custo", [](QWidget &j) {
        // The chosen centre comes back as a number and a description, and both must reach the
        // window: the number in the dataset, the description in its edit box.
        j.setProperty("ID_Centro_Custo_Selecionado", 202);
        j.setProperty("Descricao_CC_Selecionado", QStringLiteral("SLITTER"));
        accept(j);
    });
    click(w.get(), "btnProcura_Centro_Custo");
    modals.verify();
    EXPECT_EQ(ds.fieldByName("ID_Centro_Custo")->asInteger(), 202);
    EXPECT_EQ(w->edtDescricao_CC->text(), "SLITTER");
    w->btnCancelarClick();
}

TEST_F(Solicitante, Finalizar_DescartaOFiltro)
{
    auto w = abrir(5);
    // Narrows the list to request 5 by hand, as a filter would, so that the return to the default
    // select can be seen when request 6 reappears.
    w->Sentenca_SQL_Atual = QStringLiteral("Select *  From CE_Solicitacao_Movto_Estoque  Where ID_Solicitacao_Movto_Estoque = 5");
    Reabrir_Tabela(w->cdsCE_Solicitacao_Movto_Estoque, w->Sentenca_SQL_Atual);
    ASSERT_EQ(coluna(w->cdsCE_Solicitacao_Movto_Estoque, "ID_Solicitacao_Movto_Estoque"), QStringList({"5"}));
    messages.expect(Confirmation, "Confirma finalização da solicitação?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(w->Sentenca_SQL_Atual, w->Sentenca_SQL_Padrao);
    EXPECT_EQ(coluna(w->cdsCE_Solicitacao_Movto_Estoque, "ID_Solicitacao_Movto_Estoque"), QStringList({"5", "6"}));
    // The list was read again with another select, yet the finalised request must still be the
    // current row and not simply the first one the reload happens to give.
    EXPECT_EQ(w->cdsCE_Solicitacao_Movto_Estoque.fieldByName("ID_Solicitacao_Movto_Estoque")->asInteger(), 5);
}

TEST_F(Solicitante, ServidorRecusaAlterarSolicitacaoJaAprovada)
{
    auto w = abrir(6);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    w->cdsCE_Solicitacao_Movto_Estoque.fieldByName("Quantidade_do_Movimento")->setAsString("2");
    // Lot 11 gets past the window's own approver check, because its product is of subgroup 10.
    // With lot 10 the confirm would stop there and never reach the server's refusal.
    w->cdsCE_Solicitacao_Movto_Estoque.fieldByName("ID_Lote")->setAsInteger(11); // approvable by anyone
    // Approved by someone else while the edit is open. The earlier click on the edit button passed
    // because the status was still 2, so the last barrier is the server at the time of saving.
    session.server.exec("UPDATE CE_Solicitacao_Movto_Estoque SET ID_Status_Solic_Movto_Estoque = 3 WHERE ID_Solicitacao_Movto_Estoque = 6;");
    messages.expect(Information, "Status impede a exclusão deste movimento!").expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
    // The stored quantity is still 1.25 and not the 2 typed in the window, so the refused update
    // changed nothing.
    EXPECT_EQ(session.server.value("SELECT Quantidade_do_Movimento FROM CE_Solicitacao_Movto_Estoque WHERE ID_Solicitacao_Movto_Estoque = 6"),
              "1.25");
}
