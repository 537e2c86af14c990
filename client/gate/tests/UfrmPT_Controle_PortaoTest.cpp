// The gate control: numbering of records and items, the entry time sent for the trucks that
// entered on a new record (and only then), the vehicle already inside, the item delete, the
// search with its item filter, Enter and Escape, and no generic update on the server.

#include "client/gate/UfrmPT_Controle_Portao.h"
#include "client/gate/UfrmProcura_PT_Controle_Portao.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Trucks ABC1234 (open entries 20 and 23, entry 24 already inside), XYZ9876 (open entry 21),
// DEF5678 (open entry 22); ABC1234 of company 2 (open entry 25). Record 5 (sequence 7) has three
// items: GHI9012 entered and is inside; JKL3456 entered, then left on record 6.
const QString kControlePortaoFixture = QStringLiteral(R"(
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa) VALUES (1, 1, 'ABC1234'), (2, 1, 'XYZ9876'), (3, 1, 'DEF5678'), (4, 2, 'ABC1234');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, Data_Entrada) VALUES
  (20, 1, 1, NULL), (21, 1, 2, NULL), (22, 1, 3, NULL), (23, 1, 1, NULL), (24, 1, 1, '2016-01-04 08:00:00'), (25, 2, 4, NULL);
INSERT INTO PT_Controle_Portao (ID_Controle_Portao, ID_Empresa, Numero_Abertura_Fechamento, Data_Abertura_Fechamento) VALUES
  (5, 1, 7, '2015-12-01 08:00:00'), (6, 1, 8, '2015-12-02 08:00:00');
INSERT INTO PT_Controle_Portao_Item (ID_Controle_Portao, ID_Controle_Portao_Item, Entrada_ou_Saida, Descricao_Item, Placa_do_Veiculo) VALUES
  (5, 1, 'E', 'Bobinas', 'GHI9012'), (5, 2, 'E', 'Chapas', 'JKL3456'), (5, 3, 'S', 'Sucata', NULL), (6, 1, 'S', 'Chapas', 'JKL3456');
)");

// Gives the tests a server loaded with the records above, a fixed clock and helpers that work the
// window as a user would.
class ControlePortao : public RegistroTeste {
protected:
    // The grant comes before a test opens the window, so each test starts with access to
    // PT_Controle_Portao.
    ControlePortao() : RegistroTeste(kControlePortaoFixture, 1, 3) { session.server.grant({"PT_Controle_Portao"}); }

    // Types an item row as the grid would: its three columns.
    void item(TfrmPT_Controle_Portao &w, const char *tipo, const char *descricao, const char *placa)
    {
        // The row is left unposted. A test that looks at what happens on posting calls post
        // itself, and the next call moves on to a new row.
        vx::ClientDataSet &itens = w.cdsPT_Controle_Portao_Item;
        // The row the insert began with is typed first; each further row is a new one.
        if (itens.state() != vx::DataSetState::Insert || !itens.fieldByName("Entrada_ou_Saida")->isNull())
            itens.append();
        itens.fieldByName("Entrada_ou_Saida")->setText(QString::fromLatin1(tipo));
        itens.fieldByName("Descricao_Item")->setText(QString::fromUtf8(descricao));
        itens.fieldByName("Placa_do_Veiculo")->setText(QString::fromLatin1(placa));
    }

    // Lists record 5 through the search by its sequence.
    void listarRegistro5(TfrmPT_Controle_Portao &w)
    {
        // The expectation must be in place before the click, because the click opens the search as
        // a modal dialog and the handler is what fills and closes it.
        Modals modals;
        modals.expect<TfrmProcura_PT_Controle_Portao>("frmProcura_PT_Controle_Portao", [](TfrmProcura_PT_Controle_Portao &p) {
            typeText(p.edtSequencial, "7");
            click(&p, "btnFiltrar");
        });
        click(&w, "btnFiltrar");
    }

    // The same instant appears in kCmdEntrada and in the server checks, so changing it means
    // changing those too.
    FixedClock clock{QDateTime(QDate(2016, 1, 5), QTime(14, 30))};
};

// The command is compared as a whole text, so element order and the day-first date are part of
// what the tests fix. The placeholder takes the plate.
const QString kCmdEntrada = QStringLiteral(
    "<atualizar_data_entrada_pt_entrada_saida><id_empresa>1</id_empresa><placa_do_veiculo>%1</placa_do_veiculo>"
    "<data_entrada>05/01/2016 14:30:00</data_entrada></atualizar_data_entrada_pt_entrada_saida>");

} // namespace

// Follows a new record from numbering to the entry times on the server. The fixture's highest key
// is 6 and its highest sequence 8, so the record gets 7 and 9.
TEST_F(ControlePortao, NewRecord_NumbersItsItems_AndGivesTheTrucksThatEnteredTheirEntryTime)
{
    auto w = abrir<TfrmPT_Controle_Portao>();
    EXPECT_EQ(w->windowTitle(), "Controle de Portão");
    EXPECT_TRUE(w->cdsPT_Controle_Portao.isEmpty()) << "the list starts with the records made while the window is open";

    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->cdsPT_Controle_Portao.fieldByName("ID_Controle_Portao")->asInteger(), 7);
    EXPECT_EQ(w->cdsPT_Controle_Portao.fieldByName("Numero_Abertura_Fechamento")->asInteger(), 9);
    // Typed in lower case on purpose: the checks below expect E and ABC1234.
    item(*w, "e", "Bobinas", "abc1234");
    item(*w, "S", "Sucata", "DEF5678");
    item(*w, "E", "Chapas", "XYZ9876");
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao_Item, "ID_Controle_Portao_Item"), QStringList({"1", "2", "3"}));
    // Enter in the item grid confirms the whole record, as the end of editing below shows.
    pressKey(w->grdPT_Controle_Portao_Item, Qt::Key_Return);

    EXPECT_FALSE(w->Editando());
    // One command per item that entered, in item order; DEF5678 is leaving and gets none.
    EXPECT_EQ(session.server.commandTexts("atualizar_data_entrada_pt_entrada_saida"),
              QStringList({kCmdEntrada.arg("ABC1234"), kCmdEntrada.arg("XYZ9876")}));
    // Three rows from two commands: ABC1234 has the open entries 20 and 23, and XYZ9876 has 21.
    // Entry 24 already had a time and keeps it.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Entrada = '2016-01-05 14:30:00'"), "3");
    // Entry 22 belongs to the truck that left, and 25 has the plate ABC1234 but in company 2. Both
    // must stay open.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Entrada IS NULL AND ID_PT_Entrada_Saida IN (22, 25)"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) || '/' || MIN(Placa_do_Veiculo) FROM PT_Controle_Portao_Item WHERE ID_Controle_Portao = 7"),
              "3/ABC1234");
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao, "ID_Controle_Portao"), QStringList({"7"}));
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao_Item, "Entrada_ou_Saida"), QStringList({"E", "S", "E"}));
}

// With no earlier record there is no highest number to add to, so key, sequence and item must all
// start at 1.
TEST_F(ControlePortao, FirstRecord_IsKeyAndSequenceOne)
{
    session.server.exec(QStringLiteral("DELETE FROM PT_Controle_Portao_Item; DELETE FROM PT_Controle_Portao;"));
    auto w = abrir<TfrmPT_Controle_Portao>();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->cdsPT_Controle_Portao.fieldByName("ID_Controle_Portao")->asInteger(), 1);
    EXPECT_EQ(w->cdsPT_Controle_Portao.fieldByName("Numero_Abertura_Fechamento")->asInteger(), 1);
    // The insert already began the first item row, so it has its number before anything is typed.
    EXPECT_EQ(w->cdsPT_Controle_Portao_Item.fieldByName("ID_Controle_Portao_Item")->asInteger(), 1);
    // Escape is not the window's: the record stays being inserted.
    pressKey(w->grdPT_Controle_Portao_Item, Qt::Key_Escape);
    EXPECT_TRUE(w->Editando());
    click(w.get(), "btnCancelar");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Controle_Portao"), "0");
}

// Record 5 has three items on the server, so the two added here become 4 and 5.
TEST_F(ControlePortao, EditedRecord_NumbersAfterTheServersItems_AndSendsNoEntryTime)
{
    auto w = abrir<TfrmPT_Controle_Portao>();
    listarRegistro5(*w);
    ASSERT_EQ(coluna(w->cdsPT_Controle_Portao, "ID_Controle_Portao"), QStringList({"5"}));
    ASSERT_EQ(w->cdsPT_Controle_Portao_Item.recordCount(), 3);
    click(w.get(), "btnAlterar");
    // ABC1234 has open entries that a new record would have stamped, which makes this the row that
    // proves an edited record sends nothing.
    item(*w, "E", "Perfis", "ABC1234");
    item(*w, "S", "Tubos", "DEF5678");
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao_Item, "ID_Controle_Portao_Item"), QStringList({"1", "2", "3", "4", "5"}));
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(session.server.commandTexts("atualizar_data_entrada_pt_entrada_saida").isEmpty());
    // The five open entries of the fixture, 20, 21, 22, 23 and 25, are untouched.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Entrada IS NULL"), "5");
    EXPECT_EQ(servidor("SELECT MAX(ID_Controle_Portao_Item) FROM PT_Controle_Portao_Item WHERE ID_Controle_Portao = 5"), "5");
}

// GHI9012 entered on record 5 and has no exit item, so the system still counts it as inside.
TEST_F(ControlePortao, VehicleAlreadyInside_IsPostedWithoutPlate)
{
    auto w = abrir<TfrmPT_Controle_Portao>();
    click(w.get(), "btnIncluir");
    item(*w, "E", "Bobinas", "GHI9012");
    // Expected before the post, since the post is what raises the message.
    messages.expect(Information, "O veículo com a placa GHI9012 já se encontra nas dependências da Empresa. Favor verificar.");
    w->cdsPT_Controle_Portao_Item.post();
    messages.verify();
    // The item is kept and loses just its plate.
    EXPECT_TRUE(w->cdsPT_Controle_Portao_Item.fieldByName("Placa_do_Veiculo")->isNull());
    // JKL3456 left after it entered: it may enter again.
    item(*w, "E", "Chapas", "JKL3456");
    w->cdsPT_Controle_Portao_Item.post();
    EXPECT_EQ(w->cdsPT_Controle_Portao_Item.fieldByName("Placa_do_Veiculo")->asString(), "JKL3456");
}

// The question names the current item, here the first of record 5. The same text expected twice
// shows that answering No left that item in place.
TEST_F(ControlePortao, DeleteAsksAboutTheItem_AndDeletesItAtOnce)
{
    auto w = abrir<TfrmPT_Controle_Portao>();
    listarRegistro5(*w);
    messages.expect(Confirmation, "Confirma a Exclusão da Entrada da placa GHI9012 ?", Answer::No)
        .expect(Confirmation, "Confirma a Exclusão da Entrada da placa GHI9012 ?", Answer::Yes);
    click(w.get(), "btnExcluir");
    click(w.get(), "btnExcluir");
    messages.verify();
    // One of three items is gone from the server without btnconfirmar being clicked, and the
    // record itself remains.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Controle_Portao_Item WHERE ID_Controle_Portao = 5"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Controle_Portao WHERE ID_Controle_Portao = 5"), "1");
}

// Runs four searches in one window, so each also shows that the previous item filter was replaced.
TEST_F(ControlePortao, Search_ByItem_NarrowsRecordsAndItems_NoCriterionListsAll)
{
    auto w = abrir<TfrmPT_Controle_Portao>();
    Modals modals;
    modals.expect<TfrmProcura_PT_Controle_Portao>("frmProcura_PT_Controle_Portao", [](TfrmProcura_PT_Controle_Portao &p) {
        EXPECT_EQ(p.windowTitle(), "Procura de Controle de Portão");
        typeText(p.edtPlaca, "jkl3456");
        escolher(p.cbEntrada_Saida, "Saída");
        // Chapas contains hap, so plate, exit and description would find record 6 if it were not
        // for the quote. An empty list instead of a failed select shows that the quote reached the
        // server as text.
        typeText(p.edtDescricao, "hap'");
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(w->cdsPT_Controle_Portao.isEmpty()) << "no description holds the quote";

    modals.expect<TfrmProcura_PT_Controle_Portao>("frmProcura_PT_Controle_Portao", [](TfrmProcura_PT_Controle_Portao &p) {
        typeText(p.edtPlaca, "JKL3456");
        escolher(p.cbEntrada_Saida, "Saída");
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    // Record 5 has JKL3456 on an entry item and an exit item without a plate. No single item meets
    // both criteria, so record 6 alone is listed.
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao, "ID_Controle_Portao"), QStringList({"6"}));
    EXPECT_EQ(w->Filtro_Itens.Entrada_ou_Saida, "S");
    EXPECT_EQ(w->Filtro_Itens.Placa_do_Veiculo, "JKL3456");

    modals.expect<TfrmProcura_PT_Controle_Portao>("frmProcura_PT_Controle_Portao", [](TfrmProcura_PT_Controle_Portao &p) {
        typeText(p.edtPlaca, "JKL3456");
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    // By plate alone both records match. The window stands on record 5 and shows one of its three
    // items, because the filter narrows the item list as well.
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao, "ID_Controle_Portao"), QStringList({"5", "6"}));
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao_Item, "Placa_do_Veiculo"), QStringList({"JKL3456"})) << "record 5's items, filtered";

    // The dialog shows this message before it accepts, so it is expected before the click.
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");
    modals.expect<TfrmProcura_PT_Controle_Portao>("frmProcura_PT_Controle_Portao",
                                                  [](TfrmProcura_PT_Controle_Portao &p) { click(&p, "btnFiltrar"); });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsPT_Controle_Portao, "ID_Controle_Portao"), QStringList({"5", "6"}));
    EXPECT_TRUE(w->Filtro_Itens.Vazio());
    // With the filter empty, record 5 shows its three items again.
    EXPECT_EQ(w->cdsPT_Controle_Portao_Item.recordCount(), 3);
}

// Sends a command that carries its own SQL and expects the server to refuse it by name.
TEST_F(ControlePortao, NoGenericUpdate_IsOffered)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_generico"));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), QStringLiteral("Update PT_Entrada_Saida Set Data_Entrada = Null"));
    Adicionar_Elemento_XML(comando, QStringLiteral("mensagem_erro"), QStringLiteral("Erro"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    EXPECT_EQ(resposta.Recusa, "O comando \"update_generico\" não é atendido pelo módulo Geral do servidor.");
    // Entry 24 is the one row of the fixture with an entry time; it would be null had the
    // statement run.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Entrada IS NOT NULL"), "1");
}
