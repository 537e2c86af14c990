// Loading finalisation, conclusion and advance billing: the finalisation's refusals (lots with
// by-products, duplicated by-products, a delivery without freight, pending linked deliveries,
// the by-product stock at 3 decimals, the sale's destination), the conclusion's gate checks and
// its exact command, and the advance-billing grant and revocation.

#include "client/invoicing/UfrmFA_Carregamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "tests/support/Fixtures.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 (own third party 900); carrier 4 charged by weight (type 1); order 90 of customer
// 500 (distribution 1, destination 1, valid): item 1 a sheet (lot A/100, group 10), items 2 and 3
// the by-product 9 (group 6, 1,0005 in stock). Expeditions 10 (item 1), 11 (item 2), 12 (item
// 3, not released). Loading 5, new, with the lot item.
const QString kCFinFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario'), (3, 'Bruno', 'bruno');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, ID_Pais, Codigo_Estado) VALUES (1, 900, 55, 35);
INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte) VALUES (1, 'Por Peso (Tonelada)');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES (4, 1, 'RAPIDO SUL', 1);
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Capacidade_Total_de_Carga) VALUES (2, 'Truck', 14);
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Retira'), (2, 'Entrega');
INSERT INTO FA_Parametro (ID_Empresa, Efetuar_Carregamento_por_Palm) VALUES (1, 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (8, 10), (6, 6);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (7, 8), (9, 6);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES (1, 'A', 100, 7, 900), (1, 'S', 200, 9, 900);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'S', 200, 1, 0, 1.0005);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Distribuicao, ID_Destino_Venda) VALUES (90, 1, 500, 1, 1);
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda) VALUES (1, 500, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto) VALUES (90, 1, 1, 7), (90, 2, 1, 9), (90, 3, 1, 9);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Status_Expedicao, Quantidade_Liberada, ID_Entrada_Saida) VALUES
  (10, 1, 90, 1, '2024-03-05', 'A', 100, 1, 2, 3), (11, 1, 90, 2, '2024-03-05', NULL, NULL, 1, 1, 3),
  (12, 1, 90, 3, '2024-03-05', NULL, NULL, 2, 1, 3);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Resp_Inclusao, ID_Transportadora, ID_Tipo_Caminhao,
                             ID_Tipo_Distribuicao, Calculo_por_Capac_Tot_de_Carga, Fat_Antecipado_Autorizado, Data_Inclusao) VALUES
  (5, 1, 1, 1, 4, 2, 1, 'N', 'N', '2024-01-10 10:00:00');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES (5, 1, 1, 10, 2, 'TON', 2, 1);
)");

// The text is held as UTF-8 bytes and converted with fromUtf8 wherever it is expected. When this
// question appears, every check that could refuse the finalisation has let the loading through, so
// the tests use it to mark acceptance.
const char kCFin_Confirmacao[] = "Esse Carregamento será Finalizado. Deseja prosseguir?";

// Opens the loadings window on loading 5 alone. The window is built on the session's main window,
// so each test declares the session first and the window after it; locals are destroyed in
// reverse, and the window goes before the session it uses.
std::unique_ptr<TfrmFA_Carregamento> cfinAbrir(ClientSession &s)
{
    auto w = std::make_unique<TfrmFA_Carregamento>(&s.main());
    showWindow(w.get());
    // The sentence has to be in place before Reabrir_Carregamentos, which loads the rows from it.
    // Filtering by the key leaves loading 5 as the only row, so the buttons the tests press can
    // act on nothing else.
    w->Sentenca_SQL_Atual = QStringLiteral("Select * From FA_Carregamento Where ID_Carregamento = 5");
    w->Reabrir_Carregamentos(false);
    return w;
}

// ---- Finalisation ----

TEST(CarregamentoFinalizacao, RefusalsInOrder_NothingSent)
{
    // Each case starts from a loading that would pass and changes just enough to trip one check.
    // The duplicated by-product uses expeditions 11 and 12, two order items of the same product 9,
    // with 0.5 + 0.5 = 1, which the stock covers, so only the duplication can refuse it. The
    // freight cases move the loading and the order to distribution 2 together, or the distribution
    // mismatch would apply. For the stock, 1.0005 is counted and reported as 1: 1.0004 rounds to
    // 1.000 and passes, 1.0006 rounds to 1.001 and is refused.
    struct Caso {
        const char *nome;
        const char *preparo;
        const char *mensagem; // "" reaches the confirmation
    } casos[] = {
        {"lot and by-product", "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade, Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES "
         "(5, 2, 1, 11, 1, 'KG', 1, 1);",
         "Não é possível finalizar um Carregamento que possua Lotes e Sub-Produtos. Favor separá-los em carregamentos distintos!!!"},
        {"two items of one by-product",
         "UPDATE FA_Carregamento_Item SET ID_Expedicao = 11, Quantidade_Carregada = 0.5 WHERE ID_Carregamento_Item = 1;"
         "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade, Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES "
         "(5, 2, 1, 12, 0.5, 'KG', 0.5, 1);",
         "Não é permitido finalizar um Carregamento que possui duplicidade de itens de Sub-Produto!!!"},
        {"delivery without freight",
         "UPDATE FA_Carregamento SET ID_Tipo_Distribuicao = 2; UPDATE VD_Pedido SET ID_Tipo_Distribuicao = 2;",
         "Não é possível finalizar um Carregamento de Entrega que não possua Custo de Frete por Tonelada e Alíquota de ICMS (Frete)!!!"},
        {"delivery with a total freight",
         "UPDATE FA_Carregamento SET ID_Tipo_Distribuicao = 2, Custo_Total_Frete = 150; UPDATE VD_Pedido SET ID_Tipo_Distribuicao = 2;", ""},
        {"an item of another distribution", "UPDATE VD_Pedido SET ID_Tipo_Distribuicao = 2;",
         "O Tipo de Distribuição de algum item do Carregamento não condiz com o Tipo de Distribuição selecionado na capa do Carregamento!!!"},
        {"by-product within the stock at 3 decimals",
         "UPDATE FA_Carregamento_Item SET ID_Expedicao = 11, Quantidade_Carregada = 1.0004 WHERE ID_Carregamento_Item = 1;", ""},
        {"by-product above the stock",
         "UPDATE FA_Carregamento_Item SET ID_Expedicao = 11, Quantidade_Carregada = 1.0006 WHERE ID_Carregamento_Item = 1;",
         "A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: 1"},
        {"destination not available", "DELETE FROM PG_Destino_Venda_Terceiro;",
         "Existem ítens com Destino da Venda não disponíveis para este Fornecedor. Contatar Depto. Fiscal!"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new session per case reloads the fixture, so the updates and deletions of one case
        // cannot reach the next.
        ClientSession s(kCFinFixture);
        s.server.grant({QStringLiteral("FA_Carregamento")}, {40, 41});
        // The preparation runs before the window opens, because the window works on the row it
        // loads at opening.
        s.server.exec(QString::fromUtf8(caso.preparo));
        auto w = cfinAbrir(s);
        Messages messages;
        // Accepted cases answer No to the confirmation. They prove that the checks passed and
        // still send nothing, which lets the two assertions at the end of the loop hold for
        // refused and accepted cases alike.
        if (*caso.mensagem)
            messages.expect(Information, QString::fromUtf8(caso.mensagem));
        else
            messages.expect(Confirmation, QString::fromUtf8(kCFin_Confirmacao), Answer::No);
        // The handler is called directly, so the checks are exercised without depending on whether
        // the button is shown or enabled for the prepared data.
        w->btnFinalizarClick();
        messages.verify();
        EXPECT_TRUE(s.server.commandTexts(QStringLiteral("finalizar_carregamento")).isEmpty());
        EXPECT_EQ(s.server.value(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento")), "1");
    }
}

TEST(CarregamentoFinalizacao, PendingLinkedDeliveriesListed)
{
    ClientSession s(kCFinFixture);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40, 41});
    // The canned reply stands in for the server's own answer to this command. One item element in
    // it is enough to stop the finalisation, and its values are the ones the message must show.
    s.server.reply(QStringLiteral("SFA"), QStringLiteral("verificar_pedidos_vinculados_carregamento"),
                   QStringLiteral("<verificar_pedidos_vinculados_carregamento><item><id_pedido_venda>123</id_pedido_venda>"
                                  "<id_pedido_venda_item>1</id_pedido_venda_item><data_entrega_item_pv>05/03/2024</data_entrega_item_pv>"
                                  "<quantidade_pendente>1,500</quantidade_pendente></item></verificar_pedidos_vinculados_carregamento>"));
    auto w = cfinAbrir(s);
    Messages messages;
    // The key is rebuilt from the reply with padding: order 123 becomes 000123 and item 1 becomes
    // 001, while the date and the quantity 1,500 appear as received. Lines end in a bare carriage
    // return, the last one included, so the comparison depends on it.
    messages.expect(Information, QStringLiteral("Existem entregas pendentes de pedidos vinculados aos selecionados no carregamento.\rEntregas Pendentes:\r"
                                                "Pedido-Item-Entrega: 000123-001-05/03/2024     Qtde. Pendente: 1,500\r"));
    click(w.get(), "btnFinalizar");
    messages.verify();
    // The request carries only the loading's number and goes out once. No confirmation is expected
    // in this test, which shows that the linked deliveries are examined before the user is asked
    // anything.
    EXPECT_EQ(s.server.commandTexts(QStringLiteral("verificar_pedidos_vinculados_carregamento")),
              QStringList({"<verificar_pedidos_vinculados_carregamento><id_carregamento>5</id_carregamento>"
                           "</verificar_pedidos_vinculados_carregamento>"}));
    EXPECT_TRUE(s.server.commandTexts(QStringLiteral("finalizar_carregamento")).isEmpty());
}

TEST(CarregamentoFinalizacao, ConfirmedLoadingIsFinalisedAndStaysListed)
{
    ClientSession s(kCFinFixture);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40, 41});
    auto w = cfinAbrir(s);
    Messages messages;
    messages.expect(Confirmation, QString::fromUtf8(kCFin_Confirmacao), Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // No reply is scripted for the finalisation here, so the test server carries out the command
    // and the stored status really moves from 1 to 2.
    EXPECT_EQ(s.server.value(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento")), "2");
    // The test does not reopen the list. The new status text and the hidden button therefore show
    // that the window refreshes itself after the command and keeps the finalised loading as its
    // current row.
    EXPECT_EQ(w->edtID_Status_Carregamento->text(), "Finalizado");
    EXPECT_FALSE(w->btnFinalizar->isVisibleTo(w.get()));
}

// ---- Conclusion ----

TEST(CarregamentoConclusaoGate, NeedsAGateEntryWithItsEntryDate_ThenSendsTheCommandByTheUser)
{
    // The session runs as user 3, while the fixture's loading was included by user 1. A 3 in the
    // command can then only come from the session and not from the loading's own data.
    ClientSession s(kCFinFixture, 1, 3);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40});
    // Conclusion starts from a finalised loading, status 2. Gate entry 20 is created without an
    // entry date and is not yet linked to the loading, so the missing link and the missing date
    // can be refused one after the other.
    s.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2;"
                                 "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa) VALUES (20, 1, 1);"));
    auto w = cfinAbrir(s);
    EXPECT_TRUE(w->btnConclusao->isVisibleTo(w.get())) << "lots of group 10 only";
    Messages messages;
    // The loading's ID_PT_Entrada_Saida is still empty, and this is reported as a missing plate.
    messages.expect(Information, "Para concluir o carregamento é necessário informar a placa do caminhão.");
    click(w.get(), "btnConclusao");
    messages.verify();

    // Linking the entry clears the first refusal and exposes the second one, since entry 20 has no
    // Data_Entrada. The link is a column of the loading itself, so the window must be reopened to
    // see it.
    s.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_PT_Entrada_Saida = 20;"));
    w->Reabrir_Carregamentos(false);
    messages.expect(Information, "A Data de Entrada do caminhão deve ser informada pela Portaria para que o carregamento possa ser concluído.");
    click(w.get(), "btnConclusao");
    messages.verify();
    EXPECT_TRUE(s.server.commandTexts(QStringLiteral("concluir_carregamento")).isEmpty());

    // The window is not reopened after this update, unlike after the link. The conclusion can only
    // succeed if the entry date is looked up again at the click, so a date recorded at the gate
    // while the window is open is enough.
    s.server.exec(QStringLiteral("UPDATE PT_Entrada_Saida SET Data_Entrada = '2024-01-15 08:00:00';"));
    messages.expect(Confirmation, "Esse Carregamento será concluído. Deseja prosseguir?", Answer::Yes);
    click(w.get(), "btnConclusao");
    messages.verify();
    // The exact comparison also proves that the two refused attempts sent nothing: the list holds
    // a single command, with the loading and the session's user.
    EXPECT_EQ(s.server.commandTexts(QStringLiteral("concluir_carregamento")),
              QStringList({"<concluir_carregamento><id_carregamento>5</id_carregamento><id_resp_conclusao>3</id_resp_conclusao>"
                           "</concluir_carregamento>"}));
    // The two 3s are different things: the first is the loading's new status, the second is the
    // user who concluded it.
    EXPECT_EQ(s.server.value(QStringLiteral("SELECT ID_Status_Carregamento || '|' || ID_Resp_Conclusao FROM FA_Carregamento")), "3|3");
    EXPECT_FALSE(w->btnConclusao->isVisibleTo(w.get()));
}

TEST(CarregamentoConclusaoGate, ALiquidatedDeliveryOnTheLoadingStopsTheConclusion)
{
    ClientSession s(kCFinFixture);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40});
    // The delivery row matches expedition 10 by order 90, item 1 and date 2024-03-05, and its
    // status 2 is what blocks the conclusion. If one of the three key values differed, the
    // loading's item would not find this delivery.
    s.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2;"
                                 "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"
                                 " ID_Status_PV_Item_Entrega) VALUES (90, 1, '2024-03-05', 2);"));
    auto w = cfinAbrir(s);
    Messages messages;
    // This loading has no gate entry either, yet the message about the plate does not appear. The
    // delivery status is therefore checked before the gate data.
    messages.expect(Information, "Existe PV/Item/Entrega incluído neste carregamento que impede a conclusão!");
    w->btnConclusaoClick();
    messages.verify();
}

// ---- Advance billing ----

TEST(CarregamentoFaturamentoAntecipado, Without175Refused)
{
    ClientSession s(kCFinFixture);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40});
    s.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2;"));
    auto w = cfinAbrir(s);
    Messages messages;
    // The refusal comes at the click and takes the place of the question, so a user without
    // permission 175 is never asked to confirm and no command leaves the client.
    messages.expect(Information,
                    "Você não tem permissão para Liberar Carregamento para conclusão sem conferência eletrônica / Faturamento Antecipado!");
    click(w.get(), "btn_Grupo_Faturamento_Antecipado");
    messages.verify();
    EXPECT_TRUE(s.server.commandTexts(QStringLiteral("permitir_ou_bloquear_carregamento_faturamento_antecipado")).isEmpty());
}

TEST(CarregamentoFaturamentoAntecipado, GrantOffersTheConclusion_RevokeSendsNWithoutTheUser)
{
    // User 3 is used so that the authorising user can be told apart from user 1, who included the
    // loading, both in the command and in the name shown.
    ClientSession s(kCFinFixture, 1, 3);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {40, 175});
    // A lot of group 2 with handheld loading on: the conclusion waits for the electronic check.
    s.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2; UPDATE CE_Tipo_Produto SET ID_Grupo_Produto = 2"
                                 " WHERE ID_Tipo_Produto = 8;"));
    auto w = cfinAbrir(s);
    // The gate test shows this button for a lot of group 10. Changing product type 8 to group 2 is
    // the only difference that matters here, so it is the group that holds the conclusion back.
    EXPECT_FALSE(w->btnConclusao->isVisibleTo(w.get()));
    Messages messages;
    messages.expect(Confirmation,
                    "Deseja permitir a Liberação do Carregamento para conclusão sem conferência eletrônica / Faturamento Antecipado?", Answer::Yes);
    click(w.get(), "btn_Grupo_Faturamento_Antecipado");
    messages.verify();
    // The grant alone makes the conclusion available: the lot is still of group 2 and nothing was
    // checked electronically. The window picks up the change without being reopened by the test.
    EXPECT_TRUE(w->btnConclusao->isVisibleTo(w.get()));
    // The name is the description of user 3 in CA_Entidade, so the window resolves the authorising
    // user's number to a name.
    EXPECT_EQ(w->edtResp_Autoriz_Fat_Antecipado->text(), "Bruno");

    // The same button now asks about revoking. The question follows the loading's current
    // authorisation, so granting and revoking have to alternate.
    messages.expect(Confirmation,
                    "Deseja revogar a Liberação do Carregamento para conclusão sem conferência eletrônica / Faturamento Antecipado?", Answer::Yes);
    click(w.get(), "btn_Grupo_Faturamento_Antecipado");
    messages.verify();
    // Both commands are compared in the order sent. The grant carries S and the authorising user;
    // the revocation carries N and leaves the user element out altogether instead of sending it
    // empty.
    EXPECT_EQ(s.server.commandTexts(QStringLiteral("permitir_ou_bloquear_carregamento_faturamento_antecipado")),
              QStringList({"<permitir_ou_bloquear_carregamento_faturamento_antecipado><id_carregamento>5</id_carregamento>"
                           "<fat_antecipado_autorizado>S</fat_antecipado_autorizado><id_resp_autoriz_fat_antecipado>3"
                           "</id_resp_autoriz_fat_antecipado></permitir_ou_bloquear_carregamento_faturamento_antecipado>",
                           "<permitir_ou_bloquear_carregamento_faturamento_antecipado><id_carregamento>5</id_carregamento>"
                           "<fat_antecipado_autorizado>N</fat_antecipado_autorizado></permitir_ou_bloquear_carregamento_faturamento_antecipado>"}));
    // Revoking takes the conclusion away again, which shows that the button follows the stored
    // authorisation and that an earlier grant leaves no lasting effect.
    EXPECT_FALSE(w->btnConclusao->isVisibleTo(w.get()));
    EXPECT_EQ(s.server.value(QStringLiteral("SELECT Fat_Antecipado_Autorizado FROM FA_Carregamento")), "N");
}

} // namespace
