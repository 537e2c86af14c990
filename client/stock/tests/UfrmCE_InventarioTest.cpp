// Control of the collector inventories: the interpretation of the captured records and the
// comparison with the stock (exact commands, messages, the wait window, the server's
// refusals), the difference list's order and its printed list.

#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inventario.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Company 1: inventories 2 and 3, groups 1 and 2 (types 12 and 13 of group 1, 21 of group 2,
// 14 of group 1 in company 2), locations 3 and 4 (9 of company 2). Inventory 2 has three
// captured records, the second unreadable. Lots A000001 (type 12, 2,5 at location 3) and
// A000004 (type 12, no balance).
const QString kFixture = QStringLiteral(R"(
INSERT INTO CE_Inventario (ID_Inventario, ID_Empresa, Descricao_do_Inventario) VALUES
  (2, 1, 'Inventário Palm 2024'), (3, 1, 'Inventário Geral'), (5, 2, 'Filial');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados a Frio'), (2, 'Galvanizados');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (12, 1, 1, 'Bobina'), (13, 1, 1, 'Chapa'), (21, 1, 2, 'Zincado'), (14, 2, 1, 'Da Filial');
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES
  (3, 1, 'Pátio'), (4, 1, 'Rua A'), (9, 2, 'Filial');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 12);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES
  (1, 'A', 1, 1, 'BOBINA 1,50'), (1, 'A', 4, 1, 'BOBINA 2,00');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 1, 45, 3, 2.5);
INSERT INTO CE_Inventario_Captura (ID_Inventario, ID_Empresa, Sequencia, Registro, Interpretado) VALUES
  (2, 1, 1, 'A000001;2,4', 'N'), (2, 1, 2, 'A00000l;1', 'N'), (2, 1, 3, 'A000004;1,75', 'N');
)");

// The whole text is compared, so the order of the elements counts as well: inventory first,
// company second. The ids are those of 'Inventário Palm 2024' in the fixture, inventory 2 of
// company 1.
const QString kInterpretar = QStringLiteral(
    "<interpretar_inventario_palm><id_inventario>2</id_inventario><id_empresa>1</id_empresa></interpretar_inventario_palm>");
// Shown before any question when no inventory is chosen. The comparison answers a blank inventory
// with the same words.
const QString kSelecionar = QStringLiteral("Favor selecionar um inventário a processar");
const QString kConfirmaInterpretacao = QStringLiteral("Confirma a Interpretação dos Registros?");
const QString kConfirmaComparacao = QStringLiteral("Iniciar a comparação do inventário com o estoque atual?");

// Each test gets its own server data and an open window. A test chooses in the combos, announces
// the messages it expects, clicks, and then looks at three places: the commands the server
// recorded, the window's datasets and the server's tables.
class ControleInventario : public ::testing::Test {
protected:
    ControleInventario() : session(kFixture)
    {
        // This grant is what the server looks at when a command arrives.
        // WithoutTheMenuGrant_TheServerRefusesBothCommands takes it away again after the window is
        // open, and both commands are then refused.
        session.server.grant({QStringLiteral("CE_Inventario")});
        w = std::make_unique<TfrmCE_Inventario>(&session.main());
        showWindow(w.get());
    }

    // Gives the complete texts of the recorded commands whose root element is nome, in the order
    // they were recorded. An empty list therefore means that nothing of that name reached the
    // server, and a list of one also proves that it was not sent twice.
    QStringList enviados(const QString &nome)
    {
        QStringList lista;
        // The closing '>' belongs to the prefix, so a command whose name merely begins with nome
        // is not taken for it.
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
                lista << c.input;
        return lista;
    }

    // The command's handler notes whether the wait window was up while it ran.
    void notarEspera(const QString &comando)
    {
        // The handler is copied before add puts the wrapper under the same name, because the
        // wrapper has to call it and must not depend on the entry it takes the place of. The
        // result of find is dereferenced at once, so comando has to be registered already.
        const vx::server::CommandHandler original = *session.server.core().commands().find(QStringLiteral("SCE"), comando);
        session.server.core().commands().add(QStringLiteral("SCE"), comando, [this, original](vx::server::CommandContext &ctx) {
            // Noted before the original handler runs, while the client is still waiting for the
            // reply. The pointer is tested first because no wait window need exist at that moment.
            esperaVisivel = frmShow_Message && frmShow_Message->isVisible();
            return original(ctx);
        });
    }

    // Confirms and runs the comparison with whatever is chosen. The choices have to be complete
    // beforehand: otherwise the window shows a message naming what to choose instead of this
    // question, and verify fails.
    void comparar()
    {
        // Announced before the click because the question comes up, and needs its answer, while
        // the click is still being handled.
        messages.expect(Confirmation, kConfirmaComparacao, Answer::Yes);
        click(w->btnComparar_Estoque_com_Inventario);
        messages.verify();
    }

    // A reply of the comparison given by the test; lots as {description, stock, count}.
    void respostaComparacao(std::initializer_list<std::array<const char *, 3>> lotes)
    {
        // Lots are numbered from 1 in the order given, all in series A. The second lot {"A000002 -
        // BOBINA", "2,5", "1"} becomes id_lote 2 with 2,5 in stock and 1 counted. The id is filled
        // in first; the three texts then go in together in one arg call, so a '%' followed by a
        // digit inside a description would not be taken for a place to fill.
        QString texto = QStringLiteral("<comparar_estoque_atual_com_inventario>");
        int id = 0;
        for (const auto &l : lotes)
            texto += QStringLiteral("<lote><id_lote>%1</id_lote><serie_lote>A</serie_lote><descricao_lote>%2</descricao_lote>"
                                    "<quantidade_estoque>%3</quantidade_estoque><quantidade_inventario>%4</quantidade_inventario></lote>")
                         .arg(++id)
                         .arg(QString::fromUtf8(l[0]), QString::fromUtf8(l[1]), QString::fromUtf8(l[2]));
        // From here on the comparison gets this text as its reply, whatever the tables hold, so
        // call it before comparar().
        session.server.reply(QStringLiteral("SCE"), QStringLiteral("comparar_estoque_atual_com_inventario"),
                             texto + QStringLiteral("</comparar_estoque_atual_com_inventario>"));
    }

    // Prints the list and keeps the preview's first page.
    vx::report::Page imprimir()
    {
        // Declared outside the handler because the preview exists only while it is open; the page
        // is copied out so that the test can read it afterwards.
        vx::report::Page pagina;
        Modals modals;
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
            // ASSERT needs a function that returns nothing, which the handler is and imprimir is
            // not. A failure leaves the handler only: the test goes on with an empty page.
            ASSERT_EQ(p.model().pageCount(), 1);
            pagina = p.model().page(0);
        });
        // The preview is modal, so trigger comes back only after the handler above has run; the
        // expectation has to be in place by then.
        w->ImprimirLista1->trigger();
        modals.verify();
        return pagina;
    }

    // Members are destroyed in reverse order, so w goes while the session, whose main window it
    // was built on, still exists. Keep session declared before w.
    ClientSession session;
    Messages messages;
    std::unique_ptr<TfrmCE_Inventario> w;
    // Starts false and is set only by the handler from notarEspera, so a command that never
    // arrives fails the check just as one sent without the wait window does.
    bool esperaVisivel = false;
};

} // namespace

// ---------------------------------------------------------------- interpretation

TEST_F(ControleInventario, Interpretar_SendsTheExactCommandUnderTheWaitWindow_ThenTellsItIsDone)
{
    EXPECT_EQ(w->windowTitle(), "Controle de Inventário");
    EXPECT_EQ(w->btnInterpretar->text(), "Interpretar Registros Capturados dos Palms");
    // Has to come before the click, since the wrapper sees only commands handled after it is
    // registered.
    notarEspera(QStringLiteral("interpretar_inventario_palm"));
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    messages.expect(Confirmation, kConfirmaInterpretacao, Answer::Yes).expect(Information, "Interpretação dos Palms Efetuada");
    click(w->btnInterpretar);
    messages.verify();

    EXPECT_EQ(enviados(QStringLiteral("interpretar_inventario_palm")), QStringList({kInterpretar}));
    EXPECT_TRUE(esperaVisivel);
    // The wait window is hidden after the command, not destroyed; the pointer can still be used
    // here.
    EXPECT_FALSE(frmShow_Message->isVisible());
    // Two readings; the unreadable record is left for another look.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Inventario_Item WHERE ID_Inventario = 2"), "2");
    // Sequencia 2 holds 'A00000l;1', with a letter l where the last digit of the lot belongs. It
    // adds no item, which is why three captured records give a count of 2, and it keeps its 'N'.
    EXPECT_EQ(session.server.value("SELECT Interpretado FROM CE_Inventario_Captura WHERE Sequencia = 2"), "N");
}

// The two ways out before anything is sent. With a blank inventory the message comes alone,
// without the question; with an inventory chosen the question comes and No ends it. The last check
// covers both clicks, since the list is never cleared in between.
TEST_F(ControleInventario, Interpretar_BlankInventoryOrNo_SendsNothing)
{
    messages.expect(Information, kSelecionar);
    click(w->btnInterpretar);
    messages.verify();

    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Geral"));
    messages.expect(Confirmation, kConfirmaInterpretacao, Answer::No);
    click(w->btnInterpretar);
    messages.verify();
    EXPECT_TRUE(enviados(QStringLiteral("interpretar_inventario_palm")).isEmpty());
}

// The choice is made while the inventory still belongs to company 1, so the window holds a valid
// id that the server no longer accepts. This shows that the server looks at the company again and
// that the window shows the reason it gives.
TEST_F(ControleInventario, Interpretar_ARefusalIsShownInsteadOfTheSuccess)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    // The inventory went to another company after the window listed it.
    session.server.exec(QStringLiteral("UPDATE CE_Inventario SET ID_Empresa = 2 WHERE ID_Inventario = 2;"));
    messages.expect(Confirmation, kConfirmaInterpretacao, Answer::Yes)
        .expect(Information, "Inventário 2 não cadastrado nesta empresa.");
    click(w->btnInterpretar);
    messages.verify();
    // The refusal comes back as an ordinary reply, so the window has to tell it from a completed
    // run before it announces success.
    EXPECT_FALSE(messages.wasShown("Interpretação dos Palms Efetuada"));
    EXPECT_FALSE(frmShow_Message->isVisible());
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Inventario_Item"), "0");
}

// ---------------------------------------------------------------- comparison

TEST_F(ControleInventario, Comparar_ByLocation_CarriesTheLocationBetweenInventoryAndCompany)
{
    notarEspera(QStringLiteral("comparar_estoque_atual_com_inventario"));
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    // A location is enough by itself: neither group nor type is chosen, no message asks for them,
    // and their elements are left out of the command instead of being sent blank.
    escolher(w->dbLkpLocalizacao, QStringLiteral("Pátio"));
    comparar();
    EXPECT_EQ(enviados(QStringLiteral("comparar_estoque_atual_com_inventario")),
              QStringList({"<comparar_estoque_atual_com_inventario><id_inventario>2</id_inventario><id_localizacao>3</id_localizacao>"
                           "<id_empresa>1</id_empresa></comparar_estoque_atual_com_inventario>"}));
    EXPECT_TRUE(esperaVisivel);
    EXPECT_FALSE(frmShow_Message->isVisible());
    // Output_XML keeps the reply exactly as received. Comparing it with the last recorded command
    // also requires the comparison to be the last thing sent to the server.
    EXPECT_EQ(w->Output_XML, session.server.commands().back().reply);
    // Nothing interpreted yet: A000001 is in stock and not counted.
    EXPECT_EQ(coluna(w->cdsEstoque, "Descricao_Lote"), QStringList({"A000001 - BOBINA 1,50"}));
    // The balance is stored as 2.5 and read here with a decimal comma and no padding; the three
    // decimals seen elsewhere belong to the grid and to the printed list.
    EXPECT_EQ(coluna(w->cdsEstoque, "Quantidade_Estoque"), QStringList({"2,5"}));
    EXPECT_EQ(coluna(w->cdsEstoque, "Quantidade_Inventario"), QStringList({"0"}));
}

// The location is picked before the group, and the command carries group and type only. In
// Comparar_ATypeOfAnotherGroupIsNotSent the location is picked after the group, and there the
// location is sent and the group is not.
TEST_F(ControleInventario, Comparar_GroupAndType_LeaveTheLocationOut)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    escolher(w->dbLkpLocalizacao, QStringLiteral("Pátio"));
    escolher(w->dblkpCE_Grupo_Produto, QStringLiteral("Laminados a Frio"));
    // The types of the chosen group of the company only.
    EXPECT_EQ(coluna(w->cdsTipo_Produto, "Descricao_Tipo_Produto"), QStringList({"Bobina", "Chapa"}));
    escolher(w->dblkpTipo_Produto, QStringLiteral("Bobina"));
    comparar();
    EXPECT_EQ(enviados(QStringLiteral("comparar_estoque_atual_com_inventario")),
              QStringList({"<comparar_estoque_atual_com_inventario><id_inventario>2</id_inventario><id_grupo_produto>1"
                           "</id_grupo_produto><id_tipo_produto>12</id_tipo_produto><id_empresa>1</id_empresa>"
                           "</comparar_estoque_atual_com_inventario>"}));
}

// Record 'A000001;2,4' gives a count of 2,4 against 2,5 in stock. 'A000004;1,75' is a lot without
// a row in CE_Lote_Saldo, so its stock shows as 0, yet it is listed because it was counted. Both
// lots are of product 1, which is type 12, the type chosen.
TEST_F(ControleInventario, Comparar_AfterTheInterpretation_ListsTheCountAndALotReadWithoutBalance)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    messages.expect(Confirmation, kConfirmaInterpretacao, Answer::Yes).expect(Information, "Interpretação dos Palms Efetuada");
    click(w->btnInterpretar);
    messages.verify();
    escolher(w->dblkpCE_Grupo_Produto, QStringLiteral("Laminados a Frio"));
    escolher(w->dblkpTipo_Produto, QStringLiteral("Bobina"));
    comparar();
    EXPECT_EQ(coluna(w->cdsEstoque, "Descricao_Lote"), QStringList({"A000001 - BOBINA 1,50", "A000004 - BOBINA 2,00"}));
    EXPECT_EQ(coluna(w->cdsEstoque, "Quantidade_Estoque"), QStringList({"2,5", "0"}));
    EXPECT_EQ(coluna(w->cdsEstoque, "Quantidade_Inventario"), QStringList({"2,4", "1,75"}));
    // Rows count from 0, so row 1 is A000004. The same value is "1,75" in the dataset and "1,750"
    // in the grid.
    EXPECT_EQ(w->DBGrid1->textAt(1, "Quantidade_Inventario"), "1,750");
}

TEST_F(ControleInventario, Comparar_MissingChoices_NameWhatIsMissing_SendNothing)
{
    // A null choice leaves that combo untouched, so it stays as the new window opened it.
    struct Caso {
        const char *inventario, *grupo, *tipo, *localizacao, *mensagem;
    };
    // The first case fills in everything but the inventory, so its message cannot come from
    // another gap. The second leaves group, type and location blank and gets the message about the
    // group, which shows that the group is asked for before the type.
    const Caso casos[] = {
        // A blank inventory no longer stands for the first one of the list.
        {nullptr, "Laminados a Frio", "Bobina", "Pátio", "Favor selecionar um inventário a processar"},
        {"Inventário Palm 2024", nullptr, nullptr, nullptr, "Obrigatório selecionar o grupo do produto !"},
        {"Inventário Palm 2024", "Laminados a Frio", nullptr, nullptr, "Obrigatório selecionar o tipo do produto !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new window for each case, because the choices of the case before would otherwise still
        // be in the combos.
        w = std::make_unique<TfrmCE_Inventario>(&session.main());
        showWindow(w.get());
        const auto escolherSe = [](vx::DBLookupComboBox *combo, const char *texto) {
            if (texto)
                escolher(combo, QString::fromUtf8(texto));
        };
        escolherSe(w->dblkpCE_Inventario, c.inventario);
        escolherSe(w->dbLkpLocalizacao, c.localizacao);
        escolherSe(w->dblkpCE_Grupo_Produto, c.grupo);
        escolherSe(w->dblkpTipo_Produto, c.tipo);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnComparar_Estoque_com_Inventario);
        messages.verify();
    }
    // Answering No sends nothing either.
    messages.expect(Confirmation, kConfirmaComparacao, Answer::No);
    // The window is still that of the last case, with inventory and group chosen, so the type is
    // all it needs to reach the question.
    escolher(w->dblkpTipo_Produto, QStringLiteral("Bobina"));
    click(w->btnComparar_Estoque_com_Inventario);
    messages.verify();
    // The session is shared by the windows of the loop, so this covers the three cases and the No
    // together.
    EXPECT_TRUE(enviados(QStringLiteral("comparar_estoque_atual_com_inventario")).isEmpty());
}

TEST_F(ControleInventario, Comparar_ATypeOfAnotherGroupIsNotSent)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    escolher(w->dblkpCE_Grupo_Produto, QStringLiteral("Laminados a Frio"));
    escolher(w->dblkpTipo_Produto, QStringLiteral("Bobina"));
    escolher(w->dblkpCE_Grupo_Produto, QStringLiteral("Galvanizados"));
    // Type 12 belongs to group 1. Choosing group 2 has to empty the combo, or the command could
    // pair group 2 with a type that is not in it.
    EXPECT_EQ(w->dblkpTipo_Produto->displayValue(), "");
    messages.expect(Information, "Obrigatório selecionar o tipo do produto !");
    click(w->btnComparar_Estoque_com_Inventario);
    messages.verify();

    // The group is still chosen and the type still blank, but picking a location now makes the
    // comparison possible: location 4 goes out, without group or type.
    escolher(w->dbLkpLocalizacao, QStringLiteral("Rua A"));
    comparar();
    EXPECT_EQ(enviados(QStringLiteral("comparar_estoque_atual_com_inventario")),
              QStringList({"<comparar_estoque_atual_com_inventario><id_inventario>2</id_inventario><id_localizacao>4</id_localizacao>"
                           "<id_empresa>1</id_empresa></comparar_estoque_atual_com_inventario>"}));
}

TEST_F(ControleInventario, Comparar_ARefusalIsShownAndTheListStaysEmpty)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    escolher(w->dbLkpLocalizacao, QStringLiteral("Pátio"));
    session.server.exec(QStringLiteral("UPDATE CE_Inventario SET ID_Empresa = 2 WHERE ID_Inventario = 2;"));
    messages.expect(Confirmation, kConfirmaComparacao, Answer::Yes).expect(Information, "Inventário 2 não cadastrado nesta empresa.");
    click(w->btnComparar_Estoque_com_Inventario);
    messages.verify();
    // The list is open but has no rows, the same state as before a comparison, so grid and print
    // can still use it after a refusal.
    EXPECT_TRUE(w->cdsEstoque.active());
    EXPECT_TRUE(w->cdsEstoque.isEmpty());
}

// ---------------------------------------------------------------- the list and its print

TEST_F(ControleInventario, Lista_SortedPastTheLotCode_TitleClickResorts_PrintFollows)
{
    // The lots arrive as 1, 2, 3, 4 and are listed as 3, 4, 2, 1. Sorting by the whole text would
    // have kept the order of the codes; here BOBINA comes before ZINCADO, and the two lots without
    // a description come first.
    respostaComparacao({{"A000001 - ZINCADO", "1", "3"}, {"A000002 - BOBINA", "2,5", "1"}, {"A000003 - ", "0", "2,25"},
                        {"A000004", "4", "0"}});
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    escolher(w->dbLkpLocalizacao, QStringLiteral("Pátio"));
    comparar();
    EXPECT_EQ(coluna(w->cdsEstoque, "Descricao_Lote"),
              QStringList({"A000003 - ", "A000004", "A000002 - BOBINA", "A000001 - ZINCADO"}));
    EXPECT_EQ(w->cdsEstoque.recNo(), 1);
    // A result of -1 means that the grid has no column for the field.
    EXPECT_EQ(w->DBGrid1->columnOf("Descricao_Ordenacao"), -1);

    // Lets pending layout work finish, since the click below is aimed with the header's current
    // geometry.
    QApplication::processEvents();
    QHeaderView *header = w->DBGrid1->horizontalHeader();
    const int coluna_inventario = w->DBGrid1->columnOf("Quantidade_Inventario");
    // ASSERT and not EXPECT: with -1 the position of the click would be computed from a column
    // that does not exist.
    ASSERT_GE(coluna_inventario, 0);
    EXPECT_EQ(w->DBGrid1->model()->headerData(coluna_inventario, Qt::Horizontal).toString(), "Qtde. Inventário");
    // A header view takes its mouse events on the viewport, so the click goes there and not to the
    // header itself. Half the section's width past its left edge is the middle of the title, away
    // from the borders where a press starts a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(coluna_inventario) + header->sectionSize(coluna_inventario) / 2,
                             header->height() / 2));
    EXPECT_EQ(coluna(w->cdsEstoque, "Quantidade_Inventario"), QStringList({"0", "1", "2,25", "3"}));

    const vx::report::Page pagina = imprimir();
    EXPECT_EQ(pagina.text("lbInventario"), "Inventário Palm 2024");
    // The print follows the order left by the title click: counts 0, 1, 2,25 and 3 are lots 4, 2,
    // 3 and 1.
    EXPECT_EQ(pagina.texts("qrdbDescricao_Lote"), QStringList({"A000004", "A000002 - BOBINA", "A000003 - ", "A000001 - ZINCADO"}));
    EXPECT_EQ(pagina.texts("qrdbQuantidade_Inventario"), QStringList({"0,000", "1,000", "2,250", "3,000"}));
    // Stock adds up to 1 + 2,5 + 0 + 4 = 7,5 and the count to 3 + 1 + 2,25 + 0 = 6,25, both
    // printed with three decimals.
    EXPECT_EQ(pagina.text("qrexTotal_Estoque"), "7,500");
    EXPECT_EQ(pagina.text("qrexTotal_Inventario"), "6,250");
    // The window's list keeps its own cursor.
    EXPECT_TRUE(w->cdsEstoque.active());
}

// Printing does not depend on a comparison: an inventory is chosen and the empty list goes
// straight to the preview, which still has one page.
TEST_F(ControleInventario, Imprimir_AnEmptyList_TitleHeadingsAndZeroTotals)
{
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Geral"));
    const vx::report::Page pagina = imprimir();
    EXPECT_EQ(pagina.text("lbInventario"), "Inventário Geral");
    EXPECT_EQ(pagina.texts("qrlLote"), QStringList({"Lote"}));
    EXPECT_EQ(pagina.text("qrlQtde_Estoque"), "Qtde. Estoque");
    EXPECT_EQ(pagina.text("qrlQtde_Inventario"), "Qtde. Inventário");
    EXPECT_TRUE(pagina.texts("qrdbDescricao_Lote").isEmpty());
    EXPECT_EQ(pagina.text("qrlTotais"), "Totais..:");
    EXPECT_EQ(pagina.text("qrexTotal_Estoque"), "0,000");
    EXPECT_EQ(pagina.text("qrexTotal_Inventario"), "0,000");
}

// Inventory 5 and location 9 belong to company 2 and have to be absent. The groups carry no
// company in the fixture, so both are listed.
TEST_F(ControleInventario, OpensFromTheMenuRegistry_ListsTheCompanysInventoriesAndLocations)
{
    Modals modals;
    modals.expect<TfrmCE_Inventario>("TfrmCE_Inventario", [](TfrmCE_Inventario &j) {
        EXPECT_EQ(coluna(j.cdsCE_Inventario, "Descricao_do_Inventario"), QStringList({"Inventário Palm 2024", "Inventário Geral"}));
        EXPECT_EQ(coluna(j.cdsCE_Localizacao, "Descricao_Localizacao"), QStringList({"Pátio", "Rua A"}));
        EXPECT_EQ(coluna(j.cdsCE_Grupo_Produto, "Descricao_Grupo_Produto"), QStringList({"Laminados a Frio", "Galvanizados"}));
        // No group is chosen yet, so the types have not been opened.
        EXPECT_FALSE(j.cdsTipo_Produto.active());
        EXPECT_TRUE(j.cdsEstoque.isEmpty());
        j.reject();
        // Checked inside the handler, while the window still exists: reject closes the list's
        // dataset as well as the window.
        EXPECT_FALSE(j.cdsEstoque.active());
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Inventario"), &session.main());
    modals.verify();
}

TEST_F(ControleInventario, WithoutTheMenuGrant_TheServerRefusesBothCommands)
{
    // Removes the grant made in the constructor with the window already open. The window still
    // asks its question, so the refusal has to come from the server, and it arrives as an Error,
    // where a refused inventory arrives as Information.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade;"));
    const QString semHabilitacao = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");
    escolher(w->dblkpCE_Inventario, QStringLiteral("Inventário Palm 2024"));
    messages.expect(Confirmation, kConfirmaInterpretacao, Answer::Yes).expect(Error, semHabilitacao);
    click(w->btnInterpretar);
    messages.verify();
    EXPECT_FALSE(frmShow_Message->isVisible());
    // No captured record was marked, so the command was stopped before it changed the data.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CE_Inventario_Captura WHERE Interpretado = 'S'"), "0");

    escolher(w->dbLkpLocalizacao, QStringLiteral("Pátio"));
    messages.expect(Confirmation, kConfirmaComparacao, Answer::Yes).expect(Error, semHabilitacao);
    click(w->btnComparar_Estoque_com_Inventario);
    messages.verify();
    EXPECT_FALSE(frmShow_Message->isVisible());
}
