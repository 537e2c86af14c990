// The purchase order workflow: the finalisation checks in order and the server's answer, the
// approval buttons by status and user, approve/reject/return with the buyer's notice delivered
// only after the server accepted, the board's HTML mail, the approver change and the
// compulsory notice of a change to an approved order.

#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/purchasing/tests/PedidoCompraTeste.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/system/Clock.h"

#include <QCheckBox>
#include <QDialog>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Bruno (1) buys, Ana (2) approves, Diretor (4) is the board responsible, Carla (3) and Ana are
// listed for the board's mail; all are managers the approver search offers. Product 4 is a sheet.
const QString kAPV_Fixture = QStringLiteral(R"(
INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (3, 'Gerência');
INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (3, 'Compras', 3);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES
  (1, 'Bruno', 'bruno', 'S', 3), (2, 'Ana', 'ana', 'S', 3), (3, 'Carla', 'carla', 'S', 3), (4, 'Diretor', 'diretor', 'S', 3),
  (6, 'Edu', 'edu', 'S', 3);
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Matriz', 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (100, 1, 'Vandrelux', 'Vandrelux Aços Ltda'), (40, 1, 'Aços <Norte> & Cia', 'Aços Norte Ltda');
INSERT INTO CO_Parametro (ID_Empresa, ID_Responsavel_Diretoria) VALUES (1, 4);
INSERT INTO CO_Destinatario_Aprovacao_Pedido (ID_Empresa, ID_Entidade) VALUES (1, 3), (1, 2);
INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel) VALUES
  (1, 1, 'MATERIAIS PRODUTIVOS', 'S'), (2, 1, 'TROCA', 'S'), (8, 1, 'COMPLEMENTAR DE ICMS/IPI', 'S'), (11, 1, 'BENEFICIAMENTO', 'S');
INSERT INTO CO_Status_Pedido (ID_Status_Pedido_Compra, Descricao_Status_Pedido_Compra) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Aprovação'), (3, 'Aprovado'), (4, 'Reprovado');
INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item) VALUES (1, 'Pendente'), (2, 'Liquidado');
INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional');
INSERT INTO PG_Tipo_Transporte (ID_Tipo_Transporte, Descricao_Tipo_Transporte) VALUES (1, 'Rodoviário');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto) VALUES (4, 'CHAPA 2,00');
)");

// An order of supplier 40 with one item "CHAPA 2,00", 10 UN at 5,00 (none without product).
QString apvPedido(int pedido, int tipo, int status, int criador = 1, int aprovador = 2, const char *recebido = "0", const char *produto = "4")
{
    // QString::arg fills the lowest numbered marker still left, so the five integers must follow
    // the order %1 to %5, although the VALUES list takes %4 (the creator) before %3 (the status).
    // The last call fills %6 and %7 as raw SQL text, which lets a caller pass "NULL" for the
    // product. The header total of 50 is written by hand and matches 10 x 5, so it must change
    // together with the item.
    return QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega,"
                          " ID_Resp_Incl_Pedido_Compra, ID_Status_Pedido_Compra, ID_Responsavel_Aquisicao, ID_Condicao_Pagamento,"
                          " ID_Tipo_Transporte, ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_Pedido_Compra, Valor_Total_ICMS)"
                          " VALUES (%1, 1, %2, 40, 100, %4, %3, %5, 30, 1, 1, 'Entrega <urgente>', 50, 9);"
                          "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, ID_Produto,"
                          " Codigo_Unidade, Quantidade_Pedido, Preco_Pedido, Qtde_Recebida_Pedido, ID_Centro_Custo, Data_Previsao_Entrega)"
                          " VALUES (%1, 1, 1, %7, 'UN', 10, 5, %6, 201, '2025-04-10');")
        .arg(pedido)
        .arg(tipo)
        .arg(status)
        .arg(criador)
        .arg(aprovador)
        .arg(QLatin1String(recebido), QLatin1String(produto));
}

// The "email_sender" commands as (login, subject, body), in order.
struct MailAPV {
    // The texts as the server received them, after XML decoding, so tests compare them with plain
    // characters rather than entities.
    QString para, assunto, corpo;
};

// Base of the workflow tests. The fixture and the extra SQL reach the server in the constructor,
// before a window is opened. A test that adds its orders later with session.server.exec has to do
// so before abrir().
class AprovacaoPC : public PedidoCompraTeste {
protected:
    // The user number and the displayed name are independent here: passing 2 without "Ana" leaves
    // Ana logged in under the name Bruno. That matters only to tests that read the name in a
    // notice.
    explicit AprovacaoPC(const QString &extra = {}, int usuario = 1, const char *nome = "Bruno")
        : PedidoCompraTeste(kAPV_Fixture + extra, usuario)
    {
        session.main().Nome_Entidade_Atual = QString::fromUtf8(nome);
        // The ampersand is deliberate: the board's HTML mail has to show it as &amp;.
        session.main().Nome_Empresa_Atual = QStringLiteral("Matriz & Filial");
    }

    std::vector<MailAPV> mails()
    {
        std::vector<MailAPV> r;
        for (const QString &c : session.server.commandTexts()) {
            if (!c.startsWith(QLatin1String("<email_sender>")))
                continue;
            // Parsing the command undoes its XML escaping, so an HTML body comes back with its own
            // tags and only its own entities.
            QDomDocument d;
            d.setContent(c);
            const QDomElement e = d.documentElement();
            r.push_back({e.firstChildElement("toadress_list").text(), e.firstChildElement("subject").text(),
                         e.firstChildElement("body_text").text()});
        }
        return r;
    }
    // Index of the first recorded command starting with the text (-1: none).
    qsizetype posicao(const char *inicio)
    {
        // Compare two positions only together with a check that both commands were sent: a missing
        // command gives -1, which is less than every real index and would satisfy EXPECT_LT on the
        // left side.
        const QStringList todos = session.server.commandTexts();
        for (qsizetype i = 0; i < todos.size(); ++i)
            if (todos[i].startsWith(QString::fromLatin1(inicio)))
                return i;
        return -1;
    }
};

// ---- Finalise ----

struct CasoFinalizarAPV {
    // One of the order types inserted by the fixture: 1, 2, 8 or 11. The type decides which of the
    // finalisation checks the order runs into.
    int tipo;
    const char *produto;     // of the item; "NULL": neither product nor expense
    const char *complemento; // SQL run after the order
    const char *mensagem;    // information shown; null: the CIAP question, answered No
};

// One order per case, made from the test parameter. GetParam() is static and is set before the
// fixture is built, so it can already be used in the arguments of the first base class.
class FinalizarAPV : public AprovacaoPC, public ::testing::WithParamInterface<CasoFinalizarAPV> {
protected:
    // The order is number 12 in status 1, bought by user 1, who is also logged in. The complement
    // is appended after the INSERTs because it updates the row they create.
    FinalizarAPV()
        : AprovacaoPC(apvPedido(12, GetParam().tipo, 1, 1, 2, "0", GetParam().produto) + QString::fromUtf8(GetParam().complemento))
    {
    }
};

} // namespace

TEST_P(FinalizarAPV, ChecksInOrder_TheFirstFailureStops_NoCommandGoesOut)
{
    const CasoFinalizarAPV &c = GetParam();
    auto w = abrir();
    // isVisibleTo asks whether the button would show if the window did, so the check does not
    // depend on the window being on screen.
    ASSERT_TRUE(w->btnFinalizar->isVisibleTo(w.get()));
    // A null message selects the question of the complementary order. It is answered No, because
    // Yes would let the finalisation go on.
    if (c.mensagem)
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    else
        messages.expect(Confirmation,
                        "Não foi informada a alíquota da NF Complementar, portanto este pedido só poderá ser de CIAP. Deseja Prosseguir?",
                        Answer::No);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // With no command recorded and the status still 1, the refusal must have come from the client
    // and not from the server.
    EXPECT_TRUE(comandos("finalizar_co_pedido").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
}

// Each case fails one check: type 11 is refused for its type; type 1 has an item with neither
// product nor expense account; type 2 has no exchange operation, which apvPedido leaves unset;
// type 8 has a complementary ICMS of 12 with a rate of 0, which brings up the CIAP question
// instead of a message.
INSTANTIATE_TEST_SUITE_P(
    AprovacaoPC, FinalizarAPV,
    ::testing::Values(CasoFinalizarAPV{11, "4", "", "Pedidos de Beneficiamento não podem ser finalizados!"},
                      CasoFinalizarAPV{1, "NULL", "",
                                       "É obrigatório informar a Conta de Despesa nos itens do pedido que não se referem a Produtos!"},
                      CasoFinalizarAPV{2, "4", "", "É obrigatório informar uma Operação de Troca para Pedidos de Compra de Troca!"},
                      CasoFinalizarAPV{8, "4", "UPDATE CO_Pedido SET Vlr_Tot_ICMS_Complementar = 12, NF_Complementar_ICMS_Aliquota = 0;",
                                       nullptr}));

// The counterpart of the refused cases: type 1 with a product passes the checks, and the only
// dialog left is the confirmation.
TEST_F(AprovacaoPC, Finalise_SendsTheCommand_TheOrderWaitsForApproval)
{
    session.server.exec(apvPedido(12, 1, 1));
    auto w = abrir();
    messages.expect(Confirmation, "Confirma finalização do pedido?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(comandos("finalizar_co_pedido"),
              QStringList({"<finalizar_co_pedido><id_pedido_compra>12</id_pedido_compra></finalizar_co_pedido>"}));
    // The status is checked on both sides: first in the database, then in the form's data set,
    // which shows 2 only if the form reloaded the order after the server's answer. The hidden
    // button follows from that reload.
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "2");
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Status_Pedido_Compra")->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
}

TEST_F(AprovacaoPC, Finalise_TheServersMessageIsShown_AndTheOrderReloadsInStatus1)
{
    // The order lost its items meanwhile: the button is hidden, the server refuses.
    session.server.exec(apvPedido(13, 1, 1) + QStringLiteral("DELETE FROM CO_Pedido_Item;"));
    auto w = abrir();
    EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
    // The expectations are met in the order they are chained: the question first, then the
    // server's refusal, which can come only after the command was sent.
    messages.expect(Confirmation, "Confirma finalização do pedido?", Answer::Yes)
        .expect(Information, "Pedido de Compra sem itens não pode ser finalizado!");
    // The handler is called directly because the button is hidden. This is how the test gets past
    // the client and reaches the server's own check for items.
    w->btnFinalizarClick();
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
    EXPECT_EQ(w->cdsCO_Pedido.fieldByName("ID_Status_Pedido_Compra")->asInteger(), 1);
}

// ---- Approval buttons ----

namespace {

// The order is always bought by user 1 with user 2 as approver, so usuario alone decides the role:
// 2 is the approver and 4 the board responsible. recebido is the received quantity, pasted into
// the SQL as text.
struct CasoBotoesAPV {
    int status, usuario;
    const char *recebido;
    bool aprovar, reprovar, devolver;
};

class BotoesAPV : public AprovacaoPC, public ::testing::WithParamInterface<CasoBotoesAPV> {
protected:
    // The displayed name stays Bruno whatever the user number. It does no harm here, since the
    // tests read only the state of the buttons.
    BotoesAPV() : AprovacaoPC(apvPedido(12, 1, GetParam().status, 1, 2, GetParam().recebido), GetParam().usuario) {}
};

} // namespace

TEST_P(BotoesAPV, FollowStatusApproverBoardAndReceipts)
{
    const CasoBotoesAPV &c = GetParam();
    auto w = abrir(12);
    EXPECT_EQ(w->btnAprova_Pedido->isEnabled(), c.aprovar);
    EXPECT_EQ(w->btnReprova_Pedido->isEnabled(), c.reprovar);
    EXPECT_EQ(w->btnDevolver_ao_Remetente->isEnabled(), c.devolver);
}

// No case grants behaviour 153, yet the approver's buttons are enabled: the permission is checked
// on the click and not in the button state. In the last case the approver finds everything
// disabled because the order, in status 1, has not been finalised.
INSTANTIATE_TEST_SUITE_P(AprovacaoPC, BotoesAPV,
                         ::testing::Values(CasoBotoesAPV{2, 2, "0", true, true, true},     // the approver, waiting
                                           CasoBotoesAPV{2, 4, "0", false, false, false},  // the board: not while waiting
                                           CasoBotoesAPV{3, 4, "0", false, true, true},    // the board, approved
                                           CasoBotoesAPV{3, 2, "1", false, false, false},  // received
                                           CasoBotoesAPV{1, 2, "0", false, false, false}));

// ---- Approve, reject, return ----

namespace {

// Order 12 waits for approval, bought by Bruno, with Ana logged in as its approver. Behaviour 153
// is given to user 2, without which the approval would stop at the permission message.
class AprovarAPV : public AprovacaoPC {
protected:
    AprovarAPV() : AprovacaoPC(apvPedido(12, 1, 2) + Comportamentos_Usuario({153}, 2), 2, "Ana") {}
};

} // namespace

TEST_F(AprovarAPV, CancelledNotice_NoCommandNoMail)
{
    auto w = abrir();
    messages.expect(Confirmation, "Confirma aprovação do pedido ?", Answer::Yes);
    // The notice is composed after the confirmation but before the command is sent, so cancelling
    // this window still stops the whole approval, with the order left in status 2.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnCancelar"); });
    click(w.get(), "btnAprova_Pedido");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(comandos("aprovar_co_pedido").isEmpty());
    EXPECT_TRUE(mails().empty());
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "2");
}

// Follows one approval from end to end: confirmation, notice window, command to the server, the
// notices to the people involved, and last the HTML mail to the board.
TEST_F(AprovarAPV, Sent_TheCommandThenTheNoticeThenTheBoardsHtmlMail)
{
    auto w = abrir();
    messages.expect(Confirmation, "Confirma aprovação do pedido ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Aprovação Pedido Nº 12");
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        // The approval notice shows the buyer's login here, while the notice of a changed order
        // shows the approver's name.
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "bruno");
        EXPECT_FALSE(d.richEMail_Para->isEnabled());
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Pedido de compras aprovado por Ana, referente aos itens descritos abaixo: \n\n\n"
                                 "\nCHAPA 2,00 - 10,000 UN - Vlr. Unit.: 5,00\n\n\nObservação: "));
        // The cursor must stand at the end, after "Observação: ", or the remark would be inserted
        // into the prepared text and the body compared below would differ.
        d.richObservacao_Finalizado->moveCursor(QTextCursor::End);
        d.richObservacao_Finalizado->insertPlainText(QStringLiteral("ok"));
        // The blind copy adds the sender to the recipients, which is why "ana" is the first
        // address in the list below.
        d.chek_ComCopiaOculta->setChecked(true);
        // Sets the recipient by entity number, without going through the search window. Number 6
        // is Edu, whose login "edu" becomes the second address.
        d.Vetor_E_Mail_Para = {QStringLiteral("6")};
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnAprova_Pedido");
    messages.verify();
    modals.verify();
    EXPECT_EQ(comandos("aprovar_co_pedido"),
              QStringList({"<aprovar_co_pedido><id_pedido_compra>12</id_pedido_compra><id_responsavel_aquisicao>2"
                           "</id_responsavel_aquisicao></aprovar_co_pedido>"}));
    // The order of the two commands is the rule under test: a notice sent before the approval
    // could announce something the server then refuses.
    EXPECT_LT(posicao("<aprovar_co_pedido>"), posicao("<email_sender>"));
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "3");
    EXPECT_EQ(servidor("SELECT Data_Aprovacao_Aquisicao FROM CO_Pedido").isEmpty(), false);
    const std::vector<MailAPV> m = mails();
    // ASSERT and not EXPECT, because the lines below index up to m[4]. The five are three notices
    // plus two board mails.
    ASSERT_EQ(m.size(), 5u);
    QStringList para;
    for (const MailAPV &x : m)
        para << x.para;
    // The notice to the sender (blind copy), "Para" and the buyer; then the board and Carla (Ana approves).
    EXPECT_EQ(para, QStringList({"ana", "edu", "bruno", "diretor", "carla"}));
    EXPECT_EQ(m[0].assunto, "Aprovação Pedido Nº 12");
    // The window's text has single \n breaks, while the delivered body has \r\n. The remark typed
    // in the window ends the text.
    EXPECT_EQ(m[0].corpo, QStringLiteral("Pedido de compras aprovado por Ana, referente aos itens descritos abaixo: \r\n\r\n\r\n"
                                         "\r\nCHAPA 2,00 - 10,000 UN - Vlr. Unit.: 5,00\r\n\r\n\r\nObservação: ok"));
    // The board's subject pads the order number to six digits, 12 becoming 000012, whereas the
    // notice's subject uses the plain number.
    EXPECT_EQ(m[3].assunto, "Aprovação de Pedido de Compra: 000012");
    EXPECT_TRUE(m[3].corpo.contains("<b>Pedido de Compras: 000012</b>"));
    EXPECT_TRUE(m[3].corpo.contains("Aprovado por Ana, em 10/03/2025."));
    EXPECT_TRUE(m[3].corpo.contains("Matriz &amp; Filial"));
    // The supplier's trade name holds <, > and &, so this fails if the form puts database text
    // into the HTML without escaping it.
    EXPECT_TRUE(m[3].corpo.contains("Fornecedor: Aços &lt;Norte&gt; &amp; Cia."));
    // One table row with its formats: the item as two digits, the quantity 10 with three decimals,
    // the price 5 with two, and the date 2025-04-10 as day/month/year. The row ends in \n\r, in
    // that order, and the comparison is exact.
    EXPECT_TRUE(m[3].corpo.contains("<td align=center>01</td><td align=left>CHAPA 2,00</td><td align=right>10,000</td>"
                                    "<td align=center>UN</td><td align=right>5,00</td><td align=center>10/04/2025</td></tr>\n\r"));
    EXPECT_TRUE(m[3].corpo.contains("Observação do Pedido: </b>Entrega &lt;urgente&gt;"));
    EXPECT_TRUE(m[3].corpo.contains("<b>ICMS: </b></td><td align=right><b>9,00</b>"));
    EXPECT_EQ(m[4].corpo, m[3].corpo);
    EXPECT_FALSE(w->btnAprova_Pedido->isEnabled()); // reloaded approved, kept in view
}

// When the approver is also the board responsible, the HTML mail is dropped for the whole list,
// Carla included, and not just for the approver.
TEST_F(AprovarAPV, TheBoardResponsibleApproving_SendsNoHtmlMail)
{
    // The fixture already holds a parameter row for company 1, so it is deleted before the new one
    // names Ana (2) as the board responsible.
    session.server.exec(QStringLiteral("DELETE FROM CO_Parametro; INSERT INTO CO_Parametro (ID_Empresa, ID_Responsavel_Diretoria) VALUES (1, 2);"));
    auto w = abrir();
    messages.expect(Confirmation, "Confirma aprovação do pedido ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnEnviar"); });
    click(w.get(), "btnAprova_Pedido");
    messages.verify();
    const std::vector<MailAPV> m = mails();
    ASSERT_EQ(m.size(), 1u);
    // The blind copy is not ticked and no further recipient is chosen, so the buyer's notice is
    // the single mail.
    EXPECT_EQ(m[0].para, "bruno");
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "3");
}

TEST_F(AprovacaoPC, ApproveAndReject_WithoutBehaviour153_AreRefused_ReturnOfType11Too)
{
    // Carla bought both; Bruno approves them (nobody approves his own order).
    session.server.exec(apvPedido(12, 1, 2, 3, 1) + apvPedido(13, 11, 2, 3, 1));
    auto w = abrir();
    // Approving asks first and checks the permission after the Yes, while rejecting is refused
    // without a question. The three expectations follow that order.
    messages.expect(Confirmation, "Confirma aprovação do pedido ?", Answer::Yes)
        .expect(Information, "Usuário atual não tem permissão para aprovar Pedidos de Compra!")
        .expect(Information, "Usuário atual não tem permissão para Reprovar Pedidos de Compra!");
    click(w.get(), "btnAprova_Pedido");
    click(w.get(), "btnReprova_Pedido");
    // Moves the form to the order of type 11. If this failed, the return would act on order 12,
    // whose type allows it, so the test must stop here.
    ASSERT_TRUE(w->cdsCO_Pedido.locate("ID_Pedido_Compra", vx::Value(13)));
    messages.expect(Information, "Tipo de Pedido de Compra não permite Devolução");
    click(w.get(), "btnDevolver_ao_Remetente");
    messages.verify();
    EXPECT_TRUE(comandos("_co_pedido").filter("aprovar").isEmpty());
    // A hand-written approval: refused without 153, and in another user's name with it.
    const auto aprovar = [&](const char *usuario) {
        // The server may refuse with an answer or with an exception. Both are turned into text
        // containing "mensagem_rejeicao", so one check covers either way.
        try {
            return session.main().Conexao()->executeMethod(
                QStringLiteral("Executar_SCO_COM"), QStringLiteral("<aprovar_co_pedido><id_pedido_compra>12</id_pedido_compra>"
                                                                   "<id_responsavel_aquisicao>%1</id_responsavel_aquisicao></aprovar_co_pedido>")
                                                        .arg(QLatin1String(usuario)));
        } catch (const vx::ConnectionError &e) {
            return QStringLiteral("mensagem_rejeicao: ") + QString::fromUtf8(e.what());
        }
    };
    // The sequence matters: user 1 without 153, then with 153 but in the name of user 2, and last
    // in his own name. The accepted call must come last because it moves the order to status 3.
    EXPECT_TRUE(aprovar("1").contains("mensagem_rejeicao"));
    session.server.grant({}, {153});
    EXPECT_TRUE(aprovar("2").contains("mensagem_rejeicao"));
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 12"), "2");
    EXPECT_FALSE(aprovar("1").contains("mensagem_rejeicao"));
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 12"), "3");
}

TEST_F(AprovacaoPC, Return_OneBreakAfterItsHeader_BackToTheBuyer)
{
    // Edu (6) is the buyer and user 1 the approver. Behaviour 153 is not granted: returning an
    // order does not need it.
    session.server.exec(apvPedido(12, 1, 2, 6, 1));
    // Only the displayed name changes, the login is still user 1. The notice says "devolvido por
    // Ana", so its text takes the name from the main window.
    session.main().Nome_Entidade_Atual = QStringLiteral("Ana");
    auto w = abrir();
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Devolução Pedido Nº 12");
        // After the header come three line breaks and then the item. The approval and rejection
        // texts have a fourth one, so the three headers cannot share one ending.
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(
            QStringLiteral("Pedido de compras devolvido por Ana, referente aos itens descritos abaixo: \n\n\nCHAPA 2,00")));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnDevolver_ao_Remetente");
    modals.verify();
    EXPECT_EQ(comandos("devolver_pedido_ao_remetente"),
              QStringList({"<devolver_pedido_ao_remetente><id_pedido_compra>12</id_pedido_compra></devolver_pedido_ao_remetente>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0].para, "edu");
}

TEST_F(AprovacaoPC, Reject_RefusedByTheServer_ShowsItsMessage_AndDeliversNoNotice)
{
    // Status 3 with a received quantity of 1. Behaviour 153 is granted so that the refusal comes
    // from the order's state and not from the permission.
    session.server.exec(apvPedido(16, 1, 3, 6, 1, "1") + Comportamentos_Usuario({153}));
    auto w = abrir(16);
    EXPECT_FALSE(w->btnReprova_Pedido->isEnabled()); // received
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(
            QStringLiteral("Pedido de compras reprovado por Bruno, referente aos itens descritos abaixo: \n\n\n\nCHAPA")));
        click(&d, "btnEnviar");
    });
    messages.expect(Information, "Pedido de Compra em status que não permite a reprovação!");
    // The button is disabled, so the handler is called directly. The notice window is confirmed
    // first, then the server refuses the command, and the notice already written must be
    // discarded.
    w->btnReprova_PedidoClick();
    messages.verify();
    EXPECT_EQ(comandos("reprovar_co_pedido").size(), 1);
    EXPECT_TRUE(mails().empty());
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "3");
}

// ---- Approver change ----

TEST_F(AprovacaoPC, ApproverChange_OnlyInStatus1Or2_ThePickedUserAndHisName)
{
    session.server.exec(apvPedido(12, 1, 1) + apvPedido(13, 1, 3));
    // Takes the place of the approver search under its class name. It is created before the clicks
    // that may open the search.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    auto w = abrir(13);
    click(w.get(), "btnAlterar");
    messages.expect(Information,
                    "Não pode ser alterado o Responsável pela Aquisição \rem um Pedido de Compra Aprovado, Reprovado ou Liquidado.");
    click(w.get(), "btnProcura_Outro_Responsavel");
    messages.verify();
    // Ends the edit of order 13 before its window is replaced by the one for order 12.
    click(w.get(), "btnCancelar");
    w = abrir(12);
    click(w.get(), "btnAlterar");
    QStringList recebidas;
    // The form passes its input to the search as properties and reads the choice back the same
    // way. The received group is copied to a local so it can be checked after the window has
    // closed.
    modals.expect<QDialog>("TfrmProcura_Responsavel_Aprovacao", [&](QDialog &j) {
        recebidas = Propriedades_Recebidas(j, {"ID_Grupo_Entidade"});
        j.setProperty("Responsavel_Selecionado", 6);
    });
    click(w.get(), "btnProcura_Outro_Responsavel");
    modals.verify();
    EXPECT_EQ(recebidas, QStringList({"ID_Grupo_Entidade=3"}));
    // The name appears as soon as the user is picked, but the database gets the number 6 only
    // after btnconfirmar.
    EXPECT_EQ(w->edtResponsavel_Aquisicao->text(), "Edu");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Responsavel_Aquisicao FROM CO_Pedido WHERE ID_Pedido_Compra = 12"), "6");
}

// ---- The change of an approved order ----

namespace {

// The question is phrased in the negative: Yes confirms that the mail is not wanted and aborts the
// save, No goes back to the notice window.
const QString kAPV_Abortar = QStringLiteral("Para alterar um pedido de compra Aprovado, uma notificação precisa ser enviada ao responsável "
                                            "pela aprovação.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.");

// Order 20 is already approved, bought by Bruno, who is logged in, with Ana as approver. Changing
// it obliges him to notify her.
class AlteracaoAPV : public AprovacaoPC {
protected:
    AlteracaoAPV() : AprovacaoPC(apvPedido(20, 1, 3)) {}
};

} // namespace

TEST_F(AlteracaoAPV, TypeChange_TheNoticeNamesIt_SavedThenReturnedToStatus1)
{
    auto w = abrir(20);
    click(w.get(), "btnAlterar");
    w->cdsCO_Pedido.fieldByName("ID_CO_Tipo_Pedido")->setAsInteger(2);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Alteração do Pedido de Compra já Aprovado : 20");
        // The window shows the approver's name, but the mail goes to her login, "ana".
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "Ana");
        EXPECT_FALSE(d.richObservacao_Finalizado->isEnabled());
        EXPECT_FALSE(d.btnMail_Para->isEnabled());
        // The 28 spaces line up the old and new values: "O Tipo de Pedido foi alterado de " has 33
        // characters, and 28 plus the five of "para " gives the same column.
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("O Pedido de Compra foi alterado por Bruno\nO Tipo de Pedido foi alterado de MATERIAIS PRODUTIVOS\n")
                      + QString(28, QLatin1Char(' ')) + QStringLiteral("para TROCA"));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnconfirmar");
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_CO_Tipo_Pedido FROM CO_Pedido"), "2");
    EXPECT_EQ(comandos("devolver_pedido_ao_remetente").size(), 1);
    // Here the mail goes out before the return command, the reverse of an approval, where the
    // command comes first.
    EXPECT_LT(posicao("<email_sender>"), posicao("<devolver_pedido_ao_remetente>"));
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
    const std::vector<MailAPV> m = mails();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].para, "ana");
    EXPECT_EQ(m[0].corpo, QStringLiteral("O Pedido de Compra foi alterado por Bruno\r\nO Tipo de Pedido foi alterado de MATERIAIS PRODUTIVOS\r\n")
                              + QString(28, QLatin1Char(' ')) + QStringLiteral("para TROCA"));
}

TEST_F(AlteracaoAPV, CarrierOnly_EmptyChanges_CancelYesKeepsEditing_NoAsksAgain)
{
    auto w = abrir(20);
    click(w.get(), "btnAlterar");
    // The carrier is not among the changes the notice describes, so its text is just the header
    // line. The notice is required all the same.
    w->cdsCO_Pedido.fieldByName("ID_Transportadora")->setAsInteger(9);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), QStringLiteral("O Pedido de Compra foi alterado por Bruno\n"));
        click(&d, "btnCancelar");
    });
    messages.expect(Confirmation, kAPV_Abortar, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The data set stays in Edit with the carrier still entered, which is why the second round
    // below presses btnconfirmar again without btnAlterar.
    EXPECT_EQ(w->cdsCO_Pedido.state(), vx::DataSetState::Edit);
    EXPECT_EQ(servidor("SELECT COALESCE(ID_Transportadora, 0) FROM CO_Pedido"), "0");
    EXPECT_TRUE(comandos("devolver_pedido_ao_remetente").isEmpty());
    EXPECT_TRUE(mails().empty());

    // Second round: the cancelled window leads to the question, No opens the window again, and
    // this time it is sent. The two window expectations are used up in that order.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnCancelar"); });
    messages.expect(Confirmation, kAPV_Abortar, Answer::No);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnEnviar"); });
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_Transportadora FROM CO_Pedido"), "9");
    EXPECT_EQ(servidor("SELECT ID_Status_Pedido_Compra FROM CO_Pedido"), "1");
    // One mail over both rounds, so the two cancelled windows delivered nothing.
    EXPECT_EQ(mails().size(), 1u);
}

TEST_F(AlteracaoAPV, ChangesText_OneLinePerValueInOrder_NumbersFormatted_NoteTrimmed)
{
    auto w = abrir(20);
    click(w.get(), "btnAlterar");
    auto &d = w->cdsCO_Pedido;
    // The stored note is "Entrega <urgente>". Only the surrounding blanks differ, and these do not
    // count as a change.
    d.fieldByName("CO_Pedido_Observacao")->setAsString(QStringLiteral("  Entrega <urgente>  ")); // the same once trimmed
    EXPECT_EQ(w->Texto_Alteracoes_Pedido(), "");
    // The complementary ICMS is set before the percentage, yet the text below lists the percentage
    // first: its order is fixed by the form and not by the order of editing.
    d.fieldByName("Vlr_Tot_ICMS_Complementar")->setAsFloat(1234.5);
    d.fieldByName("Perc_Despesa_Financeira")->setAsFloat(1.5);
    d.fieldByName("CO_Pedido_Observacao")->setAsString(QStringLiteral(" Sem pressa "));
    const QString q = QStringLiteral("\r\n");
    // Values that apvPedido does not set appear as 0,00, and 1234.5 becomes 1.234,50. The padding
    // again aligns the values: both number labels have 51 characters, 46 plus "para ", and the
    // note's label has 29, 24 plus "para ". Changes are separated by \r\n, with none after the
    // last.
    EXPECT_EQ(w->Texto_Alteracoes_Pedido(),
              QStringLiteral("O Percentual de Despesa Financeira foi alterado de 0,00") + q + QString(46, QLatin1Char(' ')) + "para 1,50" + q
                  + "O Valor Total de ICMS Complementar foi alterado de 0,00" + q + QString(46, QLatin1Char(' ')) + "para 1.234,50" + q
                  + "A Observação foi alterada de Entrega <urgente>" + q + QString(24, QLatin1Char(' ')) + "para Sem pressa");
    click(w.get(), "btnCancelar");
}
