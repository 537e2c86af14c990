// Loading items: the allowed net quantity (released × 1,1), the gross quantity's checks, the
// expedition pick's refusals in order, the lengths made by the server after a new item, a
// finalised loading sent back to new, the item cancellation (a refused one changes nothing) and
// the deletion of an item with lengths.

#include "client/dispatch/UfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos.h"
#include "client/invoicing/UfrmFA_Carregamento_Item.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DataControls.h"
#include "tests/support/Fixtures.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1, users 1 and 3. Order 90 (distribution 1) of customer 500: item 1 a sheet (lot
// A/100, located), item 2 a by-product, item 3 whose delivery is liquidated. Expeditions:
// 10 released 10 t of item 1 (lengths 6000 x 10 pending on the order), 11 of item 2, 12 of item
// 3, 13 on loading 6's active item, 14 only on its cancelled one, 15 of distribution 2 without
// order. Loadings 5 (new, empty) and 6 (finalised).
const QString kCItemFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario'), (3, 'Bruno', 'bruno');
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Entrega'), (2, 'Retira');
INSERT INTO PR_Parametro (ID_Empresa, Travar_Proc_Lote_Nao_Localizado) VALUES (1, 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (8, 10, 1), (6, 6, 9);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Codigo_Unidade) VALUES (7, 8, 'TON'), (9, 6, 'KG');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 100, 7, 'CHAPA 2,00 X 1200');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote, ID_Localizacao) VALUES
  (1, 'A', 100, 6, 0, 10, 1);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Distribuicao) VALUES (90, 1, 500, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Unidade_PV) VALUES
  (90, 1, 1, 7, 'TON'), (90, 2, 1, 9, 'KG'), (90, 3, 1, 7, 'TON');
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (90, 1, '2024-03-05', 20, 0, 1), (90, 2, '2024-03-05', 5, 0, 1), (90, 3, '2024-03-05', 5, 5, 2);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
                                        Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr) VALUES
  (90, 1, '2024-03-05', 1, 6000, 10, 'PC', 0);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          ID_Tipo_Distribuicao) VALUES
  (10, 1, 90, 1, '2024-03-05', 'A', 100, 6, 0, 1, 10, 10.1, NULL), (11, 1, 90, 2, '2024-03-05', NULL, NULL, 6, 0, 1, 2, 2, NULL),
  (12, 1, 90, 3, '2024-03-05', NULL, NULL, 6, 0, 1, 1, 1, NULL), (13, 1, 90, 2, '2024-03-05', NULL, NULL, 6, 0, 1, 1, 1, NULL),
  (14, 1, 90, 2, '2024-03-05', NULL, NULL, 6, 0, 1, 1, 1.2, NULL), (15, 1, NULL, NULL, NULL, NULL, NULL, 6, 0, 1, 1, 1, 2);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Tipo_Distribuicao) VALUES (5, 1, 1, 1), (6, 1, 2, 1);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (6, 1, 1, 13, 1, 'KG', 1, 1), (6, 2, 1, 14, 1, 'KG', 1, 2);
)");

// Gives the tests an item window over a session loaded with this fixture. The session, the
// expected messages and the servidor query helper come from RegistroTeste. Permission 43 is
// granted in the constructor, before a window can be opened. Tests that need another user build
// their own session instead.
class CarregamentoItem : public RegistroTeste {
protected:
    CarregamentoItem() : RegistroTeste(kCItemFixture) { session.server.grant({QStringLiteral("FA_Carregamento")}, {43}); }

    // Opens the item window on a loading, and on one of its items when a number is given. The
    // default 0 is used with loading 5, which starts without items. The returned window must not
    // outlive the fixture's session.
    std::unique_ptr<TfrmFA_Carregamento_Item> abrirEm(int carregamento, int item = 0)
    {
        auto w = std::make_unique<TfrmFA_Carregamento_Item>(&session.main());
        // The loading and item are handed over before the window is shown, because it loads its
        // data from them. They are set by name, and Qt accepts an unknown name silently as a
        // dynamic property, so a misspelling here would not stop the test at this point.
        w->setProperty("FID_Carregamento", carregamento);
        w->setProperty("FID_Carregamento_Item", item);
        w->setProperty("FPlaca", QStringLiteral("CKX4215"));
        showWindow(w.get());
        return w;
    }

    // Picks the expedition in the pending-expeditions window (0: closes it without a choice).
    static void escolherExpedicao(TfrmFA_Carregamento_Item &w, int expedicao, const char *liberada = "10", const char *bruta = "10.1")
    {
        // The expected windows are registered before the click, since a modal window holds the
        // click until it closes and could not be answered afterwards.
        Modals modals;
        modals.expect<TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos>(
            "TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos", [=](TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos &p) {
                // The item window must configure the pending list before opening it: one row at a
                // time, and without items that are already on a loading.
                EXPECT_FALSE(p.Habilitar_Selecao_de_Multiplas_Linhas);
                EXPECT_TRUE(p.property("Nao_Listar_Itens_em_Carregamento").toBool());
                // The choice travels through these fields and not through the dialog's result: the
                // window is closed with reject and the pick still counts. The values are written
                // as given, without being looked up, so the quantities passed by the test should
                // agree with the fixture's expedition.
                p.ID_Expedicao_Selecionada = expedicao;
                // Only expedition 10 has a lot, A/100. The others are by-products or have no lot
                // in the fixture, and an empty series with lot 0 tells the item window that there
                // is none.
                p.Serie_Lote_Selecionado = expedicao == 10 ? QStringLiteral("A") : QString();
                p.ID_Lote_Selecionado = expedicao == 10 ? 100 : 0;
                // The parsed result is dereferenced without a test, so the text must be a valid
                // number with a point as decimal separator, such as 10.1.
                p.Quantidade_Liberada_Selecionada = *vx::Decimal::tryParse(QString::fromLatin1(liberada));
                p.Quantidade_Bruta_Liberada_Selecionada = *vx::Decimal::tryParse(QString::fromLatin1(bruta));
                p.reject();
            });
        // The expedition search also opens during a pick and is dismissed without a choice, so
        // what the item window receives comes from the pending list alone.
        modals.expect<QDialog>("TfrmProcura_PR_Ordem_Expedicao", [](QDialog &d) { d.reject(); });
        click(&w, "btnProcura_PR_Expedicao");
        modals.verify();
    }

    // Writes a quantity straight into the data set, so no edit control gains or loses focus and
    // the exit checks do not run by themselves. Tests call the Exit methods when they want them.
    // An empty text clears the field to null, which is not the same as 0: a null gross quantity is
    // later filled from the net one. The item must already be in insertion or edition.
    static void quantidade(TfrmFA_Carregamento_Item &w, const char *campo, const char *valor)
    {
        vx::Field *f = w.cdsFA_Carregamento_Item.fieldByName(QString::fromLatin1(campo));
        if (*valor)
            f->setAsDecimal(*vx::Decimal::tryParse(QString::fromLatin1(valor)));
        else
            f->clear();
    }
};

// ---- Quantities ----

TEST_F(CarregamentoItem, NetUpToReleasedTimes1_1_AboveRefusedOnLeavingAndOnConfirm_ThenLengthsAsked)
{
    auto w = abrirEm(5);
    click(w.get(), "btnIncluir");
    escolherExpedicao(*w, 10);
    // The limit comes from the released quantity handed over by the pick: 10 × 1.1 = 11.
    EXPECT_EQ(w->Quantidade_Carregada_Permitida.toString(), "11");
    EXPECT_EQ(w->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString().trimmed(), "TON");
    // 11.001 is one thousandth over the limit. The same message is expected twice, since leaving
    // the field and confirming each make the check; without the second one, a value set without
    // leaving the field would get through.
    quantidade(*w, "Quantidade_Carregada", "11.001");
    messages.expect(Information, "Quantidade muito maior que a quantidade permitida.");
    EXPECT_FALSE(w->Quantidade_CarregadaExit());
    messages.expect(Information, "Quantidade muito maior que a quantidade permitida.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refused confirmation must stop before anything is stored, as the lengths are requested
    // from the server only for an item that exists.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Carregamento = 5"), "0");

    // Exactly 11 is accepted, so the limit itself is allowed. The gross 11.2 is raised as well,
    // because the 10.1 of the expedition would be below the new net quantity and would be refused.
    quantidade(*w, "Quantidade_Carregada", "11");
    quantidade(*w, "Quantidade_Bruta_Carregada", "11.2");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Loading 5 was empty, so the new item receives number 1. The expedition and the unit come
    // from the pick, and the item starts at status 1, the active one.
    EXPECT_EQ(servidor("SELECT ID_Carregamento_Item || '|' || ID_Expedicao || '|' || Codigo_Unidade || '|' || ID_Status_Carregamento_Item"
                       " FROM FA_Carregamento_Item WHERE ID_Carregamento = 5"),
              "1|10|TON|1");
    // The lengths are made by the server from the item just stored, so the command has to follow
    // the insertion and carries the item's number along with its expedition.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("inserir_fa_carregamento_item_compr")),
              QStringList({"<inserir_fa_carregamento_item_compr><id_empresa>1</id_empresa><id_carregamento>5</id_carregamento>"
                           "<id_carregamento_item>1</id_carregamento_item><id_expedicao>10</id_expedicao></inserir_fa_carregamento_item_compr>"}));
    // The order has 10 pieces of length 6000 with none attended, all for the delivery of
    // expedition 10. That gives one row of 10 pieces, and the window shows it without being
    // reopened.
    EXPECT_EQ(w->cdsFA_Carregamento_Item_Compr.recordCount(), 1) << "the order's pending length";
    EXPECT_EQ(w->edtTot_Pecas->text(), "10");
    EXPECT_EQ(w->ID_Responsavel_Atualizacao, 1);
    EXPECT_TRUE(w->Data_Atualizacao.isValid());
    // Loading 5 is at status 1, so there is nothing to send back. A finalised loading takes the
    // other path, tested further down.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("update_status_fa_carregamento")).isEmpty()) << "a new loading stays new";
}

TEST_F(CarregamentoItem, GrossBelowNetRefused_EmptyGrossTakesTheNet_WithoutPickNothingPasses)
{
    auto w = abrirEm(5);
    click(w.get(), "btnIncluir");
    // No expedition has been picked, so no quantity is permitted yet and even 1 is refused as too
    // large. This is what keeps an item without an expedition from being confirmed.
    quantidade(*w, "Quantidade_Carregada", "1");
    messages.expect(Information, "Quantidade muito maior que a quantidade permitida.");
    click(w.get(), "btnconfirmar");
    messages.verify();

    quantidade(*w, "Quantidade_Carregada", "0"); // leaving the field again would repeat the refusal
    escolherExpedicao(*w, 10);
    // The pick has replaced the typed 0 with the released 10; otherwise a gross of 9 would not be
    // below the net quantity and nothing would be refused.
    quantidade(*w, "Quantidade_Bruta_Carregada", "9");
    messages.expect(Information, "Quantidade carregada não pode ser maior que a qtde. bruta carregada.");
    EXPECT_FALSE(w->Quantidade_Bruta_CarregadaExit());
    // As with the net limit, confirming repeats the check made on leaving the field, so the item
    // cannot be stored by going straight to the button.
    messages.expect(Information, "Quantidade carregada não pode ser maior que a qtde. bruta carregada.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Carregamento = 5"), "0");

    // Leaving the net quantity fills an empty gross with the net value. The result is 10 and not
    // the expedition's released gross of 10.1, so the net field is the source.
    quantidade(*w, "Quantidade_Bruta_Carregada", "");
    EXPECT_TRUE(w->Quantidade_CarregadaExit());
    EXPECT_EQ(w->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Quantidade_Bruta_Carregada"))->asDecimal().toString(), "10");
}

// ---- The expedition pick ----

TEST_F(CarregamentoItem, PickChecksInOrder_OnlyCancelledItemsAccepted)
{
    // The cases share one insertion, and the accepted pick comes last because the expedition field
    // must still be empty after each refusal. Expedition 15 is of distribution 2 against the
    // loading's 1; 12 belongs to order item 3, whose delivery has status 2; 13 is on loading 6
    // with an active item. Expedition 14 is on loading 6 too, but its item there has status 2,
    // cancelled, and no longer holds the expedition.
    struct Caso {
        int expedicao;
        const char *mensagem; // "" accepted
    } casos[] = {
        {15, "O Tipo de Distribuição do Lote selecionado não condiz com o Tipo de Distribuição do Carregamento!"},
        {12, "PV/Item/Entrega em status que impede a inclusão deste item de carregamento!"},
        {13, "Ordem de Expedição já pertencente a outro Carregamento. Favor verificar!"},
        {14, ""},
    };
    auto w = abrirEm(5);
    click(w.get(), "btnIncluir");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.expedicao);
        if (*caso.mensagem)
            messages.expect(Information, QString::fromUtf8(caso.mensagem));
        // The quantities 1 and 1.2 are those of expedition 14, the only case that goes on to be
        // stored.
        escolherExpedicao(*w, caso.expedicao, "1", "1.2");
        messages.verify();
        // A refused pick must leave no expedition behind, or confirming afterwards could store an
        // item that the checks had turned down.
        EXPECT_EQ(w->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("ID_Expedicao"))->asString(), *caso.mensagem ? "" : "14");
    }
    EXPECT_EQ(w->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Codigo_Unidade"))->asString().trimmed(), "KG") << "the order item's unit";
    // No quantity was typed, so the confirmation passes on the net and gross quantities that the
    // pick brought in.
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Expedicao FROM FA_Carregamento_Item WHERE ID_Carregamento = 5"), "14");
    // Three picks were refused before this one, yet the lengths were requested once: the request
    // belongs to the stored item and not to the pick.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("inserir_fa_carregamento_item_compr")).size(), 1);
}

TEST_F(CarregamentoItem, UnlocatedLotRefusedWhereTheCompanyAsksForLocation)
{
    // Two conditions meet here: the fixture's company 1 has Travar_Proc_Lote_Nao_Localizado set to
    // S, and this update removes the location of lot A/100. The other tests pick the same lot
    // successfully because its balance row has location 1.
    session.server.exec(QStringLiteral("UPDATE CE_Lote_Saldo SET ID_Localizacao = NULL;"));
    auto w = abrirEm(5);
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Impossível efetuar esta operação! Lote selecionado não está localizado!");
    escolherExpedicao(*w, 10);
    messages.verify();
    EXPECT_TRUE(w->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("ID_Expedicao"))->isNull());
}

// ---- A finalised loading ----

TEST_F(CarregamentoItem, ItemAddedToAFinalisedLoadingSendsItBackToNew)
{
    // Only the status differs from the earlier insertions: at 2 the loading still accepts a new
    // item, but the finalisation no longer covers what it contains and has to be repeated.
    session.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2 WHERE ID_Carregamento = 5;"));
    auto w = abrirEm(5);
    click(w.get(), "btnIncluir");
    escolherExpedicao(*w, 14, "1", "1.2");
    // The warning only informs and offers no way back; it appears on confirming, not when the
    // insertion begins.
    messages.expect(Information, "O Carregamento voltará para o Status de Não Finalizado e precisará ser finalizado novamente!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The client asks for the status change in a command of its own, and the query that follows
    // proves that the server applied it.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("update_status_fa_carregamento")),
              QStringList({"<update_status_fa_carregamento><id_carregamento>5</id_carregamento><id_status_carregamento>1"
                           "</id_status_carregamento></update_status_fa_carregamento>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 5"), "1");
}

TEST_F(CarregamentoItem, InsertRefusedOnAConcludedLoading_AlterAndDeleteOnlyWhenNew)
{
    // At status 3 all three operations are refused. Insertion has the wider rule: the test above
    // adds an item at status 2, while altering and deleting need the loading to be new.
    session.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 3 WHERE ID_Carregamento = 6;"));
    auto w = abrirEm(6, 1);
    messages.expect(Information, "Inclusão não permitida!");
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Alteração não permitida!");
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Exclusão não permitida!");
    click(w.get(), "btnExcluir");
    messages.verify();
    // The refusals come before the data set enters insertion or edition, so the window is left
    // browsing item 1 as it was opened.
    EXPECT_FALSE(w->cdsFA_Carregamento_Item.isEditing());
}

// ---- Cancellation ----

TEST_F(CarregamentoItem, RefusedCancellationChangesNothing_AcceptedOneSendsTheLoadingBackToNew)
{
    auto w = abrirEm(6, 1);
    EXPECT_TRUE(w->btnCancelar_Carregamento_Item->isVisibleTo(w.get()));
    // The server can turn a cancellation down by answering with a rejection text. The reply is
    // scripted, so the item in the database is not touched by this test.
    session.server.reply(QStringLiteral("SFA"), QStringLiteral("cancelar_fa_carregamento_item"),
                         QStringLiteral("<cancelar_fa_carregamento_item><mensagem_rejeicao>Item em conferência.</mensagem_rejeicao>"
                                        "</cancelar_fa_carregamento_item>"));
    // The order matters: confirmation, then the reason, and only then the command. The rejection
    // text returned by the server is shown to the user as it came.
    messages.expect(Confirmation, "Confirma o cancelamento do Carregamento?", Answer::Yes);
    messages.expectInput("Informe o motivo :", QStringLiteral("Avaria"));
    messages.expect(Information, "Item em conferência.");
    click(w.get(), "btnCancelar_Carregamento_Item");
    messages.verify();
    // A rejected cancellation must not be taken as done. If the flag were set or the status
    // command sent, loading 6 would leave status 2 with its item still active.
    EXPECT_FALSE(w->Item_Cancelado);
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("update_status_fa_carregamento")).isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 6"), "2");
}

TEST(CarregamentoItemCancelamento, AcceptedCancellationByTheSessionUserSendsTheLoadingBackToNew)
{
    // This test builds its own session as user 3, because the fixture class works as user 1 and
    // the responsible user stored with the cancellation could not be told apart from a default.
    ClientSession s(kCItemFixture, 1, 3);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {43});
    TfrmFA_Carregamento_Item w(&s.main());
    w.setProperty("FID_Carregamento", 6);
    w.setProperty("FID_Carregamento_Item", 1);
    showWindow(&w);
    Messages messages;
    messages.expect(Confirmation, "Confirma o cancelamento do Carregamento?", Answer::Yes);
    // A reason made only of spaces counts as empty. The attempt ends there, with no command sent,
    // and the user has to start again from the confirmation.
    messages.expectInput("Informe o motivo :", QStringLiteral("   "));
    messages.expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(&w, "btnCancelar_Carregamento_Item");
    messages.verify();
    EXPECT_TRUE(s.server.commandTexts(QStringLiteral("cancelar_fa_carregamento_item")).isEmpty());

    messages.expect(Confirmation, "Confirma o cancelamento do Carregamento?", Answer::Yes);
    // The spaces around the reason are removed before it is stored: " Avaria " becomes "Avaria",
    // both in the item and in the window with the cancellation data.
    messages.expectInput("Informe o motivo :", QStringLiteral(" Avaria "));
    messages.expect(Information, "O Carregamento voltará para o Status de Não Finalizado e precisará ser finalizado novamente!");
    click(&w, "btnCancelar_Carregamento_Item");
    messages.verify();
    EXPECT_TRUE(w.Item_Cancelado);
    // The three values are the item's status 2, cancelled, the trimmed reason and the session's
    // user 3.
    EXPECT_EQ(s.server.value(QStringLiteral("SELECT ID_Status_Carregamento_Item || '|' || Motivo_Cancelamento || '|' || ID_Resp_Cancelamento"
                                            " FROM FA_Carregamento_Item WHERE ID_Carregamento = 6 AND ID_Carregamento_Item = 1")),
              "2|Avaria|3");
    // Loading 6 was finalised, so losing an item sends it back to status 1, just as adding one
    // does.
    EXPECT_EQ(s.server.value(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 6")), "1");
    // A cancelled item cannot be cancelled again. The button gives way to the one that shows the
    // cancellation data, and both change without the window being reopened.
    EXPECT_FALSE(w.btnCancelar_Carregamento_Item->isVisibleTo(&w));
    EXPECT_TRUE(w.btnDados_Cancelamento->isEnabled());
    Modals modals;
    // The cancellation window is identified by the loading's number, not the item's, and shows the
    // stored reason.
    modals.expect<TfrmMotivo_de_Cancelamento>("TfrmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &m) {
        EXPECT_EQ(m.Identificador_Processo, "Carregamento: 6");
        EXPECT_EQ(m.Motivo_Cancelamento, "Avaria");
        m.reject();
    });
    click(&w, "btnDados_Cancelamento");
    modals.verify();
}

// ---- Deleting an item with lengths ----

TEST_F(CarregamentoItem, DeletingAnItemWithLengths_NoKeepsBoth_YesDeletesBoth)
{
    // Loading 6 is put back to status 1 because deletion is refused in the other statuses, and
    // item 1 gets two lengths so that the question about them appears.
    session.server.exec(QStringLiteral(
        "UPDATE FA_Carregamento SET ID_Status_Carregamento = 1 WHERE ID_Carregamento = 6;"
        "INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, Compr_Carregamento_Item, Quantidade_Carregada,"
        " Codigo_Unidade) VALUES (6, 1, 1, 6000, 4, 'PC'), (6, 1, 1, 3000, 2.6, 'PC');"));
    auto w = abrirEm(6, 1);
    // The sum is 4 + 2.6 = 6.6 pieces and the total shows 6: the fraction is dropped, since
    // rounding would give 7.
    EXPECT_EQ(w->edtTot_Pecas->text(), "6");
    const QString pergunta = QStringLiteral("Antes de Excluir o Item de Carregamento é necessário excluir os Comprimentos.\rDeseja excluir os Comprimentos?");
    // Answering No ends the whole deletion and not just that of the lengths. The item cannot go
    // while its lengths remain, so both tables keep their rows; the count of 2 items includes the
    // cancelled item 2.
    messages.expect(ConfirmationCancel, pergunta, Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item_Compr"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Carregamento = 6"), "2");

    // Yes leads to a second question, the usual one for deleting a record. The lengths go first
    // and the item after them.
    messages.expect(ConfirmationCancel, pergunta, Answer::Yes);
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item_Compr"), "0");
    // The remaining row is item 2, the cancelled one; only the item shown in the window is
    // deleted.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Carregamento = 6"), "1");
    EXPECT_EQ(w->ID_Responsavel_Atualizacao, 1);
}

// ---- Lengths typed in the grid ----

TEST_F(CarregamentoItem, LengthsEdit_OnlyCodeAndQuantityReachTheServer)
{
    // Loading 6 stays at status 2 here. Its lengths can still be edited, although altering the
    // item itself requires a new loading.
    session.server.exec(QStringLiteral(
        "INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, Compr_Carregamento_Item, Quantidade_Carregada,"
        " Codigo_Unidade) VALUES (6, 1, 1, 6000, 4, 'PC');"));
    auto w = abrirEm(6, 1);
    EXPECT_FALSE(w->btnConfirmar_Alteracoes->isEnabled());
    // The lengths have their own pair of buttons: this one opens the edition and enables the
    // confirmation, which is disabled again after a successful save.
    click(w.get(), "btnAlterar_Item");
    EXPECT_TRUE(w->btnConfirmar_Alteracoes->isEnabled());
    w->cdsFA_Carregamento_Item_Compr.edit();
    w->cdsFA_Carregamento_Item_Compr.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->setAsString(QStringLiteral("ACM-6000"));
    w->cdsFA_Carregamento_Item_Compr.fieldByName(QStringLiteral("Quantidade_Carregada"))->setAsDecimal(vx::Decimal(5));
    click(w.get(), "btnConfirmar_Alteracoes");
    // The cast drops the decimals of the stored quantity, so the text compared is 5 whichever way
    // the database writes 5 with decimals.
    EXPECT_EQ(servidor("SELECT Codigo_Material_Cliente || '|' || CAST(Quantidade_Carregada AS INTEGER) FROM FA_Carregamento_Item_Compr"),
              "ACM-6000|5");
    // The total follows the saved quantity, going from 4 to 5 pieces.
    EXPECT_EQ(w->edtTot_Pecas->text(), "5");
    EXPECT_FALSE(w->btnConfirmar_Alteracoes->isEnabled());

    click(w.get(), "btnAlterar_Item");
    w->cdsFA_Carregamento_Item_Compr.edit();
    // The unit is outside the two columns a user may change. The data set accepts the value
    // locally and the refusal comes only when the changes are confirmed.
    w->cdsFA_Carregamento_Item_Compr.fieldByName(QStringLiteral("Codigo_Unidade"))->setAsString(QStringLiteral("KG"));
    messages.expect(Information, "Impossível efetuar alterações!");
    click(w.get(), "btnConfirmar_Alteracoes");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Codigo_Unidade FROM FA_Carregamento_Item_Compr"), "PC");
    // Keeping the edition open after a refusal lets the user correct the lengths and confirm
    // again, while the server still holds PC.
    EXPECT_TRUE(w->btnConfirmar_Alteracoes->isEnabled()) << "the edit stays open";
}

// ---- The server's rules on items and lengths, on both databases ----

TEST(CarregamentoItemServidor, ItemsAt1Or2_ChangesAt1_ServerColumnsRefused_LengthsOnlyCodeAndQuantity)
{
    // The rules are tried on the server directly, with no window in between, so they have to hold
    // even for a client that skips its own checks.
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kCItemFixture);
        core.database().script(QStringLiteral(
            "INSERT INTO FA_Carregamento_Item_Compr (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, Compr_Carregamento_Item,"
            " Quantidade_Carregada, Codigo_Unidade) VALUES (6, 1, 1, 6000, 4, 'PC');"));
        // The request session tells the server in whose name the changes arrive, so it is set
        // before the first one is applied. It is cleared at the end of the body, so that this
        // identity does not remain for whatever runs next.
        vx::server::setRequestSession({1, 1, QStringLiteral("teste")});
        using Valores = std::vector<std::pair<QString, vx::Value>>;
        // Applies a single change and returns the message of the first error, or an empty text
        // when it was accepted. Comparing with "" is therefore the test for success. The key
        // identifies the row for updates and deletions; insertions pass it empty and give all
        // their columns as values.
        const auto aplicar = [&](const char *provider, vx::DeltaAction acao, Valores chave, Valores valores) {
            const vx::ApplyResult r = core.apply(
                vx::ApplyRequest{QStringLiteral("SFA"), QString::fromLatin1(provider), 0, {{acao, std::move(chave), std::move(valores)}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        const auto chave = [](int carregamento, int item) {
            return Valores{{QStringLiteral("ID_Carregamento"), vx::Value(carregamento)}, {QStringLiteral("ID_Carregamento_Item"), vx::Value(item)}};
        };
        // The item number is fixed at 1, so this row can be stored once per loading and only where
        // item 1 does not exist yet, as in loading 5.
        const auto novo = [](int carregamento, int expedicao) {
            return Valores{{QStringLiteral("ID_Carregamento"), vx::Value(carregamento)}, {QStringLiteral("ID_Carregamento_Item"), vx::Value(1)},
                           {QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("ID_Expedicao"), vx::Value(expedicao)},
                           {QStringLiteral("Quantidade_Carregada"), vx::Value(QStringLiteral("1.000"))},
                           {QStringLiteral("Codigo_Unidade"), vx::Value(QStringLiteral("KG"))},
                           {QStringLiteral("ID_Status_Carregamento_Item"), vx::Value(1)}};
        };
        const char *item = "dspFA_Carregamento_Item";
        // Expedition 13 has an active item on loading 6 and 14 only a cancelled one, so the server
        // draws the same line as the window's pick. The accepted row is the one the next updates
        // work on.
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Insert, {}, novo(5, 13)), "Ordem de Expedição já pertencente a outro Carregamento. Favor verificar!");
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Insert, {}, novo(5, 14)), "");
        // The loading is new and the item could be altered, so it is the column that is refused: a
        // cancellation has to go through its command and not through a plain update. The quantity
        // of the same item is accepted next.
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Update, chave(5, 1), {{QStringLiteral("ID_Status_Carregamento_Item"), vx::Value(2)}}),
                  "O campo ID_Status_Carregamento_Item do Item de Carregamento é gravado somente pelo servidor.");
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Update, chave(5, 1), {{QStringLiteral("Quantidade_Carregada"), vx::Value(QStringLiteral("1.100"))}}),
                  "");
        // Loading 6 is at status 2, which is enough to refuse both the change and the deletion.
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Update, chave(6, 1), {{QStringLiteral("Quantidade_Carregada"), vx::Value(QStringLiteral("2.000"))}}),
                  "Alteração não permitida!");
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Delete, chave(6, 1), {}), "Exclusão não permitida!");
        // Status 3 closes the loading to new items. Item 1 already exists there, but the answer is
        // the status message, so that rule is applied before the row reaches the table.
        core.database().script(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 3 WHERE ID_Carregamento = 5;"));
        EXPECT_EQ(aplicar(item, vx::DeltaAction::Insert, {}, novo(5, 11)), "Inclusão não permitida!");

        const char *compr = "dspFA_Carregamento_Item_Compr";
        // A length is identified by three columns: the loading, the item and the length itself.
        Valores comprimento = chave(6, 1);
        comprimento.emplace_back(QStringLiteral("Compr_Carregamento_Item"), vx::Value(6000));
        Valores inserido = comprimento;
        inserido.emplace_back(QStringLiteral("ID_Empresa"), vx::Value(1));
        inserido.emplace_back(QStringLiteral("Quantidade_Carregada"), vx::Value(1));
        inserido.emplace_back(QStringLiteral("Codigo_Unidade"), vx::Value(QStringLiteral("PC")));
        // Position 2 is the length, the third column added to the key. It becomes 3000 so that the
        // row does not collide with the existing 6000, and the refusal can only come from the rule
        // against inserting lengths.
        inserido[2].second = vx::Value(3000);
        EXPECT_EQ(aplicar(compr, vx::DeltaAction::Insert, {}, inserido), "Os Comprimentos do Item de Carregamento são gerados somente pelo servidor.");
        // The same row is updated twice to separate the columns: the unit is refused by name,
        // while the customer's material code and the quantity are accepted together.
        EXPECT_EQ(aplicar(compr, vx::DeltaAction::Update, comprimento, {{QStringLiteral("Codigo_Unidade"), vx::Value(QStringLiteral("KG"))}}),
                  "O campo Codigo_Unidade do Comprimento é gravado somente pelo servidor.");
        EXPECT_EQ(aplicar(compr, vx::DeltaAction::Update, comprimento,
                          {{QStringLiteral("Codigo_Material_Cliente"), vx::Value(QStringLiteral("ACM"))},
                           {QStringLiteral("Quantidade_Carregada"), vx::Value(QStringLiteral("5.000"))}}),
                  "");
        // Deleting a length is allowed although loading 6 is at status 2, where deleting the item
        // was refused above.
        EXPECT_EQ(aplicar(compr, vx::DeltaAction::Delete, comprimento, {}), "") << "a finalised loading's lengths may go";
        vx::server::setRequestSession({});
    });
}

} // namespace
