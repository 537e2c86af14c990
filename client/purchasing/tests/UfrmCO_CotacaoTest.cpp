// Purchase quotations: the default list with its complement, a quotation opened by number, the
// insertion with the superior proposed, the guards of creator and approver, finalisation,
// approval for one supplier with its reply flags, reproval and renegotiation (the notice first,
// the command next, the mail only when the server took it), order generation and the colours.

#include "client/purchasing/UfrmCO_Cotacao.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Users 5 (Ana, superior 2) and 6 (Edu). Quotations of company 1: 1 to 5 Ana's in statuses 1
// to 5; 6 Beto's (2) not finalised, approver Ana; 7 Edu's waiting for Ana (PARAFUSO and LUVA,
// priced by BETA for both and by GAMA for PARAFUSO only); 8 Edu's approved by Ana for BETA;
// 9 Edu's with orders generated (one reproved), approver Beto; 10 Ana's in company 2.
const QString kCQ_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES
  (2, 'Beto', 'beto', NULL), (5, 'Ana', 'ana', 2), (6, 'Edu', 'edu', 5);
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva) VALUES (1, 4);
INSERT INTO CO_Status_Cotacao (ID_Status_Cotacao, Descricao_Status_Cotacao) VALUES
  (1, 'Não Finalizada'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Pedido Gerado'), (5, 'Reprovada'), (6, 'Cancelada');
INSERT INTO CO_Status_Cotacao_Item (ID_Status_Cotacao_Item, Descricao_Status_Cotacao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (77, 1, 'BETA', 'Beta Ltda'), (78, 1, 'GAMA', 'Gama Ltda');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao, Descricao_Geral_Cotacao) VALUES
  (1, 1, 5, 2, 1, 'Um'), (2, 1, 5, 2, 2, 'Dois'), (3, 1, 5, 2, 3, 'Tres'), (4, 1, 5, 2, 4, 'Quatro'), (5, 1, 5, 2, 5, 'Cinco'),
  (6, 1, 2, 5, 1, 'Seis'), (7, 1, 6, 5, 2, 'Sete'), (8, 1, 6, 5, 3, 'Oito'), (9, 1, 6, 2, 4, 'Nove'), (10, 2, 5, 2, 1, 'Dez');
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             ID_Status_Cotacao_Item) VALUES
  (1, 1, 1, 8, NULL, 5, 2), (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1), (8, 1, 1, 8, NULL, 4, 1),
  (9, 1, 1, 8, NULL, 3, 1), (9, 2, 1, NULL, 'LUVA', 1, 1);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Preco_Unitario_Cotacao, ID_Condicao_Pagamento,
                                      Cotacao_Item_Aprovado) VALUES
  (1, 1, 77, 1, NULL, 2, 'N'), (7, 1, 77, 1, 1.50, 2, 'N'), (7, 2, 77, 1, 30, 2, 'N'), (7, 1, 78, 1, 1.40, 3, 'N'),
  (7, 2, 78, 1, NULL, 3, 'N'), (8, 1, 77, 1, 2.10, 2, 'S'), (9, 1, 77, 1, 2, 2, 'S'), (9, 2, 77, 1, 9, 2, 'N');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Compra) VALUES (90, 1, 77, 1), (91, 1, 78, 4);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Cotacao, ID_Cotacao_Item) VALUES (90, 1, 9, 1), (91, 1, 9, 2);
)");

class Cotacoes : public ::testing::Test {
protected:
    explicit Cotacoes(int usuario = 5) : session(kCQ_Fixture, 1, usuario)
    {
        session.server.grant({"CO_Cotacao_Compra"});
        // The session's name is written into the creator's field and the notices, so it is set to
        // match Ana's row in CA_Entidade.
        session.main().Nome_Entidade_Atual = QStringLiteral("Ana");
        // The 250 milliseconds are there on purpose: the insertion test expects 10:15:30 without
        // them.
        vx::setFixedNow(QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30, 250)));
    }
    // The fixed time is global to the process, so it is released here to keep it from reaching the
    // tests that run afterwards.
    ~Cotacoes() override { vx::resetNow(); }

    // There are two ways to a quotation. The argument selecionada opens the window on that number
    // alone, and is needed for quotations outside the user's default list, such as 5 (reproved) or
    // 9 (another's). The argument cotacao opens the default list and moves to the row, so it works
    // for numbers that list contains. With neither, the default list is shown as it opens.
    std::unique_ptr<TfrmCO_Cotacao> abrir(int cotacao = 0, int selecionada = 0)
    {
        auto w = std::make_unique<TfrmCO_Cotacao>(&session.main());
        // The property is set before showing, because the window decides what to load when it
        // opens.
        if (selecionada > 0)
            w->setProperty("ID_Cotacao_Selecionada", selecionada);
        showWindow(w.get());
        if (cotacao > 0)
            w->cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(cotacao)));
        return w;
    }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Picks the commands whose text contains the name. The match is case sensitive and covers any
    // part of the text.
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }
    QStringList destinatarios() { return Destinatarios_dos_EMails(session.server); }

    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

// A plain TEST, since each user needs a session of his own instead of the one the fixture class
// builds for Ana.
TEST(CotacoesLista, CreatorSeesHisOneToThree_ApproverHisTwoAndThree_ANumberOpensOnlyIt)
{
    // Ana (5) gets 1, 2 and 3 as creator and 7 and 8 as approver; 6 is missing because its
    // approver does not see it before it is finalised, 4 and 5 because of their status, 10 because
    // of its company. Beto (2) approves 2 and 3 and created 6. Edu (6) created 7 and 8, and his 9
    // already has orders.
    for (const auto &[usuario, esperadas] :
         std::initializer_list<std::pair<int, QStringList>>{{5, {"1", "2", "3", "7", "8"}}, {2, {"2", "3", "6"}}, {6, {"7", "8"}}}) {
        ClientSession session(kCQ_Fixture, 1, usuario);
        session.server.grant({"CO_Cotacao_Compra"});
        TfrmCO_Cotacao w(&session.main());
        showWindow(&w);
        EXPECT_EQ(w.windowTitle(), "Cadastro de Cotação");
        QStringList ids = coluna(w.cdsCO_Cotacao, "ID_Cotacao");
        // Sorting makes the comparison independent of the order of the list. It sorts as text,
        // which suits these one-digit numbers.
        ids.sort();
        EXPECT_EQ(ids, esperadas) << "user " << usuario;
    }
    ClientSession session(kCQ_Fixture, 1, 5);
    session.server.grant({"CO_Cotacao_Compra"});
    TfrmCO_Cotacao w(&session.main());
    // Quotation 9 is neither created nor approved by Ana and has status 4, so the default list
    // would leave it out on every count; the number given replaces that selection.
    w.setProperty("ID_Cotacao_Selecionada", 9);
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsCO_Cotacao, "ID_Cotacao"), QStringList({"9"}));
    EXPECT_EQ(coluna(w.cdsPedidos_Gerados, "ID_Pedido_Compra"), QStringList({"90", "91"}));
    // The first item has no description of its own and shows the one of product 8; the second has
    // no product and shows its own text.
    EXPECT_EQ(coluna(w.cdsCotacao_Item, "Descricao_Item"), QStringList({"PARAFUSO", "LUVA"}));
    EXPECT_EQ(w.pcPadrao->tabText(w.pcPadrao->indexOf(w.tbsMapa_Concorrencia)), "Mapa de Concorrência");
}

TEST_F(Cotacoes, InsertProposesTheSuperior_AndSavesTheUsersQuotationNotFinalised)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->edtResp_Inclusao->text(), "Ana");
    // Beto is proposed because Ana's ID_Entidade_Pai is 2.
    EXPECT_EQ(w->edtResp_Aprovacao->text(), "Beto");
    EXPECT_TRUE(w->btnProcura_Outro_Responsavel->isEnabled());
    typeText(&*w, "dbedtDescricao_Geral", "Luvas de raspa");
    click(w.get(), "btnconfirmar");
    // Creator 5, approver 2, status 1, company 1 and the stopped clock's time, read from the
    // server in one text.
    EXPECT_EQ(servidor("SELECT ID_Resp_Inclusao || '|' || ID_Resp_Aprovacao_Cotacao || '|' || ID_Status_Cotacao || '|' || ID_Empresa"
                       " || '|' || Data_Inclusao_Cotacao FROM CO_Cotacao WHERE Descricao_Geral_Cotacao = 'Luvas de raspa'"),
              "5|2|1|1|2025-03-10 10:15:30");
    // The new quotation is still the current one after saving, and the choice of another approver
    // is open only during the insertion.
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("Descricao_Geral_Cotacao")->asString(), "Luvas de raspa");
    EXPECT_FALSE(w->btnProcura_Outro_Responsavel->isEnabled());
    EXPECT_FALSE(w->Solicitacao_Incluir);

    // The server keeps the status to itself.
    const vx::ApplyResult status = session.main().Conexao()->apply(
        {QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao"), 0,
         {{vx::DeltaAction::Update, {{QStringLiteral("ID_Cotacao"), vx::Value(qint64(1))}, {QStringLiteral("ID_Status_Cotacao"), vx::Value(qint64(1))}},
           {{QStringLiteral("ID_Status_Cotacao"), vx::Value(qint64(3))}}}}});
    // ASSERT rather than EXPECT, because the next line reads the first error and needs it to
    // exist.
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_EQ(status.errors[0].message, "O campo ID_Status_Cotacao da Cotação é gravado somente pelo servidor.");
}

TEST_F(Cotacoes, GuardsOfStatusAndUser_OthersButtonsDoNothing)
{
    auto w = abrir(5, 5); // her own, reproved
    // Both messages are queued before the two clicks: status 5 refuses the change, and deletion is
    // refused for anything already finalised.
    messages.expect(Information, "Cotação em Status que impede sua alteração")
        .expect(Information, "A exclusão de cotações só será permitida quando a mesma não estiver finalizada!");
    click(w.get(), "btnAlterar");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(w->cdsCO_Cotacao.state(), vx::DataSetState::Browse);

    auto alheia = abrir(9, 9); // Edu's, approved by Beto: neither creator nor approver
    // The handlers are called directly, so the guard tested is the one inside them and not the
    // state of the buttons. No message is expected: for a user who is neither creator nor approver
    // they simply return, leaving the dataset in browse, the row in place and no command sent.
    alheia->btnAlterarClick();
    alheia->btnExcluirClick();
    alheia->btnGerar_Pedido_CompraClick();
    EXPECT_EQ(alheia->cdsCO_Cotacao.state(), vx::DataSetState::Browse);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Cotacao WHERE ID_Cotacao = 9"), "1");
    EXPECT_TRUE(comandos("gerar_pedido").isEmpty());

    // The colours: an item with an approved supplier on aqua, a reproved linked order on red.
    vx::DBGridCellStyle item, item2, pedido;
    // Row 0 is PARAFUSO, whose supplier 77 is marked 'S'; row 1 is LUVA, where the mark is 'N', so
    // its background stays unset. In the orders grid row 1 is order 91, with status 4.
    alheia->gridItens->onCellStyle({.row = 0, .column = 0}, item);
    alheia->gridItens->onCellStyle({.row = 1, .column = 0}, item2);
    alheia->dbgPedido_Compra_Vinculado->onCellStyle({.row = 1, .column = 0}, pedido);
    EXPECT_EQ(item.background, QColor(0, 255, 255));
    EXPECT_FALSE(item2.background.isValid());
    EXPECT_EQ(pedido.background, QColor(Qt::red));
}

TEST_F(Cotacoes, FinaliseRefusesWithoutActiveOrUnpricedItems_ThenSendsTheCommand)
{
    // The only item of quotation 1 is cancelled and its only supplier has no price, so the two
    // refusals can be met one after the other.
    auto w = abrir(1);
    messages.expect(Information, "Impossível finalizar cotação! Não existem Itens Ativos!");
    w->btnFinalizarClick();
    messages.verify();
    // The item is activated on the server without reloading the window, yet the next attempt gets
    // past the first refusal: the check reads the server and not the loaded items.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item SET ID_Status_Cotacao_Item = 1 WHERE ID_Cotacao = 1;"));
    messages.expect(Information, "Impossível finalizar cotação! Existe itens que não foram cotados por nenhum fornecedor!");
    w->btnFinalizarClick();
    messages.verify();
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = 3 WHERE ID_Cotacao = 1;"));
    // Runs the default selection again so that the window takes up the rows changed on the server
    // before the real click.
    w->Aplicar_Selecao_Padrao();
    EXPECT_TRUE(w->btnFinalizar->isVisibleTo(w.get()));
    messages.expect(Confirmation, "Confirma a finalização da Cotação?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(comandos("finalizar_co_cotacao"), QStringList({"<finalizar_co_cotacao><id_cotacao>1</id_cotacao></finalizar_co_cotacao>"}));
    // The window shows status 2 without being reopened, so it reads the quotation again after the
    // command, and finalising is no longer offered.
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
}

TEST_F(Cotacoes, ApproveWholeQuotation_ReplyFlagsDecideTheMessage_AndTheListKeepsIt)
{
    auto w = abrir(7);
    ASSERT_TRUE(w->btnAprova_Cotacao->isEnabled());
    EXPECT_TRUE(w->btnRenegociar->isEnabled());
    // GAMA priced PARAFUSO at 1.40 but has no price for LUVA, so approving the whole quotation for
    // it is refused after the question has been answered yes.
    w->cdsFornecedores.locate(QStringLiteral("ID_Terceiro"), vx::Value(qint64(78)));
    messages.expect(Confirmation, "Deseja realmente aprovar todos os itens da cotação de GAMA ?", Answer::Yes)
        .expect(Information, "Impossível aprovar cotação. Existe itens que não foram cotados por este fornecedor!!");
    click(w.get(), "btnAprova_Cotacao");
    messages.verify();
    // Marks one item as approved for GAMA on the server. BETA, which priced both items, is now
    // refused as well: an approval of any item, for whichever supplier, blocks approving the
    // whole.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 1 AND ID_Terceiro = 78;"));
    w->cdsFornecedores.locate(QStringLiteral("ID_Terceiro"), vx::Value(qint64(77)));
    messages.expect(Confirmation, "Deseja realmente aprovar todos os itens da cotação de BETA ?", Answer::Yes)
        .expect(Information, "Impossível executar esta operação! Existe itens desta cotação já aprovados!");
    click(w.get(), "btnAprova_Cotacao");
    messages.verify();
    // Clears the marks so that the third attempt, again for BETA, meets neither obstacle.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'N' WHERE ID_Cotacao = 7;"));

    w->cdsFornecedores.locate(QStringLiteral("ID_Terceiro"), vx::Value(qint64(77)));
    messages.expect(Confirmation, "Deseja realmente aprovar todos os itens da cotação de BETA ?", Answer::Yes);
    click(w.get(), "btnAprova_Cotacao");
    messages.verify();
    // Only the last command is compared, whatever the two refused attempts may have sent before
    // it. It carries quotation 7, supplier 77, company 1 and the approver, user 5.
    EXPECT_EQ(comandos("aprovar_co_cotacao").last(),
              "<aprovar_co_cotacao><id_cotacao>7</id_cotacao><id_terceiro>77</id_terceiro><id_empresa>1</id_empresa>"
              "<id_resp_aprovacao>5</id_resp_aprovacao></aprovar_co_cotacao>");
    // The complement follows the closing parenthesis, outside the group.
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains(QStringLiteral("in (2, 3))) or ID_Cotacao = 7")));
    EXPECT_TRUE(w->Sentenca_SQL_Atual.endsWith(QStringLiteral(" or ID_Cotacao = 7")));
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Cotacao")->asInteger(), 7);
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 3);
    // Approval moves the quotation from status 2 to 3, which opens the generation of orders and
    // closes a second approval.
    EXPECT_TRUE(w->btnGerar_Pedido_Compra->isEnabled());
    EXPECT_FALSE(w->btnAprova_Cotacao->isEnabled());
}

TEST_F(Cotacoes, ReproveWritesTheNoticeFirst_CancelledNothingSent_ThenCommandAndMail)
{
    auto w = abrir(7);
    // First round: yes to the question, then the notice is cancelled. The three checks after it
    // show that no command was sent, no mail went out and the quotation is still in status 2.
    messages.expect(Confirmation, "Deseja Reprovar a Cotação ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Reprovação Cotação Nº 7");
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        // The notice is addressed to Edu, the creator of quotation 7, and its body lists the items
        // one to a line, the product's description for the first and the item's own for the
        // second.
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "edu");
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  "Cotação de compras reprovada por Ana, referente aos itens descritos abaixo: \n\nPARAFUSO\nLUVA\n\nObservação: ");
        click(&d, "btnCancelar");
    });
    click(w.get(), "btnReprova_Cotacao");
    modals.verify();
    EXPECT_TRUE(comandos("reprovar_co_cotacao").isEmpty());
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 7"), "2");

    // Renegotiation: no question, an empty body; the quotation goes back to its creator.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Renegociar Cotação Nº 7");
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), "");
        // The body starts empty for a renegotiation, so the approver's text is typed here before
        // sending.
        d.richObservacao_Finalizado->setPlainText(QStringLiteral("Negociar o frete"));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnRenegociar");
    modals.verify();
    EXPECT_EQ(comandos("renegociar_co_cotacao"), QStringList({"<renegociar_co_cotacao><id_cotacao>7</id_cotacao></renegociar_co_cotacao>"}));
    EXPECT_EQ(destinatarios(), QStringList({"edu"}));
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Cotacao")->asInteger(), 7); // kept in the list by the complement
    // Back in status 1 the quotation is open again to its creator, and Ana as approver can no
    // longer renegotiate it.
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 1);
    EXPECT_FALSE(w->btnRenegociar->isEnabled());

    // Returns the quotation to status 2 on the server and reloads, since reproval needs one
    // awaiting approval.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 2 WHERE ID_Cotacao = 7;"));
    w->Aplicar_Selecao_Padrao();
    messages.expect(Confirmation, "Deseja Reprovar a Cotação ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnEnviar"); });
    click(w.get(), "btnReprova_Cotacao");
    EXPECT_EQ(comandos("reprovar_co_cotacao"),
              QStringList({"<reprovar_co_cotacao><id_cotacao>7</id_cotacao><id_resp_reprovacao>5</id_resp_reprovacao></reprovar_co_cotacao>"}));
    // Two mails in all, one for the renegotiation and one for this reproval; the cancelled notice
    // added none.
    EXPECT_EQ(destinatarios(), QStringList({"edu", "edu"}));
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 5);
}

TEST_F(Cotacoes, GenerateSendsTheLiteralText_ListsTheNewOrder_AndARefusalIsShown)
{
    // Quotation 8 was approved by Ana, with BETA marked 'S' on its only item, so it is ready for
    // an order.
    auto w = abrir(8);
    ASSERT_TRUE(w->btnGerar_Pedido_Compra->isEnabled());
    messages.expect(Confirmation, "Confirma a geração do Pedido de Compra?", Answer::Yes)
        .expect(Information, "Geração concluída com sucesso!");
    click(w.get(), "btnGerar_Pedido_Compra");
    messages.verify();
    // The comparison is literal, including the blank between the two elements. The person sent is
    // 6, the quotation's creator, although it is Ana who clicks.
    EXPECT_EQ(comandos("gerar_pedido_de_compra_material_improdutivo"),
              QStringList({"<gerar_pedido_de_compra_material_improdutivo><id_cotacao>8</id_cotacao> <id_resp_incl_pedido_compra>6"
                           "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>"}));
    // Leaving out 90 and 91 isolates the order just generated. Its supplier is 77 and its creator
    // 6, as in the command. The acquisition is assigned to 5, not to the 4 that CO_Parametro holds
    // in ID_Resp_Compra_Improdutiva.
    EXPECT_EQ(servidor("SELECT ID_CO_Tipo_Pedido || '|' || ID_Terceiro || '|' || ID_Resp_Incl_Pedido_Compra || '|' || ID_Responsavel_Aquisicao"
                       " || '|' || ID_Origem_Compra FROM CO_Pedido"
                       " WHERE ID_Pedido_Compra NOT IN (90, 91)"),
              "5|77|6|5|1");
    EXPECT_EQ(coluna(w->cdsPedidos_Gerados, "Nome_Fantasia"), QStringList({"BETA"}));
    // The quotation stays current after the reload and its new order is listed, but generation is
    // closed so that it cannot be ordered twice from here.
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Cotacao")->asInteger(), 8);
    EXPECT_FALSE(w->btnGerar_Pedido_Compra->isEnabled());

    // Generating again (the server now holds status 4) shows the server's refusal.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 3 WHERE ID_Cotacao = 3;"
                                       "UPDATE CO_Cotacao SET ID_Resp_Aprovacao_Cotacao = 5 WHERE ID_Cotacao = 3;"));
    // Quotation 3 has no items in the fixture, so there is no approved supplier to order from. The
    // question is still asked and the refusal comes after the yes.
    w->cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(3)));
    messages.expect(Confirmation, "Confirma a geração do Pedido de Compra?", Answer::Yes)
        .expect(Information, "Cotação sem fornecedor aprovado!");
    click(w.get(), "btnGerar_Pedido_Compra");
    messages.verify();
}

TEST_F(Cotacoes, WindowsOfOtherPartsReceiveTheirInputs)
{
    auto w = abrir(7);
    // Registers a substitute under the class name the register asks for, so this test needs only
    // the contract between the two windows: the properties passed in and those handed back.
    JanelaSubstituta aprovacao(QStringLiteral("TfrmCO_Cotacao_Aprovacao_Por_Item"));
    QStringList recebidas;
    // The handler keeps what the window received and then answers as the real one would, by
    // setting Cotacao_Finalizada and accepting. The values are stored outside it to be compared
    // after the click.
    modals.expect<QDialog>("TfrmCO_Cotacao_Aprovacao_Por_Item", [&](QDialog &j) {
        recebidas = Propriedades_Recebidas(j, {"ID_Cotacao", "ID_Cotacao_Item", "ID_Comprador", "ID_Responsavel_Aprovacao"});
        j.setProperty("Cotacao_Finalizada", true);
        j.accept();
    });
    // The substitute changes nothing on the server, so the status it would leave is written
    // beforehand; by the time the click returns the register has already read the quotation again.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 3 WHERE ID_Cotacao = 7;"));
    click(w.get(), "btnAprovar_Cotacao_Item");
    modals.verify();
    // Item 1 is the current item, 6 the creator and 5 the approver of quotation 7.
    EXPECT_EQ(recebidas, QStringList({"ID_Cotacao=7", "ID_Cotacao_Item=1", "ID_Comprador=6", "ID_Responsavel_Aprovacao=5"}));
    EXPECT_TRUE(w->Complemento_Sentenca_SQL_Depois_de_Modificacoes.endsWith(QStringLiteral(" or ID_Cotacao = 7")));
    EXPECT_TRUE(w->btnGerar_Pedido_Compra->isEnabled());
    EXPECT_FALSE(w->btnAprovar_Cotacao_Item->isEnabled());

    JanelaSubstituta fornecedor(QStringLiteral("TfrmCO_Cotacao_Item_Fornecedor"));
    auto propria = abrir(1);
    // DELTA is added while the window is already open, and is not among the suppliers of quotation
    // 1.
    session.server.exec(QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (79, 1, 'DELTA', 'Delta SA');"));
    modals.expect<QDialog>("TfrmCO_Cotacao_Item_Fornecedor", [](QDialog &j) {
        // Faz_Inclusao tells the register to go ahead with the supplier in ID_Terceiro; the
        // register itself sends the command, and its list then shows DELTA beside BETA.
        j.setProperty("Faz_Inclusao", true);
        j.setProperty("ID_Terceiro", 79);
        j.accept();
    });
    click(propria.get(), "btnNovo_Fornecedor");
    modals.verify();
    EXPECT_EQ(comandos("inserir_cotacao_item_terceiro"),
              QStringList({"<inserir_cotacao_item_terceiro><id_cotacao>1</id_cotacao><id_terceiro>79</id_terceiro><id_empresa>1</id_empresa>"
                           "</inserir_cotacao_item_terceiro>"}));
    EXPECT_EQ(coluna(propria->cdsFornecedores, "Nome_Fantasia"), QStringList({"BETA", "DELTA"}));
    // The item of quotation 1 is still cancelled here, because the changes made in the
    // finalisation test belong to that test's own server.
    messages.expect(Information, "Impossível atribuir requisições a um item cancelado!");
    click(propria.get(), "btnAtribuir_Requisicao");
    messages.verify();
}
