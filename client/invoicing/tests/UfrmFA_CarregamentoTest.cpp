// Truck loadings: the list by user, status and behaviour 40, the confirm checks in their order,
// the list kept on a touched loading, the buttons each status shows, the block inclusion and the
// cancellation with their exact commands, the gate-entry and carrier pickers.

#include "client/dispatch/UfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos.h"
#include "client/gate/UfrmProcura_PT_Entrada_Saida.h"
#include "client/invoicing/UfrmFA_Carregamento.h"
#include "client/invoicing/UfrmFA_Carregamento_Item.h"
#include "client/registers/UfrmProcura_Transportadoras.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Fixtures.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1; users 1, 2 and 3; carrier 4 charged by weight; truck types 2 (14 t) and 3 (27 t);
// gate entry 20 on truck 1 (carrier 4, type 3). Loadings: 5 user 1's new one with two items
// (expeditions 10 and 11, lot A/100 of group 10), 6 finalised with item on expedition 12 (lot
// A/101 of group 10), 7 concluded with an item, 8 cancelled, 9 user 2's new one.
const QString kCarreg_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario'), (2, 'Ana', 'ana'), (3, 'Bruno', 'bruno');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte) VALUES (1, 'Por Peso (Tonelada)');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES
  (4, 1, 'RAPIDO SUL', 1), (5, 1, 'SEM COBRANCA', NULL);
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Capacidade_Total_de_Carga) VALUES (2, 'Truck', 14), (3, 'Carreta', 27);
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Entrega'), (2, 'Retira');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, ID_Tipo_Caminhao, ID_Transportadora) VALUES (1, 1, 'CKX4215', 3, 4);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Nome_Motorista) VALUES (20, 1, 1, 'José');
INSERT INTO FA_Parametro (ID_Empresa, Efetuar_Carregamento_por_Palm) VALUES (1, 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (8, 10), (9, 2);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (7, 8), (17, 9);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto) VALUES (1, 'A', 100, 7), (1, 'A', 101, 7);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Expedicao, Quantidade_Liberada) VALUES
  (10, 1, 'A', 100, 1, 2), (11, 1, 'A', 100, 1, 1), (12, 1, 'A', 101, 1, 3), (13, 1, NULL, NULL, 1, 1);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Resp_Inclusao, ID_Transportadora, ID_Tipo_Caminhao,
                             ID_Tipo_Distribuicao, Calculo_por_Capac_Tot_de_Carga, Fat_Antecipado_Autorizado, Data_Inclusao) VALUES
  (5, 1, 1, 1, 4, 2, 1, 'N', 'N', '2024-01-10 10:00:00'), (6, 1, 2, 2, 4, 2, 1, 'N', 'N', '2024-01-11 10:00:00'),
  (7, 1, 3, 1, 4, 2, 1, 'N', 'N', '2024-01-12 10:00:00'), (8, 1, 5, 1, 4, 2, 1, 'N', 'N', '2024-01-13 10:00:00'),
  (9, 1, 1, 2, 4, 2, 1, 'N', 'N', '2024-01-14 10:00:00');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (5, 1, 1, 10, 2, 'TON', 2.1, 1), (5, 2, 1, 11, 1, 'TON', 1.05, 1), (6, 1, 1, 12, 3, 'TON', 3.2, 1), (7, 1, 1, 13, 1, 'TON', 1, 1),
  (8, 1, 1, 13, 1, 'TON', 1, 2);
)");

// Returns the listed loading numbers sorted as text, so the tests compare which rows are listed
// and not the order the window gave them. The sort is alphabetical, so 10 would come before 5; the
// expected lists must be written that way too.
QStringList carregIds(vx::ClientDataSet &ds)
{
    QStringList ids = coluna(ds, QStringLiteral("ID_Carregamento"));
    ids.sort();
    return ids;
}

// Base for the tests that need the full set of behaviours. The tests about a missing behaviour,
// another user or a changed fixture are plain TESTs that build their own ClientSession, because
// the grants made here apply to each test of this class.
class Carregamento : public RegistroTeste {
protected:
    // The grants are made in the constructor, so they are in place before a test body opens its
    // first window.
    Carregamento() : RegistroTeste(kCarreg_Fixture) { session.server.grant({QStringLiteral("FA_Carregamento")}, {40, 41, 43, 130, 134}); }

    void exec(const QString &sql) { session.server.exec(sql); }

    // The window on one loading (the list opened on it as the pending picker does).
    std::unique_ptr<TfrmFA_Carregamento> abrirEm(int carregamento)
    {
        // The window first opens on its own list, which leaves out loadings 7 and 8. Replacing the
        // statement and reopening is what lets a test stand on a loading of any status.
        auto w = abrir<TfrmFA_Carregamento>();
        w->Sentenca_SQL_Atual = QStringLiteral("Select * From FA_Carregamento Where ID_Carregamento = %1").arg(carregamento);
        w->Reabrir_Carregamentos(false);
        return w;
    }

    // Writes one field of the current record. The tests call it after Incluir, when the dataset is
    // already open for input.
    static void definir(TfrmFA_Carregamento &w, const char *campo, const vx::Value &valor)
    {
        w.cdsFA_Carregamento.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    }
};

// ---- The list ----

TEST_F(Carregamento, List_TheUsersNewLoadings_With40AlsoEveryFinalisedOne)
{
    // Loading 5 is user 1's own at status 1, and 6 belongs to user 2 but is finalised, so
    // behaviour 40 brings it in. Loading 9 is also user 2's but still at status 1, so it stays
    // out, as do 7 (status 3) and 8 (status 5).
    EXPECT_EQ(carregIds(abrir<TfrmFA_Carregamento>()->cdsFA_Carregamento), QStringList({"5", "6"}));
}

TEST(CarregamentoLista, Without40OnlyTheUsersNewLoadings)
{
    // This session is granted the window and no behaviours. With the same data, loading 6 drops
    // out and only the user's own new one remains.
    ClientSession semComportamentos(kCarreg_Fixture);
    semComportamentos.server.grant({QStringLiteral("FA_Carregamento")});
    TfrmFA_Carregamento w(&semComportamentos.main());
    EXPECT_EQ(carregIds(w.cdsFA_Carregamento), QStringList({"5"}));
}

// ---- Confirm ----

TEST_F(Carregamento, Confirm_RefusesInOrderAndSendsNothing)
{
    // Each row fills what the earlier checks ask for and fails on the next one, so the table also
    // fixes the order of the checks. The first row lacks both carrier and truck type, yet only the
    // carrier message is expected.
    struct Caso {
        std::vector<std::pair<const char *, const char *>> valores; // "" clears
        const char *mensagem;
    } casos[] = {
        {{}, "O campo Transportadora é obrigatório!!!"},
        {{{"ID_Transportadora", "4"}}, "Obrigatório selecionar o Tipo do Caminhão"},
        {{{"ID_Transportadora", "4"}, {"ID_Tipo_Caminhao", "2"}, {"Calculo_por_Capac_Tot_de_Carga", ""}},
         "Obrigatório selecionar se o Cálculo do Custo de Frete será efetuado por Capacidade Total de Carga"},
        {{{"ID_Transportadora", "4"}, {"ID_Tipo_Caminhao", "2"}, {"Valor_Custos_Extras", "50"}}, "Obrigatório informar a Observação dos Custos Extras"},
        {{{"ID_Transportadora", "4"}, {"ID_Tipo_Caminhao", "2"}, {"Calculo_por_Capac_Tot_de_Carga", "S"}, {"Capacidade_Total_de_Carga", "0"}},
         "Obrigatório informar a Capacidade Total de Carga"},
    };
    // One window serves all the cases. Each case starts a new record with Incluir and drops it
    // with Cancelar, so no value carries over to the next.
    auto w = abrir<TfrmFA_Carregamento>();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        click(w.get(), "btnIncluir");
        // The values are set in the order written, and that order matters in the last case:
        // choosing the truck type fills in its capacity, so the zero has to be written after the
        // type to be what the check sees.
        for (const auto &[campo, valor] : caso.valores) {
            vx::Field *f = w->cdsFA_Carregamento.fieldByName(QString::fromLatin1(campo));
            // An empty text clears the field instead of storing an empty string. The case on the
            // freight calculation needs this, because a new loading already starts with N there.
            if (*valor)
                f->setAsString(QString::fromLatin1(valor));
            else
                f->clear();
        }
        // The message is registered before the click because the window shows it while the click
        // is being handled.
        messages.expect(Information, QString::fromUtf8(caso.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refused confirm leaves the record open with what the user typed, so the user can
        // correct it and try again.
        EXPECT_TRUE(w->cdsFA_Carregamento.isEditing());
        click(w.get(), "btnCancelar");
    }
    // Checked once after all the cases: no freight calculation was asked for, and the table still
    // holds only the five loadings of the fixture.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_fa_carregamento_custo_frete")).isEmpty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Carregamento"), "5");
}

TEST_F(Carregamento, Confirm_NewLoadingIsTheUsersNewOne_EndsOnTheLastRow_AsksTheFreight)
{
    auto w = abrir<TfrmFA_Carregamento>();
    click(w.get(), "btnIncluir");
    definir(*w, "ID_Transportadora", vx::Value(4));
    definir(*w, "ID_Tipo_Caminhao", vx::Value(3));
    // Type 3 is the Carreta with a capacity of 27, and the test never writes the capacity itself.
    EXPECT_EQ(w->cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))->asDecimal(), vx::Decimal(27))
        << "the type chosen by hand brings its capacity";
    definir(*w, "ID_Tipo_Distribuicao", vx::Value(2));
    click(w.get(), "btnconfirmar");
    // The fixture ends at loading 9, so the highest number is the one just inserted.
    const QString novo = servidor("SELECT MAX(ID_Carregamento) FROM FA_Carregamento");
    // None of these four values was set by the test. Status 1, user 1 and the two N flags are what
    // a new loading gets without the user choosing them.
    EXPECT_EQ(servidor("SELECT ID_Status_Carregamento || '|' || ID_Resp_Inclusao || '|' || Calculo_por_Capac_Tot_de_Carga || '|' || "
                       "Fat_Antecipado_Autorizado FROM FA_Carregamento WHERE ID_Carregamento = " + novo),
              "1|1|N|N");
    // After confirming, the window stands on the new loading, so what the user does next applies
    // to that one and not to an older row.
    EXPECT_EQ(w->cdsFA_Carregamento.fieldByName(QStringLiteral("ID_Carregamento"))->asString(), novo);
    // Exactly one command is expected, and it carries the number of the inserted row, so it can
    // only be sent once the loading has been saved and its number is known.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_fa_carregamento_custo_frete")),
              QStringList({"<atualizar_fa_carregamento_custo_frete><id_carregamento>" + novo + "</id_carregamento></atualizar_fa_carregamento_custo_frete>"}));
}

TEST(CarregamentoAlteracao, AlteredLoadingStaysListedWhenItsStatusLeavesTheBaseSelect)
{
    ClientSession semComportamentos(kCarreg_Fixture);
    // With 41 but not 40 the list holds only the user's new loadings. A finalised loading would
    // therefore vanish from it on the next reopening, which is the situation this test needs.
    semComportamentos.server.grant({QStringLiteral("FA_Carregamento")}, {41});
    TfrmFA_Carregamento w(&semComportamentos.main());
    showWindow(&w);
    click(&w, "btnAlterar");
    w.cdsFA_Carregamento.fieldByName(QStringLiteral("Observacao_Carregamento"))->setAsString(QStringLiteral("Revisto"));
    // The status changes on the server while the window still has the record open, as if someone
    // else had finalised the loading. The save still goes through, since the server accepts
    // changes at status 1 and 2.
    semComportamentos.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2 WHERE ID_Carregamento = 5"));
    click(&w, "btnconfirmar");
    EXPECT_EQ(semComportamentos.server.value(QStringLiteral("SELECT Observacao_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = 5")),
              "Revisto");
    // Loading 5 no longer meets the status condition of the list but remains in it, and the status
    // text below shows the server's new value and not the one read before the edit.
    EXPECT_EQ(carregIds(w.cdsFA_Carregamento), QStringList({"5"}));
    EXPECT_EQ(w.edtID_Status_Carregamento->text(), "Finalizado");
    // The original condition is kept whole in its own parentheses and the touched loading is added
    // with an "or". The user therefore does not lose sight of the record just saved.
    EXPECT_EQ(w.Sentenca_SQL_Atual, "Select * From FA_Carregamento Where ((ID_Empresa = 1 and ID_Status_Carregamento = 1 and ID_Resp_Inclusao = 1))"
                                    " or ID_Carregamento in (5)");
}

TEST_F(Carregamento, AlterAndDelete_OnlyAtStatus1Or2)
{
    // Loading 7 is at status 3, one step past the last status that accepts changes.
    auto w = abrirEm(7);
    messages.expect(Information, "Carregamento em Status que impede alterações!");
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Carregamento em Status que não permite exclusão!");
    click(w.get(), "btnExcluir");
    messages.verify();
    // The refusal comes before the record is opened for editing, so there is nothing for the user
    // to cancel.
    EXPECT_FALSE(w->cdsFA_Carregamento.isEditing());
}

// ---- The buttons by status ----

TEST(CarregamentoConclusao, ShownAtStatus2AsTheHandheldCheckAllows)
{
    // The preparation is a statement run on the fixture before the window opens, and an empty one
    // leaves the fixture as it is. There, loading 6 has only expedition 12, whose lot 101 is
    // product 7, type 8, group 10. The last case moves that lot to product 17, type 9, group 2,
    // and the button disappears.
    struct Caso {
        const char *nome;
        const char *preparo;
        bool visivel;
    } casos[] = {
        {"authorised", "UPDATE FA_Carregamento SET Fat_Antecipado_Autorizado = 'S' WHERE ID_Carregamento = 6", true},
        {"handheld loading off", "UPDATE FA_Parametro SET Efetuar_Carregamento_por_Palm = 'N'", true},
        {"lots of group 10 only", "", true},
        {"a lot of group 2", "UPDATE CE_Lote SET ID_Produto = 17 WHERE ID_Lote = 101", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new session for each case reloads the fixture, so the update made by one case does not
        // reach the next.
        ClientSession s(kCarreg_Fixture);
        // Loading 6 was included by user 2, so without behaviour 40 it would not be listed for
        // user 1 and the search below would fail.
        s.server.grant({QStringLiteral("FA_Carregamento")}, {40});
        if (*caso.preparo)
            s.server.exec(QString::fromLatin1(caso.preparo));
        TfrmFA_Carregamento w(&s.main());
        showWindow(&w);
        // The buttons follow the current row, so the test stops here if the row is not found;
        // otherwise it would be reading the buttons of another loading.
        ASSERT_TRUE(w.cdsFA_Carregamento.locate(QStringLiteral("ID_Carregamento"), vx::Value(6)));
        // isVisibleTo asks whether the button would show inside its window, so the result follows
        // the button's own state and does not depend on the window being on screen.
        EXPECT_EQ(w.btnConclusao->isVisibleTo(&w), caso.visivel);
        EXPECT_FALSE(w.btnFinalizar->isVisibleTo(&w));
    }
}

TEST_F(Carregamento, StatusButtons_NewFinalises_ConcludedCancelsAndPrints_CancelledShowsOnlyItsReason)
{
    // The same three steps repeat with loadings at status 1, 3 and 5. Each assignment replaces the
    // previous window with a new one.
    auto w = abrirEm(5);
    EXPECT_TRUE(w->btnFinalizar->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnImprimir->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnDados_Cancelamento->isEnabled());
    w = abrirEm(7);
    EXPECT_TRUE(w->btnCancelar_Carregamento->isVisibleTo(w.get()));
    EXPECT_TRUE(w->btnImprimir->isVisibleTo(w.get())) << "behaviour 134";
    w = abrirEm(8);
    EXPECT_TRUE(w->btnDados_Cancelamento->isEnabled());
    // The dialog is modal and holds the click until it closes, so its handler must be registered
    // first. The handler checks the text that identifies the loading and then closes the dialog.
    Modals modals;
    modals.expect<TfrmMotivo_de_Cancelamento>("TfrmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &m) {
        EXPECT_EQ(m.Identificador_Processo, "Carregamento: 8");
        m.reject();
    });
    click(w.get(), "btnDados_Cancelamento");
    modals.verify();
    // The window is still on cancelled loading 8, where none of the buttons that move a loading
    // forward or cancel it may show.
    for (QPushButton *b : {w->btnFinalizar, w->btnConclusao, w->btnCancelar_Carregamento})
        EXPECT_FALSE(b->isVisibleTo(w.get()));
}

TEST(CarregamentoSem134e130, PrintHiddenAtConcludedAndInvoiced_ProfitabilityRefused)
{
    ClientSession sem134(kCarreg_Fixture);
    // Only 43 is granted, so both 134, which shows the print button, and 130, for the
    // profitability, are missing.
    sem134.server.grant({QStringLiteral("FA_Carregamento")}, {43});
    TfrmFA_Carregamento outra(&sem134.main());
    showWindow(&outra);
    for (const char *status : {"3", "4"}) {
        // The same loading is taken through status 3 and then 4 directly in the database. The
        // window only learns of the change when it is reopened below.
        sem134.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = %1 WHERE ID_Carregamento = 7").arg(QLatin1String(status)));
        outra.Sentenca_SQL_Atual = QStringLiteral("Select * From FA_Carregamento Where ID_Carregamento = 7");
        outra.Reabrir_Carregamentos(false);
        EXPECT_FALSE(outra.btnImprimir->isVisibleTo(&outra)) << status;
    }
    Messages m;
    m.expect(Information, "Recurso não disponível para o usuário atual!");
    click(&outra, "btnLucratividade");
    m.verify();
}

// ---- Block inclusion ----

TEST_F(Carregamento, BlockInclusion_RefusedAtStatus2_EmptySelectionSendsNothing_ListSendsTheCommand)
{
    // Loading 6 is finalised. It still accepts changes to its header, but not new items by block,
    // which is a stricter rule than the one for altering.
    auto w = abrirEm(6);
    messages.expect(Information, "Carregamento em status que impede a inclusão de Itens por Bloco!!!");
    click(w.get(), "btnInclusao_por_Bloco");
    messages.verify();

    w = abrirEm(5);
    // Clicks the block button and answers the pending expeditions window with the given list. That
    // window must have been told to allow several rows and to leave out items already in a
    // loading.
    const auto escolher = [&](const QString &lista) {
        Modals modals;
        modals.expect<TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos>(
            "TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos", [lista](TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos &p) {
                EXPECT_TRUE(p.Habilitar_Selecao_de_Multiplas_Linhas);
                EXPECT_TRUE(p.property("Nao_Listar_Itens_em_Carregamento").toBool());
                p.ID_Ordens_de_Expedicao_Selecionadas = lista;
                p.setProperty("ID_Ordens_de_Expedicao_Selecionadas", lista);
                // The window is closed with reject even when a list was chosen, and the command is
                // still sent further down. What decides is whether the list has content, not how
                // the dialog was closed.
                p.reject();
            });
        // The pending expeditions open on their own search, closed here without a filter.
        modals.expect<QDialog>("TfrmProcura_PR_Ordem_Expedicao", [](QDialog &d) { d.reject(); });
        click(w.get(), "btnInclusao_por_Bloco");
        modals.verify();
    };
    escolher(QString());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("incluir_itens_no_carregamento_por_bloco")).isEmpty());

    // The server's answer is prepared in advance. A rejection text in the reply is shown to the
    // user word for word.
    session.server.reply(QStringLiteral("SFA"), QStringLiteral("incluir_itens_no_carregamento_por_bloco"),
                         QStringLiteral("<incluir_itens_no_carregamento_por_bloco><mensagem_de_rejeicao>Ordem de Expedição 15 não está liberada "
                                        "para carregamento.</mensagem_de_rejeicao></incluir_itens_no_carregamento_por_bloco>"));
    messages.expect(Information, "Ordem de Expedição 15 não está liberada para carregamento.");
    escolher(QStringLiteral("12, 15"));
    messages.verify();
    // The selection goes to the server exactly as the picker gave it, including the space after
    // the comma.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("incluir_itens_no_carregamento_por_bloco")),
              QStringList({"<incluir_itens_no_carregamento_por_bloco><id_carregamento>5</id_carregamento><ordens_de_expedicao_selecionadas>12, 15"
                           "</ordens_de_expedicao_selecionadas></incluir_itens_no_carregamento_por_bloco>"}));
    // Since the inclusion was rejected, the freight is not recalculated.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_fa_carregamento_custo_frete")).isEmpty());
}

// ---- Cancellation ----

TEST(CarregamentoCancelamento, BlankReasonRefused_ReasonSentWithUserAndDate)
{
    // The clock is fixed so the cancellation date in the command is known. Only the date is sent,
    // as 15/01/2024; the time 09:30 does not appear.
    FixedClock relogio(QDateTime(QDate(2024, 1, 15), QTime(9, 30)));
    // The session belongs to user 3, while loading 7 was included by user 1. The command below
    // must therefore name whoever cancels and not whoever included the loading.
    ClientSession s(kCarreg_Fixture, 1, 3);
    s.server.grant({QStringLiteral("FA_Carregamento")}, {43});
    TfrmFA_Carregamento w(&s.main());
    showWindow(&w);
    w.Sentenca_SQL_Atual = QStringLiteral("Select * From FA_Carregamento Where ID_Carregamento = 7");
    w.Reabrir_Carregamentos(false);
    Messages messages;
    messages.expect(Confirmation, "Confirma o cancelamento do Carregamento?", Answer::Yes);
    // A reason made only of spaces counts as blank. The refusal comes after the user has
    // confirmed, and no command is sent.
    messages.expectInput("Informe o motivo :", QStringLiteral("  "));
    messages.expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(&w, "btnCancelar_Carregamento");
    messages.verify();
    EXPECT_TRUE(s.server.commandTexts(QStringLiteral("cancelar_fa_carregamento")).isEmpty());

    s.server.reply(QStringLiteral("SFA"), QStringLiteral("cancelar_fa_carregamento"), QString());
    messages.expect(Confirmation, "Confirma o cancelamento do Carregamento?", Answer::Yes);
    messages.expectInput("Informe o motivo :", QStringLiteral("Caminhão quebrou"));
    click(&w, "btnCancelar_Carregamento");
    messages.verify();
    // The list holds a single command, which also shows that the first attempt sent nothing.
    EXPECT_EQ(s.server.commandTexts(QStringLiteral("cancelar_fa_carregamento")),
              QStringList({"<cancelar_fa_carregamento><id_carregamento>7</id_carregamento><motivo_cancelamento>Caminhão quebrou"
                           "</motivo_cancelamento><id_resp_cancelamento>3</id_resp_cancelamento><data_cancelamento>15/01/2024"
                           "</data_cancelamento></cancelar_fa_carregamento>"}));
}

// ---- Pickers ----

TEST_F(Carregamento, GateEntryFillsCarrierTypeAndCapacityAndLocksTheType_ClearingZeroesTheCapacity_ClosedCarrierSearchEmptiesIt)
{
    auto w = abrirEm(5);
    // The pickers write into the loading's fields, so the record is opened for editing first.
    click(w.get(), "btnAlterar");
    // Opens the gate-entry picker and returns the given entry through its public members. Zero
    // stands for no entry, and the truck type is then zero as well.
    const auto entrada = [&](int escolhida) {
        Modals modals;
        modals.expect<TfrmProcura_PT_Entrada_Saida>("TfrmProcura_PT_Entrada_Saida", [escolhida](TfrmProcura_PT_Entrada_Saida &p) {
            p.ID_PT_Entrada_Saida = escolhida;
            p.ID_Tipo_Caminhao = escolhida ? 3 : 0;
            p.reject();
        });
        click(w.get(), "btnProcura_PT_Entrada_Saida");
        modals.verify();
    };
    const auto campo = [&](const char *nome) { return w->cdsFA_Carregamento.fieldByName(QString::fromLatin1(nome))->asString(); };
    // Entry 20 is for truck 1, which belongs to carrier 4 and is of type 3. The loading had type
    // 2, so the type changes to 3 and the capacity to 27.
    entrada(20);
    EXPECT_EQ(campo("ID_PT_Entrada_Saida"), "20");
    EXPECT_EQ(campo("ID_Transportadora"), "4");
    EXPECT_EQ(campo("ID_Tipo_Caminhao"), "3");
    EXPECT_EQ(w->cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))->asDecimal(), vx::Decimal(27));
    // With a gate entry the truck is known, so its type can no longer be chosen by hand.
    EXPECT_FALSE(w->dblkpTipo_Caminhao->isEnabled());
    EXPECT_EQ(w->edtPlaca->text(), "CKX4215");
    // Removing the entry leaves its field empty, sets the capacity to zero and frees the truck
    // type again.
    entrada(0);
    EXPECT_EQ(campo("ID_PT_Entrada_Saida"), "");
    EXPECT_EQ(w->cdsFA_Carregamento.fieldByName(QStringLiteral("Capacidade_Total_de_Carga"))->asDecimal(), vx::Decimal());
    EXPECT_TRUE(w->dblkpTipo_Caminhao->isEnabled());

    Modals modals;
    modals.expect<TfrmProcura_Transportadoras>("TfrmProcura_Transportadoras", [](TfrmProcura_Transportadoras &p) { p.reject(); });
    click(w.get(), "btnProcura_Transportadora");
    modals.verify();
    // Closing the carrier search without a choice does not keep the previous carrier. The field
    // becomes 0, not empty as the gate entry does, and the name shown is blank.
    EXPECT_EQ(campo("ID_Transportadora"), "0");
    EXPECT_EQ(w->edtTransportadora->text(), "");
}

TEST_F(Carregamento, ChargeType_ShownForTheCarrier_EmptyWithoutOne)
{
    auto w = abrirEm(5);
    EXPECT_EQ(w->edtTipo_Cobranca_Transporte->text(), "Por Peso (Tonelada)");
    // The weights are the sums of the two items: 2 + 1 = 3 net and 2.1 + 1.05 = 3.15 gross, shown
    // with three decimals and a decimal comma.
    EXPECT_EQ(w->edtPeso_Liquido->text(), "3,000");
    EXPECT_EQ(w->edtPeso_Bruto->text(), "3,150");
    // Carrier 5 has no charge type. The box must be emptied on reopening and not keep the text of
    // the previous carrier.
    exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Transportadora = 5 WHERE ID_Carregamento = 5"));
    w->Reabrir_Carregamentos(false);
    EXPECT_EQ(w->edtTipo_Cobranca_Transporte->text(), "");
}

// ---- The item window ----

TEST_F(Carregamento, ItemWindowOpensOnTheCurrentItem_AChangeStampsTheLoadingAndAsksTheFreight)
{
    auto w = abrirEm(5);
    // The item window reports a change through who made it and when. Zero with an empty date means
    // that nothing was changed.
    const auto abrirItens = [&](int responsavel) {
        Modals modals;
        modals.expect<TfrmFA_Carregamento_Item>("TfrmFA_Carregamento_Item", [responsavel](TfrmFA_Carregamento_Item &i) {
            EXPECT_EQ(i.FID_Carregamento, 5);
            EXPECT_EQ(i.FID_Carregamento_Item, 1);
            EXPECT_EQ(i.cdsFA_Carregamento_Item.fieldByName(QStringLiteral("ID_Carregamento_Item"))->asInteger(), 1);
            EXPECT_EQ(i.edtTipo_Caminhao->text(), "Truck");
            i.ID_Responsavel_Atualizacao = responsavel;
            i.Data_Atualizacao = responsavel ? QDateTime(QDate(2024, 1, 16), QTime(8, 0)) : QDateTime();
            i.reject();
        });
        // The double-click handler is called directly, with no need to simulate the mouse on the
        // grid.
        w->grdFA_Carregamento_ItemDblClick();
        modals.verify();
    };
    // The visit without changes comes first, because the command record accumulates through the
    // test and would no longer be empty after the second visit.
    abrirItens(0);
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_fa_carregamento_custo_frete")).isEmpty()) << "nothing changed";
    abrirItens(3);
    // The change replaces the responsible user and the date of the loading itself, from user 1 on
    // 10 January to user 3 on the 16th. The date is cut at 16 characters to compare it down to the
    // minute.
    EXPECT_EQ(servidor("SELECT ID_Resp_Inclusao || '|' || SUBSTR(CAST(Data_Inclusao AS VARCHAR(20)), 1, 16) FROM FA_Carregamento"
                       " WHERE ID_Carregamento = 5"),
              "3|2024-01-16 08:00");
    EXPECT_FALSE(session.server.commandTexts(QStringLiteral("atualizar_fa_carregamento_custo_frete")).isEmpty());
}

// ---- The server's rules on the header, on both databases ----

TEST(CarregamentoServidor, InsertNeeds41_ChangesOnlyAt1Or2_ServerColumnsRefused)
{
    // These checks talk to the server core without a window, so they show that the rules hold even
    // when a client does not apply them. The block runs once per database, each time loading the
    // fixture again.
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kCarreg_Fixture);
        vx::server::setRequestSession({1, 1, QStringLiteral("teste")});
        // Sends a single change to the loading's provider and returns the first error message, or
        // an empty text when the server accepted it.
        const auto aplicar = [&](vx::DeltaAction acao, std::vector<std::pair<QString, vx::Value>> chave,
                                 std::vector<std::pair<QString, vx::Value>> valores) {
            const vx::ApplyResult r = core.apply(
                vx::ApplyRequest{QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"), 0, {{acao, std::move(chave), std::move(valores)}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        const auto alterar = [&](int carregamento, const char *coluna, const vx::Value &depois) {
            return aplicar(vx::DeltaAction::Update, {{QStringLiteral("ID_Carregamento"), vx::Value(carregamento)}},
                           {{QString::fromLatin1(coluna), depois}});
        };
        const auto inserir = [&](qint64 status) {
            return aplicar(vx::DeltaAction::Insert, {},
                           {{QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("ID_Status_Carregamento"), vx::Value(status)},
                            {QStringLiteral("ID_Resp_Inclusao"), vx::Value(1)}, {QStringLiteral("ID_Transportadora"), vx::Value(4)}});
        };
        // Without 41 the insert is refused even though its status is right. Once the behaviour is
        // added below, the same insert is accepted.
        EXPECT_EQ(inserir(1), "Usuário sem permissão para incluir Carregamentos.");
        core.database().script(QStringLiteral(
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 41, 'S');"));
        EXPECT_EQ(inserir(3), "Um novo Carregamento começa no status 1.");
        EXPECT_EQ(inserir(1), "");
        // Loading 5 is at status 1, which accepts changes, so the refusal is about the column. The
        // client cannot move a loading to another status by editing the field.
        EXPECT_EQ(alterar(5, "ID_Status_Carregamento", vx::Value(2)), "O campo ID_Status_Carregamento do Carregamento é gravado somente pelo servidor.");
        EXPECT_EQ(alterar(6, "Custo_Total_Frete", vx::Value(QStringLiteral("10.00"))),
                  "O campo Custo_Total_Frete do Carregamento é gravado somente pelo servidor.");
        // The same observation is refused on loading 7, at status 3, and accepted on loading 6, at
        // status 2, so here it is the status that decides.
        EXPECT_EQ(alterar(7, "Observacao_Carregamento", vx::Value(QStringLiteral("X"))), "Carregamento em Status que impede alterações!");
        EXPECT_EQ(alterar(6, "Observacao_Carregamento", vx::Value(QStringLiteral("X"))), "");
        EXPECT_EQ(aplicar(vx::DeltaAction::Delete, {{QStringLiteral("ID_Carregamento"), vx::Value(8)}}, {}),
                  "Carregamento em Status que não permite exclusão!");
        // The request session is set outside the core object, so it is cleared here to keep user 1
        // from carrying over to whatever runs next.
        vx::server::setRequestSession({});
    });
}

} // namespace
