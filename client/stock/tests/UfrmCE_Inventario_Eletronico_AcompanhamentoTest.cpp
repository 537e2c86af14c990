// The follow-up monitor of the open electronic inventory (labels, progress, its timer around
// the windows it opens and around a failing refresh) and the two result lists with their
// printed lists: missing lots and electronic surplus.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Acompanhamento.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta.h"
#include "client/stock/UfrmCE_Inventario_Eletronico_Sobras_Eletronicas.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Company 1 (CNPJ 111, own record 10), supplier 11; inventory 2 open since 01/03/2024.
// Snapshot rows in scope of the monitor: A000003, A000007, A000123 (still missing), A000009
// (read), A000004 (confirmed missing) and A000005 (zero balance): six rows, 19,5 t. The scrap
// lot S000001 and A000011 of warehouse 7 stay out. Readings: A000009; A000020 and A000022,
// surplus (moved before the start; A000022 without cost); A000021, first moved after the start
// (read, not surplus). Company 2 has no open inventory.
const QString kAcompanhamentoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo Aço');
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, ID_Empresa_Grupo) VALUES (1, '111', 9), (2, '222', 9);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, CNPJ_CPF) VALUES (10, 1, 'Própria', '111'), (11, 1, 'Usiminas', '333'),
  (12, 1, 'Cliente X', '444');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (7, 'Não Produtivo');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (1, 'RUA A'), (2, 'PÁTIO');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Bobina'), (30, 6, 9, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (3, 30);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Ana', 'ana');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor,
                     Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 3, 1, 'CHAPA 3,00', 10, 11, 2), (1, 'A', 7, 1, 'ARAME 5', 10, 11, 2), (1, 'A', 123, 1, 'BOBINA 2,00 X 1200', 10, 11, 100),
  (1, 'A', 4, 1, 'BOBINA EXTRAVIADA', 10, 11, 1), (1, 'A', 5, 1, 'ZERADO', 10, 11, 1), (1, 'A', 9, 1, 'LIDO', 10, 11, 1),
  (1, 'S', 1, 3, 'SUCATA MISTA', 10, 11, 0.5), (1, 'A', 11, 1, 'IMPRODUTIVO', 10, 11, 1),
  (1, 'A', 20, 1, 'TUBO SOBRANDO', 12, 11, 4), (1, 'A', 21, 1, 'CHEGOU DEPOIS', 10, 11, 1), (1, 'A', 22, 1, 'PERFIL SEM CUSTO', 12, 11, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 3, 1, 10, 1, 2), (1, 'A', 20, 1, 12, 2, 2.5);
INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 1, 'A', 20, '2024-01-10 08:00:00'), (2, 1, 'A', 21, '2024-03-05 08:00:00'), (3, 1, 'A', 22, '2023-12-01 08:00:00');
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial, Data_Final) VALUES
  (1, 1, 'Anual', '2023-01-01 08:00:00', '2023-01-05 18:00:00'), (2, 1, 'Semestral', '2024-03-01 08:00:00', NULL);
INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) VALUES
  (2, 1, 'A', 3, 1, 10, 2), (2, 1, 'A', 7, 1, 10, 1), (2, 1, 'A', 123, 1, 10, 12.5), (2, 1, 'A', 4, 1, 10, 3),
  (2, 1, 'A', 5, 1, 10, 0), (2, 1, 'A', 9, 1, 10, 1), (2, 1, 'S', 1, 1, 10, 0.85), (2, 1, 'A', 11, 7, 10, 4),
  (1, 1, 'A', 3, 1, 10, 2);
INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, ID_Entidade) VALUES
  (2, 1, 'A', 9, 1, 'A000009', 1), (2, 1, 'A', 20, 2.5, 'A000020', 1), (2, 1, 'A', 21, 1, 'A000021', 1),
  (2, 1, 'A', 22, 0.75, 'A000022', 1), (1, 1, 'A', 3, 2, 'A000003', 1);
INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Justificativa) VALUES
  (2, 1, 'A', 4, 'Extravio');
)");

// Expected by both tests in which the monitor finds no open inventory, one at a timer tick and one
// at the first show. The text is compared with the box's wording, so a change in the window has to
// be repeated here.
const QString kSemInventario = QStringLiteral("Não Há Nenhum Inventário em Andamento Nesta Unidade!!!");

// Shared ground for the monitor and the two lists. Googletest builds a new object for each test,
// so the SQL a test runs on its session starts from the fixture data again.
class AcompanhamentoInventario : public ::testing::Test {
protected:
    // Both parameters have defaults because TEST_F needs a default constructor; derived fixtures
    // pass other SQL or another company. The 5 is Ana's ID_Entidade in the default fixture, the
    // name the printed lists are expected to carry.
    explicit AcompanhamentoInventario(const QString &fixture = kAcompanhamentoFixture, int empresa = 1) : session(fixture, empresa, 5)
    {
        session.server.grant({"CE_Inventario_Eletronico_Acompanhamento"});
    }

    // Showing the window already runs the first refresh, so a test that expects a box from that
    // refresh must register it before calling this. The caller owns the window even though it also
    // has the main window as its parent.
    std::unique_ptr<TfrmCE_Inventario_Eletronico_Acompanhamento> monitor()
    {
        auto w = std::make_unique<TfrmCE_Inventario_Eletronico_Acompanhamento>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Does for the list windows what monitor() does for the monitor. W needs a constructor that
    // takes the main window, and its data is read by the time this returns.
    template <class W> std::unique_ptr<W> abrir()
    {
        auto w = std::make_unique<W>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Generic selects the server answered so far.
    int selects() const
    {
        // The count runs over the whole session, whichever window sent the command. Tests that
        // care about one action therefore take the count before it and compare the difference.
        int n = 0;
        for (const RecordedCommand &c : session.server.commands())
            n += c.input.startsWith(QStringLiteral("<select_generico_sce>")) ? 1 : 0;
        return n;
    }

    // Windows held in local variables of a test body are destroyed before this member, so none of
    // them outlives the main window it was given as parent.
    ClientSession session;
    // An expected box is registered before the action that raises it and verified afterwards,
    // because the box is answered while the action is still running.
    Messages messages;
};

// Texts of the item in page order, across all pages.
QStringList textos(const vx::report::PageModel &modelo, const QString &item)
{
    QStringList lista;
    for (const vx::report::Page &pagina : modelo.pages())
        lista << pagina.texts(item);
    return lista;
}

// ---------------------------------------------------------------- monitor

TEST_F(AcompanhamentoInventario, Monitor_BeforeShowing_ShowsZerosAndTheTimerRunsEveryTenSeconds)
{
    // Built directly instead of through monitor(), because showing the window would refresh it and
    // replace the zeros under test.
    TfrmCE_Inventario_Eletronico_Acompanhamento w(&session.main());
    EXPECT_EQ(w.windowTitle(), "Inventário Eletrônico - Acompanhamento");
    for (QLabel *l : {w.lblSaldo_Total_Estoque, w.lblQtde_Itens_Estoque, w.lblSaldo_Total_Coletado, w.lblQtde_Total_Coletada}) {
        EXPECT_EQ(l->text(), "00") << l->objectName().toStdString();
        EXPECT_TRUE(l->styleSheet().contains("yellow")) << l->objectName().toStdString();
    }
    EXPECT_EQ(w.lblProgresso->text(), "Progresso 0,00%");
    EXPECT_EQ(w.pbPercentual_Andamento->minimum(), 0);
    EXPECT_EQ(w.pbPercentual_Andamento->maximum(), 100);
    EXPECT_EQ(w.tmrControla_Tempo_Atualizacao.interval(), 10000);
    // The timer runs from construction on, so a window that finds no inventory at its first show
    // has to stop it.
    EXPECT_TRUE(w.tmrControla_Tempo_Atualizacao.isActive());
    // The constructor sends no select; reading starts with the show.
    EXPECT_EQ(selects(), 0);
    EXPECT_TRUE(vx::WindowRegistry::instance().has("TfrmCE_Inventario_Eletronico_Acompanhamento"));
}

TEST_F(AcompanhamentoInventario, Monitor_Show_RefreshesOnce_CountsReadingsAgainstSnapshotRows)
{
    auto w = monitor();
    // One refresh costs two generic selects. The button tests use this number to tell one refresh
    // from none or several, so a third select in the refresh would have to be reflected there too.
    EXPECT_EQ(selects(), 2);
    EXPECT_EQ(w->lblID_Inventario->text(), "2");
    EXPECT_EQ(w->lblDescricao_Inventario->text(), "Semestral");
    EXPECT_FALSE(w->lblData_Inicial->text().isEmpty());
    // 2 + 1 + 12,5 + 3 + 0 + 1 = 19,5. With the scrap lot (0,85) and the lot of warehouse 7 (4) it
    // would be 24,35, so this figure also proves the scope.
    EXPECT_EQ(w->lblSaldo_Total_Estoque->text(), "19,5 Ton");
    // The zero balance row adds no weight but still counts as an item, and so does the lot
    // confirmed missing.
    EXPECT_EQ(w->lblQtde_Itens_Estoque->text(), "6 Ítens");
    // 1 + 2,5 + 1 + 0,75 = 5,25. Readings of lots outside the snapshot are included; the reading
    // of 2 that belongs to inventory 1 is not.
    EXPECT_EQ(w->lblSaldo_Total_Coletado->text(), "5,25 Ton");
    EXPECT_EQ(w->lblQtde_Total_Coletada->text(), "4 Ítens");
    // Four readings over six rows give 66,666..., rounded to two decimals in the label. Just one
    // of the four readings is of a snapshot lot, so progress compares two counts and does not
    // match lots.
    EXPECT_EQ(w->lblProgresso->text(), "Progresso 66,67%");
    // The bar takes whole numbers and the fraction is cut off: 66,67 becomes 66, not 67.
    EXPECT_EQ(w->pbPercentual_Andamento->value(), 66);
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());

    // A new reading shows at the next tick.
    session.server.exec("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, Codigo_de_Barras, "
                        "ID_Entidade) VALUES (2, 1, 'A', 3, 2, 'A000003', 1);");
    // Runs the tick at once instead of waiting ten seconds. Five readings over six rows then give
    // 83,33%.
    w->tmrControla_Tempo_Atualizacao.fire();
    EXPECT_EQ(w->lblQtde_Total_Coletada->text(), "5 Ítens");
    EXPECT_EQ(w->lblProgresso->text(), "Progresso 83,33%");
    EXPECT_EQ(w->pbPercentual_Andamento->value(), 83);
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
}

TEST_F(AcompanhamentoInventario, Monitor_NoReadings_EmptySumAndZeroProgress)
{
    session.server.exec("DELETE FROM CE_Inventario_Item;");
    auto w = monitor();
    // An SQL sum over no rows is null, not zero, so nothing stands before the unit, while the
    // count below is a real 0.
    EXPECT_EQ(w->lblSaldo_Total_Coletado->text(), " Ton");
    EXPECT_EQ(w->lblQtde_Total_Coletada->text(), "0 Ítens");
    EXPECT_EQ(w->lblProgresso->text(), "Progresso 0,00%");
    EXPECT_EQ(w->pbPercentual_Andamento->value(), 0);
}

// 200 snapshot rows of 200 lots and 250 readings of them (50 lots read twice).
QString Fixture_Duzentos_Lotes()
{
    // Replaces the default fixture completely, so it brings its own product type, product and
    // inventory. Data_Final is left out and stays null, which is what keeps inventory 7 open.
    QString sql = QStringLiteral(
        "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES (10, 1, 1, 'Bobina');\n"
        "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10);\n"
        "INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario, Data_Inicial) VALUES (7, 1, 'Geral', '2024-03-01');\n");
    for (int lote = 1; lote <= 200; ++lote) {
        // The adjacent literals are joined before arg() runs, and arg() replaces each %1 in the
        // result, so one call puts the lot number into both statements.
        sql += QStringLiteral("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', %1, 1, 'L');\n"
                              "INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, "
                              "ID_Terceiro, Saldo_Inventario) VALUES (7, 1, 'A', %1, 1, 1, 1.5);\n")
                   .arg(lote);
        // Lots 1 to 50 go round twice and lots 51 to 200 once: 100 + 150 = 250 readings.
        for (int vez = 0; vez < (lote <= 50 ? 2 : 1); ++vez)
            sql += QStringLiteral("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade) "
                                  "VALUES (7, 1, 'A', %1, 1.5);\n")
                       .arg(lote);
    }
    return sql;
}

class AcompanhamentoDuzentosLotes : public AcompanhamentoInventario {
protected:
    // The company stays at the default 1, which is the ID_Empresa written in the generated rows.
    AcompanhamentoDuzentosLotes() : AcompanhamentoInventario(Fixture_Duzentos_Lotes()) {}
};

TEST_F(AcompanhamentoDuzentosLotes, Monitor_MoreReadingsThanRows_PassesHundredAndFillsTheBar)
{
    auto w = monitor();
    EXPECT_EQ(w->lblQtde_Itens_Estoque->text(), "200 Ítens");
    EXPECT_EQ(w->lblQtde_Total_Coletada->text(), "250 Ítens");
    // 250 / 200 = 125%. Repeated readings of one lot are counted separately and the label is not
    // capped.
    EXPECT_EQ(w->lblProgresso->text(), "Progresso 125,00%");
    // Qt's progress bar ignores a value outside its range and keeps the old one. Passing 125
    // straight on would leave the bar at its earlier value, so the percentage has to be limited to
    // the maximum first.
    EXPECT_EQ(w->pbPercentual_Andamento->value(), w->pbPercentual_Andamento->maximum());
}

TEST_F(AcompanhamentoInventario, Monitor_InventoryClosed_TellsSo_LeavesOnlyTheSurplus_AndStopsForGood)
{
    auto w = monitor();
    // An inventory counts as open while Data_Final is null. Filling it in behind the monitor's
    // back imitates a closing done elsewhere, which the monitor can notice only at its next
    // refresh.
    session.server.exec("UPDATE CE_Inventario SET Data_Final = '2024-03-10 18:00:00' WHERE ID_Inventario = 2;");
    // Must come before the tick, since the box opens and is answered inside fire().
    messages.expect(Information, kSemInventario);
    w->tmrControla_Tempo_Atualizacao.fire();
    messages.verify();
    for (QPushButton *b : {w->btnComparativo_Estoque_Coleta, w->btnLotes_Realmente_Nao_Encontrados,
                           w->btnLancamentos_Manuais_Itens_Encontrados, w->btnSobras_Etiquetas_Manuais})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->btnSobras_Eletronicas->isEnabled());
    // Were the timer left running, the same box would come back every ten seconds.
    EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
    EXPECT_EQ(w->lblQtde_Itens_Estoque->text(), "6 Ítens") << "nothing else changes";

    // The surplus list opens (empty now) and the monitor still stands still.
    Modals modals;
    // The readings of A000020 and A000022 are still in the table; the list is empty because it,
    // too, looks for an open inventory.
    modals.expect<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>(
        "TfrmCE_Inventario_Eletronico_Sobras_Eletronicas",
        [](TfrmCE_Inventario_Eletronico_Sobras_Eletronicas &s) { EXPECT_TRUE(s.cdsCE_Inventario_Item_Sobras_Eletronicas.isEmpty()); });
    click(w->btnSobras_Eletronicas);
    modals.verify();
    // The first four buttons restart the timer when their window closes. This one must not, or the
    // stopped monitor would start ticking again.
    EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
}

TEST_F(AcompanhamentoInventario, Monitor_NoInventoryAtShow_DisablesTheFirstFourButtons)
{
    // Inventory 1 remains for this company but has a Data_Final, so it must not be picked up in
    // place of the deleted one.
    session.server.exec("DELETE FROM CE_Inventario WHERE ID_Inventario = 2;");
    // The refresh happens inside monitor(), so the expectation has to stand before that call.
    messages.expect(Information, kSemInventario);
    auto w = monitor();
    messages.verify();
    EXPECT_FALSE(w->btnComparativo_Estoque_Coleta->isEnabled());
    EXPECT_TRUE(w->btnSobras_Eletronicas->isEnabled());
    EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
    // The label keeps its initial text because the refresh ends before any figure is written.
    EXPECT_EQ(w->lblProgresso->text(), "Progresso 0,00%");
}

TEST_F(AcompanhamentoInventario, Monitor_FirstFourButtons_StopTheTimerWhileOpen_ThenRefreshOnceAndRestart)
{
    // Each pair holds the object name of a button and the class name of the window it should open.
    // A further button that pauses the timer can be tested by adding a line.
    const struct {
        const char *botao;
        const char *janela;
    } casos[] = {{"btnComparativo_Estoque_Coleta", "TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta"},
                 {"btnLotes_Realmente_Nao_Encontrados", "TfrmCE_Inventario_Eletronico_Lotes_Nao_Encontrados"},
                 {"btnLancamentos_Manuais_Itens_Encontrados", "TfrmCE_Inventario_Eletronico_Encontrados_Lancamentos_Manuais"},
                 {"btnSobras_Etiquetas_Manuais", "TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais"}};
    auto w = monitor();
    // Counts the readings inserted by the callbacks, starting from 100; the label check below
    // subtracts that base again.
    int id = 100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        // Lives for one turn of the loop and is created before the click, so each button meets the
        // substitute for its own window.
        JanelaSubstituta substituta(QString::fromLatin1(c.janela));
        Modals modals;
        const int antes = selects();
        // The callback runs while the window is open, in the middle of the click below. It may
        // therefore capture local variables by reference and see the monitor in its paused state.
        modals.expect(QString::fromLatin1(c.janela), [&](QWidget &janela) {
            EXPECT_EQ(janela.parentWidget(), w.get()) << "owned by the monitor";
            EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
            // What the user does meanwhile shows once the window closes.
            session.server.exec(QStringLiteral("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, "
                                               "Quantidade) VALUES (2, 1, 'A', 9, 1);"));
            // Advances only when the callback really ran. Each inserted row is another reading of
            // A000009, and repeats of a lot count too.
            ++id;
        });
        click(w.get(), QString::fromLatin1(c.botao));
        modals.verify();
        // Two selects make one refresh. A tick while the window was open, or a second refresh
        // after it, would raise the difference to four.
        EXPECT_EQ(selects() - antes, 2) << "one refresh";
        // The fixture has four readings, so the first turn expects 4 + 101 - 100 = 5 and the last
        // one 8. The readings of earlier turns stay in the table.
        EXPECT_EQ(w->lblQtde_Total_Coletada->text(), QStringLiteral("%1 Ítens").arg(4 + id - 100));
        EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
    }
}

// Counterpart of the test above: this button neither pauses the timer nor refreshes afterwards, so
// both the select count and the timer must be untouched.
TEST_F(AcompanhamentoInventario, Monitor_SurplusButton_LeavesTheTimerRunning_AndAddsNoRefresh)
{
    auto w = monitor();
    const int antes = selects();
    Modals modals;
    modals.expect<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>(
        "TfrmCE_Inventario_Eletronico_Sobras_Eletronicas", [&](TfrmCE_Inventario_Eletronico_Sobras_Eletronicas &s) {
            EXPECT_EQ(s.parentWidget(), w.get());
            EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
        });
    click(w->btnSobras_Eletronicas);
    modals.verify();
    EXPECT_EQ(selects(), antes) << "no refresh after the surplus list";
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
}

// Answers every box with OK and, while one is open, lets the monitor's timer tick if it runs,
// as the event loop would.
class CaixasDuranteErro final : public vx::DialogBackend {
public:
    // Installs itself and keeps the previous backend. The two lists are declared before timer_ and
    // anterior_, so they already exist when the backend is switched and a box can be recorded from
    // then on.
    explicit CaixasDuranteErro(vx::Timer &timer) : timer_(timer), anterior_(vx::setDialogBackend(this)) {}
    // Puts the previous backend back, so objects of this kind must be destroyed in the reverse
    // order of their creation.
    ~CaixasDuranteErro() override { vx::setDialogBackend(anterior_); }
    vx::Answer message(const vx::MessageRequest &request) override
    {
        textos << request.text;
        // Recorded before the tick below, which could change the state. The entry at an index
        // belongs to the text at the same index.
        ativo_durante << timer_.isActive();
        // With a timer still running, the tick would fail again and open another box from within
        // this one, over and over. A monitor that stops its timer before showing the error gets
        // past here with a single entry.
        if (timer_.isActive())
            timer_.fire();
        return vx::Answer::Ok;
    }
    std::optional<QString> input(const vx::InputRequest &) override { return std::nullopt; }

    QStringList textos;
    QList<bool> ativo_durante;

private:
    // Only a reference, so the monitor that owns the timer has to outlive this object.
    vx::Timer &timer_;
    vx::DialogBackend *anterior_;
};

TEST_F(AcompanhamentoInventario, Monitor_FailingRefresh_ShowsOneBoxWithTheTimerStopped_AndTriesAgainAfterIt)
{
    // The first refresh still uses the working handler, so the test starts from a filled window
    // with a running timer.
    auto w = monitor();
    vx::server::CommandRegistry &comandos = session.server.core().commands();
    // A copy of the handler, not the pointer from find(): the entry is replaced next, and the
    // original is needed again at the end of the test.
    const vx::server::CommandHandler select = *comandos.find("SCE", "select_generico_sce");
    // Registering under the same name replaces the handler. Selecting a column that does not exist
    // makes the database itself raise the error, so it reaches the monitor the way a real one
    // would.
    comandos.add("SCE", "select_generico_sce", [](vx::server::CommandContext &ctx) {
        ctx.select(QStringLiteral("Select Coluna_Inexistente From CE_Inventario"));
        return QString();
    });
    {
        // The inner block limits the replaced dialog backend to this one tick.
        CaixasDuranteErro caixas(w->tmrControla_Tempo_Atualizacao);
        w->tmrControla_Tempo_Atualizacao.fire();
        // Stops the test here when the count is wrong, because the next checks read index 0.
        ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join(" | ").toStdString();
        EXPECT_FALSE(caixas.ativo_durante[0]);
        EXPECT_FALSE(caixas.textos[0].isEmpty());
    }
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive()) << "tried again ten seconds later";
    // An error is not taken for a closed inventory: the buttons stay usable.
    EXPECT_TRUE(w->btnComparativo_Estoque_Coleta->isEnabled());

    comandos.add("SCE", "select_generico_sce", select);
    // Without a new reading the label would show 4 either way, and a refresh that worked could not
    // be told from one that did nothing.
    session.server.exec("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade) VALUES (2, 1, 'A', 3, 2);");
    w->tmrControla_Tempo_Atualizacao.fire();
    EXPECT_EQ(w->lblQtde_Total_Coletada->text(), "5 Ítens");
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
}

// ---------------------------------------------------------------- missing lots

TEST_F(AcompanhamentoInventario, Comparativo_ListsTheStillMissingLotsByDescription)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta>();
    EXPECT_EQ(w->windowTitle(), "Inventário Eletrônico - Comparativo Estoque X Coleta Eletrônica");
    vx::ClientDataSet &ds = w->cdsComparativo_Estoque_Coleta;
    // The descriptions in order are ARAME 5, BOBINA 2,00 X 1200 and CHAPA 3,00. A000009 is absent
    // because it was read, A000004 because its loss was confirmed and A000005 because its balance
    // is zero.
    EXPECT_EQ(coluna(ds, "Numero_de_Lote"), QStringList({"A000007", "A000123", "A000003"}));
    // Owner 10 has the same CNPJ as company 1, so the group's description appears instead of the
    // name Própria. The surplus test shows the other case, an outside owner under its own name.
    EXPECT_EQ(coluna(ds, "Proprietario_do_Lote"), QStringList({"Grupo Aço", "Grupo Aço", "Grupo Aço"}));
    EXPECT_EQ(coluna(ds, "Fornecedor_do_Lote"), QStringList({"Usiminas", "Usiminas", "Usiminas"}));
    // Of these lots only A000003 has a row in CE_Lote_Saldo. The others must stay in the list with
    // an empty location rather than drop out.
    EXPECT_EQ(coluna(ds, "Descr_Localizacao"), QStringList({"", "", "RUA A"}));
    // The value is present in the data set but has no grid column, for which columnOf() returns
    // -1.
    EXPECT_NE(ds.findField("Valor_Atual"), nullptr);
    EXPECT_EQ(w->dbgComparativo_Estoque_Coleta->columnOf("Valor_Atual"), -1) << "not shown";
    QStringList titulos;
    for (int i = 0; i < w->dbgComparativo_Estoque_Coleta->model()->columnCount(); ++i)
        titulos << w->dbgComparativo_Estoque_Coleta->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Proprietário", "Tipo de Material", "Qtde", "Lote", "Descrição", "Almoxarifado", "Fornecedor",
                                    "Localização"}));
    EXPECT_TRUE(w->dbgComparativo_Estoque_Coleta->isReadOnly());

    // Shown again, the list is read again.
    session.server.exec("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade) VALUES (2, 1, 'A', 7, 1);");
    // Reading happens at each show, not once in the constructor. The reference ds stays valid
    // because the same data set is filled again.
    w->hide();
    showWindow(w.get());
    EXPECT_EQ(coluna(ds, "Numero_de_Lote"), QStringList({"A000123", "A000003"}));
}

TEST_F(AcompanhamentoInventario, Comparativo_Print_FollowsTheGridOrder_WithTitleFooterAndExport)
{
    // Fixes the time so that the issue line of the printed page can be compared to the second.
    FixedClock relogio(QDateTime(QDate(2024, 3, 8), QTime(14, 30, 5)));
    auto w = abrir<TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta>();
    vx::DBGrid *grade = w->dbgComparativo_Estoque_Coleta;
    // Lets pending layout events run, since the click position is worked out from the header's
    // section geometry.
    QApplication::processEvents();
    QHeaderView *header = grade->horizontalHeader();
    const int coluna_lote = grade->columnOf("Numero_de_Lote");
    ASSERT_GE(coluna_lote, 0);
    // Clicks the middle of the section, as the edges of a header section serve to resize it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(coluna_lote) + header->sectionSize(coluna_lote) / 2, header->height() / 2));
    EXPECT_EQ(coluna(w->cdsComparativo_Estoque_Coleta, "Numero_de_Lote"), QStringList({"A000003", "A000007", "A000123"}));

    // Moves to the last row of the new order. A report that began at the current row would print
    // this lot alone, and the final check needs a position other than the first row.
    ASSERT_TRUE(w->cdsComparativo_Estoque_Coleta.locate("Numero_de_Lote", vx::Value("A000123")));
    Modals modals;
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &p) {
        // Inside a lambda a failed ASSERT leaves only the lambda, which is enough here to keep
        // page(0) from being read without a page.
        ASSERT_EQ(p.model().pageCount(), 1);
        const vx::report::Page &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text("qrlTitulo"), "Lista Materiais Faltantes - Inventário");
        EXPECT_GT(pagina.size.width(), pagina.size.height()) << "landscape";
        // Letter is 11 inches long, 11 x 25,4 = 279,4 mm, and lies on its long side here.
        EXPECT_NEAR(pagina.size.width(), 279.4, 0.5) << "Letter";
        EXPECT_EQ(textos(p.model(), "qrdbNumero_de_Lote"), QStringList({"A000003", "A000007", "A000123"}));
        // Print uses three fixed decimals, and the values follow the lot order: 2, 1 and 12,5.
        EXPECT_EQ(textos(p.model(), "qrdbSaldo_Inventario"), QStringList({"2,000", "1,000", "12,500"}));
        EXPECT_EQ(pagina.text("qrlTitulo_Descr_Localizacao"), "Localização");
        EXPECT_EQ(pagina.text("qrlEmissao"), "Emissão: 08/03/2024 14:30:05");
        EXPECT_EQ(pagina.text("qrlUsuario"), "Impresso por: Ana");
        EXPECT_EQ(pagina.text("qrlPagina"), "Página: 1");
        // isVisibleTo() asks whether the button would show with its window, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(p.btnSalvarPDF->isVisibleTo(&p));
        EXPECT_TRUE(p.btnExportarPlanilha->isVisibleTo(&p));
    });
    click(w->btnImprimirLista);
    modals.verify();
    EXPECT_EQ(w->cdsComparativo_Estoque_Coleta.fieldByName("Numero_de_Lote")->asString(), "A000123") << "the window's row stays";
}

TEST_F(AcompanhamentoInventario, Comparativo_EmptyList_SaysSoAndPrintsNothing)
{
    // A reading takes a lot off the list whatever its quantity: A000123 is read with 1 against a
    // balance of 12,5.
    session.server.exec("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade) VALUES "
                        "(2, 1, 'A', 3, 1), (2, 1, 'A', 7, 1), (2, 1, 'A', 123, 1);");
    auto w = abrir<TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta>();
    EXPECT_TRUE(w->cdsComparativo_Estoque_Coleta.isEmpty());
    messages.expect(Information, "Não existem registros a serem impressos com os parâmetros selecionados");
    click(w->btnImprimirLista); // no preview is expected: an unexpected one fails the test
    messages.verify();
}

// ---------------------------------------------------------------- electronic surplus

TEST_F(AcompanhamentoInventario, Sobras_OneRowPerSurplusReading_WithValueAndOwner)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>();
    EXPECT_EQ(w->windowTitle(), "Inventário Eletrônico - Sobras Eletrônicas");
    vx::ClientDataSet &ds = w->cdsCE_Inventario_Item_Sobras_Eletronicas;
    // Ordered by description, PERFIL SEM CUSTO before TUBO SOBRANDO. A000021 is left out because
    // its first movement, on 05/03, is later than the start on 01/03.
    EXPECT_EQ(coluna(ds, "Numero_de_Lote"), QStringList({"A000022", "A000020"}));
    EXPECT_EQ(coluna(ds, "Proprietario_do_Lote"), QStringList({"Cliente X", "Cliente X"}));
    // Quantity times unit cost: 2,5 x 4 = 10. The missing cost of A000022 gives 0 and not an empty
    // value.
    EXPECT_EQ(coluna(ds, "Valor_Total"), QStringList({"0", "10"}));
    EXPECT_EQ(coluna(ds, "Quantidade"), QStringList({"0,75", "2,5"}));
    EXPECT_EQ(coluna(ds, "Descr_Localizacao"), QStringList({"", "PÁTIO"}));
    QStringList titulos;
    for (int i = 0; i < w->dbgSobras_Eletronicas->model()->columnCount(); ++i)
        titulos << w->dbgSobras_Eletronicas->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              QStringList({"Proprietário", "Tipo de Material", "Quantidade", "Valor Total", "Lote", "Descrição", "Localização"}));
}

TEST_F(AcompanhamentoInventario, Sobras_Print_MaximisedPreviewInTheGridOrder)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>();
    // Calls the title handler directly with the field, without a mouse click. Sorting by lot
    // number reverses the starting order, so the printed order shows that the sort was followed.
    w->GradeTitleClick(w->cdsCE_Inventario_Item_Sobras_Eletronicas.findField("Numero_de_Lote"));
    Modals modals;
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &p) {
        // The window state is a set of flags, so the bit is tested instead of comparing the whole
        // value.
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        const vx::report::Page &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text("qrlTitulo"), "Lista Sobras Eletrônicas - Inventário");
        // The printed page has this heading although the grid has no such column.
        EXPECT_EQ(pagina.text("qrlTitulo_Justificativa"), "Justificativa");
        EXPECT_EQ(textos(p.model(), "qrdbNumero_de_Lote"), QStringList({"A000020", "A000022"}));
        EXPECT_EQ(textos(p.model(), "qrdbQuantidade"), QStringList({"2,500", "0,750"}));
        EXPECT_EQ(textos(p.model(), "qrdbValor_Total"), QStringList({"10,00", "0,00"}));
        EXPECT_EQ(pagina.text("qrlUsuario"), "Impresso por: Ana");
        EXPECT_TRUE(p.btnExportarPlanilha->isVisibleTo(&p));
    });
    click(w->btnImprimirLista);
    modals.verify();
}

class AcompanhamentoOutraEmpresa : public AcompanhamentoInventario {
protected:
    // Same data seen from company 2. Both inventories belong to company 1, so an open one of
    // another company must not be used.
    AcompanhamentoOutraEmpresa() : AcompanhamentoInventario(kAcompanhamentoFixture, 2) {}
};

TEST_F(AcompanhamentoOutraEmpresa, Sobras_ACompanyWithoutOpenInventory_SeesNoSurplus_AndPrintsNothing)
{
    auto w = abrir<TfrmCE_Inventario_Eletronico_Sobras_Eletronicas>();
    // The data set is open and has no rows, so the empty list comes from a read and not from one
    // that was skipped.
    EXPECT_TRUE(w->cdsCE_Inventario_Item_Sobras_Eletronicas.active());
    EXPECT_TRUE(w->cdsCE_Inventario_Item_Sobras_Eletronicas.isEmpty());
    // The wording is shorter than that of the missing lots list; the two texts are not
    // interchangeable.
    messages.expect(Information, "Não existem registros a serem impressos");
    click(w->btnImprimirLista);
    messages.verify();
}

// ---------------------------------------------------------------- demo

TEST(AcompanhamentoDemo, TheDemoInventoryInProgressShowsProgressMissingLotsAndSurplus)
{
    ClientSession session(QString(), 1, 1);
    // The demo data must be in place before the first window is shown, because the windows read at
    // that moment.
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    // The windows stand on the stack after the session, so they are destroyed before their parent.
    // In the opposite order the parent would try to delete objects it did not allocate.
    TfrmCE_Inventario_Eletronico_Acompanhamento monitor(&session.main());
    showWindow(&monitor);
    EXPECT_EQ(monitor.lblDescricao_Inventario->text(), "Inventário Semestral 2024");
    EXPECT_GT(monitor.pbPercentual_Andamento->value(), 0);
    EXPECT_TRUE(monitor.btnComparativo_Estoque_Coleta->isEnabled());

    TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta faltantes(&session.main());
    showWindow(&faltantes);
    EXPECT_FALSE(faltantes.cdsComparativo_Estoque_Coleta.isEmpty());
    TfrmCE_Inventario_Eletronico_Sobras_Eletronicas sobras(&session.main());
    showWindow(&sobras);
    // Tied to one lot of the demo data, so a change to the demo's readings or movements may need a
    // change here.
    EXPECT_EQ(coluna(sobras.cdsCE_Inventario_Item_Sobras_Eletronicas, "Numero_de_Lote"), QStringList({"A003711"}));
}

} // namespace
