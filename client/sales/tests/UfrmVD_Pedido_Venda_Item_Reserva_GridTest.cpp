// The reservation grid of a delivery: the list with its lot text, state and the separation
// filter, the header, the double click by right and read-only mode, the lot register, the
// four checks of "Retornar Lote" with the balance question, and the reserved lots of an order
// opened from the order window.

#include "client/sales/UfrmVD_Consulta_Lotes_Reservados.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Fixtures.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Order 527 of customer 1, item 3, delivery 10/06/2024. Holder 300 keeps the lots: A123 (100
// in raw material, 95 reserved: 5 free), A124 (100, 80 reserved: 20 free), A125 inactive,
// A126 confirmed, A127 in open separation order 1, A128 in separation order 2 (closed), A129
// in the shipping warehouse, A130 without balance. Order 528 has only an inactive reservation.
const QString kReservaGridFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda'), (300, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES (10, 1, 'KG', 'TIRA 0,60 X 50');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque'), (6, 'Expedição');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 123, 10, 'TIRA A123', 300), (1, 'A', 124, 10, 'TIRA A124', 300), (1, 'A', 125, 10, 'TIRA A125', 300),
  (1, 'A', 126, 10, 'TIRA A126', 300), (1, 'A', 127, 10, 'TIRA A127', 300), (1, 'A', 128, 10, 'TIRA A128', 300),
  (1, 'A', 129, 10, 'TIRA A129', 300), (1, 'A', 130, 10, 'TIRA A130', 300);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 1, 300, 100), (1, 'A', 124, 1, 300, 100), (1, 'A', 125, 3, 300, 50), (1, 'A', 126, 3, 300, 50),
  (1, 'A', 127, 3, 300, 50), (1, 'A', 128, 3, 300, 50), (1, 'A', 129, 6, 300, 50);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Status_Pedido_Venda,
  ID_Responsavel_Emissao_PV, ID_Tipo_Pedido_Venda, ID_Destino_Venda, Data_Emissao_PV) VALUES
  (527, 1, 1, 1, 1, 1, 1, 1, '2024-05-10 09:00:00'), (528, 1, 1, 1, 1, 1, 1, 1, '2024-05-10 09:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
  ID_Status_Pedido_Item) VALUES (527, 3, 1, 10, 'TIRA SAE 1008 0,60 X 50,00 PARA ESTAMPAGEM PROFUNDA', 1), (528, 1, 1, 10, 'TIRA', 1);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV)
  VALUES (527, 3, '2024-06-10 00:00:00', 500), (528, 1, '2024-06-10 00:00:00', 10);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 123, 1, 300, 95, 'S', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 124, 1, 300, 80, 'S', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 125, 3, 300, 10, 'N', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 126, 3, 300, 12, 'S', 'S'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 127, 3, 300, 7, 'S', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 128, 3, 300, 9, 'S', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 129, 6, 300, 5, 'S', 'N'),
  (1, 527, 3, '2024-06-10 00:00:00', 'A', 130, 1, 300, 4, 'S', 'N'),
  (1, 528, 1, '2024-06-10 00:00:00', 'A', 123, 1, 300, 3, 'N', 'N');
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (1, 1, 1), (2, 1, 3);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,
  ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item) VALUES
  (1, 1, 1, 527, 3, '2024-06-10 00:00:00', 'A', 127, 3, 300, 1), (2, 1, 1, 527, 3, '2024-06-10 00:00:00', 'A', 128, 3, 300, 1);
)");

// Fixture for the grid tests: it loads the order 527 and 528 data into a fresh client session and
// holds the hooks that answer message boxes and modal windows. A test builds a window with
// grade(), registers what it expects on messages or modals, and only then clicks, because boxes
// and windows open inside the click.
class ReservaGrid : public ::testing::Test {
protected:
    // The extra SQL is appended to the shared data, so a derived fixture changes the user's
    // behaviours without repeating the inserts. By default the user has behaviour 38.
    explicit ReservaGrid(const QString &extra = Comportamentos_Usuario({38})) : session(kReservaGridFixture + extra, 1, 1)
    {
        session.server.grant({"VD_Pedido_Venda"});
    }

    // Builds the grid for one delivery and shows it. The defaults select order 527, item 3, which
    // has eight reservations. The date is not a parameter because both orders in the data deliver
    // on 10/06/2024.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item_Reserva_Grid> grade(int pedido = 527, int item = 3, bool somenteLeitura = false,
                                                                bool separacao = false)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item_Reserva_Grid>(&session.main());
        // The key, the mode and the separation flag go in before showWindow, since the header and
        // the list are filled from them by the time it returns.
        w->keyPedido_Item_Entrega_Reserva.ID_Pedido_Venda_Reserva_Grid = pedido;
        w->keyPedido_Item_Entrega_Reserva.ID_Pedido_Venda_Item_Reserva_Grid = item;
        w->keyPedido_Item_Entrega_Reserva.Data_Entrega_Item_PV = QDateTime(QDate(2024, 6, 10), QTime(0, 0));
        w->ReadOnly = somenteLeitura;
        w->Flag_Destino_Ordem_Separacao = separacao;
        w->btnRetornar_Lote->setVisible(true);
        showWindow(w.get());
        return w;
    }

    // Moves the list to a lot by its displayed text, such as A000123. ASSERT_TRUE leaves only this
    // helper when the lot is not found, so the calling test goes on with the old row and may
    // report further failures.
    static void irPara(TfrmVD_Pedido_Venda_Item_Reserva_Grid &w, const char *lote)
    {
        ASSERT_TRUE(w.cdsVD_Pedido_Item_Entrega_Reserva.locate(QStringLiteral("Lote"), vx::Value(QString::fromLatin1(lote))));
    }

    // Double-clicks the first cell of the first row, whatever row irPara selected before.
    static void duploClique(TfrmVD_Pedido_Venda_Item_Reserva_Grid &w)
    {
        doubleClick(w.dbgrPedido_Item_Reserva, w.dbgrPedido_Item_Reserva->model()->index(0, 0));
    }

    // Declared first, so the session is built before the message and modal hooks and destroyed
    // after them.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// The same data for a user without behaviour 38. The argument has to be passed explicitly, as the
// base constructor's default would add the behaviour.
class ReservaGridSem38 : public ReservaGrid {
protected:
    ReservaGridSem38() : ReservaGrid(QString()) {}
};

// Reads a field of the current row as plain text, so the result depends on the last irPara or
// first(). Formatted quantities need displayText instead.
QString textoReservaGrid(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }

} // namespace

TEST_F(ReservaGrid, Lista_LoteComZeros_Ativa_CabecalhoComDicas)
{
    auto w = grade();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Reservas de Item de Pedido");
    EXPECT_FALSE(w->Solicitado_Retorno_De_Lote);
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva;
    // Without the separation flag nothing is filtered: the inactive A125 and the confirmed A126
    // count among the eight.
    EXPECT_EQ(ds.recordCount(), 8);
    // The list text joins the series and the lot number padded to six digits: series A and lot 123
    // give A000123.
    irPara(*w, "A000123");
    EXPECT_EQ(textoReservaGrid(ds, "Reservado"), "Sim");
    EXPECT_EQ(textoReservaGrid(ds, "Descricao_Lote"), "TIRA A123");
    EXPECT_EQ(textoReservaGrid(ds, "Nome_Almoxarifado"), "Matéria-Prima");
    EXPECT_EQ(textoReservaGrid(ds, "Nome_Fantasia"), "Vandrelux");
    EXPECT_EQ(textoReservaGrid(ds, "Codigo_Unidade"), "KG");
    EXPECT_EQ(ds.fieldByName("Quantidade_Reservada_PV")->displayText(), "95,000");
    irPara(*w, "A000125");
    // A125 is the row stored with Reserva_Ativa 'N'.
    EXPECT_EQ(textoReservaGrid(ds, "Reservado"), "Não");

    EXPECT_EQ(w->edtID_Pedido_Venda->text(), "527");
    EXPECT_EQ(w->edtID_Pedido_Venda_Item->text(), "3");
    EXPECT_EQ(w->edtData_Entrega_Item_PV->text(), "10/06/2024");
    EXPECT_EQ(w->edtTerceiro_Reserva->text(), "Forjaria Alfa");
    // The tooltip must carry the whole description, all 52 characters of it, even where the edit
    // is too narrow to show them.
    EXPECT_EQ(w->edtMaterial_Cliente->toolTip(), "TIRA SAE 1008 0,60 X 50,00 PARA ESTAMPAGEM PROFUNDA");
    // The window fills these two itself from the order and its item. The customer is 1, not the
    // lot holder 300.
    EXPECT_EQ(w->keyPedido_Item_Entrega_Reserva.ID_Terceiro_Grid, 1);
    EXPECT_EQ(w->keyPedido_Item_Entrega_Reserva.ID_Produto_Grid, 10);
    EXPECT_EQ(w->dbgrPedido_Item_Reserva->model()->headerData(0, Qt::Horizontal).toString(), "Lote");
}

TEST_F(ReservaGrid, DestinoOrdemSeparacao_SemInativaConfirmadaNemSeparacaoAberta)
{
    auto w = grade(527, 3, false, true);
    // Of the eight lots, A125 drops out as inactive, A126 as confirmed and A127 because separation
    // order 1 has status 1. A128 stays: its separation item has the same status as that of A127,
    // but its order has status 3, so the order's status decides. A129 and A130 stay too, since the
    // list filters neither by warehouse nor by balance.
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega_Reserva, "Lote"),
              QStringList({"A000123", "A000124", "A000128", "A000129", "A000130"}));
}

TEST_F(ReservaGrid, PedidoOuItemInexistente_CabecalhoVazio_ClienteZero)
{
    // Order 999 does not exist. The window must still open, with an empty list and header.
    auto w = grade(999, 1);
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.recordCount(), 0);
    EXPECT_EQ(w->edtTerceiro_Reserva->text(), "");
    EXPECT_EQ(w->edtMaterial_Cliente->text(), "");
    // The reservation window still opens and receives the order and item that were asked for. The
    // customer and the lot keys arrive as zero or empty, because there is neither a header nor a
    // current row to take them from.
    modals.expect("TfrmVD_Pedido_Venda_Item_Reserva", [](QWidget &r) {
        EXPECT_EQ(Propriedades_Recebidas(r, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "ID_Cliente", "Serie_Lote", "ID_Lote",
                                             "ID_Almoxarifado", "ID_Terceiro", "Nome_Cliente"}),
                  QStringList({"ID_Pedido_Venda=999", "ID_Pedido_Venda_Item=1", "ID_Cliente=0", "Serie_Lote=", "ID_Lote=0",
                               "ID_Almoxarifado=0", "ID_Terceiro=0", "Nome_Cliente="}));
    });
    // The list has no row 0 to click, so the double click is sent with an invalid index.
    doubleClick(w->dbgrPedido_Item_Reserva, QModelIndex());
}

TEST_F(ReservaGrid, DuploClique_AbreAReservaDaLinha_VoltaNaUltimaLinha)
{
    auto w = grade();
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva;
    // duploClique hits row 0, so the dataset is put on that row first and the expected lot is read
    // from it. The test then doesn't depend on which lot is listed first.
    ds.first();
    const QString primeiro = textoReservaGrid(ds, "Lote");
    modals.expect("TfrmVD_Pedido_Venda_Item_Reserva", [&](QWidget &r) {
        EXPECT_EQ(r.property("Data_Entrega_Item_PV").toDateTime(), QDateTime(QDate(2024, 6, 10), QTime(0, 0)));
        // The lot text is turned back into its number by dropping the series letter: A000123 gives
        // 123. ID_Cliente is the customer of the order (1), while ID_Terceiro is the holder of the
        // lot (300).
        EXPECT_EQ(Propriedades_Recebidas(r, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "ID_Cliente", "Serie_Lote", "ID_Lote",
                                             "ID_Almoxarifado", "ID_Terceiro", "Nome_Cliente"}),
                  QStringList({"ID_Pedido_Venda=527", "ID_Pedido_Venda_Item=3", "ID_Cliente=1", "Serie_Lote=A",
                               "ID_Lote=" + QString::number(primeiro.mid(1).toInt()),
                               "ID_Almoxarifado=" + textoReservaGrid(ds, "ID_Almoxarifado"), "ID_Terceiro=300", "Nome_Cliente=Forjaria Alfa"}));
    });
    duploClique(*w);
    // The click was on the first of eight rows, so ending on row 8 shows that the list moved after
    // the reservation window closed.
    EXPECT_EQ(ds.recNo(), ds.recordCount()) << "the list goes to its last row, not the one selected";
}

TEST_F(ReservaGridSem38, SomenteLeitura_DuploCliqueNadaFaz_CadastroDeLotesEOrdenacaoFuncionam)
{
    auto w = grade(527, 3, true);
    duploClique(*w); // no window may open: the strict hooks fail the test otherwise
    irPara(*w, "A000124");
    modals.expect("TfrmCE_Lote_Cadastro", [](QWidget &l) {
        // The lot register gets a complete query for the current row, compared character by
        // character, double spaces included. The number goes in without padding, 124 and not
        // 000124.
        EXPECT_EQ(l.property("Sentenca_SQL_Informada").toString(),
                  "Select *  From CE_Lote  Where ID_Empresa = 1 and Serie_Lote = 'A' and ID_Lote = 124");
        l.close();
    });
    click(w.get(), "btnCadastro_de_Lotes");
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva;
    w->dbgrPedido_Item_Reserva->onTitleClick(ds.fieldByName("Quantidade_Reservada_PV"));
    // One title click sorts upwards by number: 4, 5, 7, 9, 10, 12, 80, 95. Sorted as text, 10 and
    // 12 would come before 4.
    EXPECT_EQ(coluna(ds, "Lote"),
              QStringList({"A000130", "A000129", "A000127", "A000128", "A000125", "A000126", "A000124", "A000123"}));
}

// Counterpart of the test above: the user still lacks behaviour 38, but outside read-only mode the
// double click opens the reservation.
TEST_F(ReservaGridSem38, NaoSomenteLeitura_DuploCliqueAbreMesmoSem38)
{
    auto w = grade(527, 3, false);
    modals.expect("TfrmVD_Pedido_Venda_Item_Reserva", [](QWidget &) {});
    duploClique(*w);
}

// One press of btnRetornar_Lote: the selected lot, what the user is told or asked, and whether the
// lot is returned.
struct CasoRetornoLote {
    const char *lote; // "" on the empty list of order 528 with the flag
    // Expected information box; "" means that none may appear.
    const char *mensagem;
    bool pergunta;       // the balance question is asked
    // Counts only when the question is asked; the other cases leave it false.
    bool aceita;         // its answer
    bool retornado;      // Solicitado_Retorno_De_Lote
};

// Inherits the default constructor, so each case runs for a user with behaviour 38.
class RetornarLoteGrid : public ReservaGrid, public ::testing::WithParamInterface<CasoRetornoLote> {};

TEST_P(RetornarLoteGrid, VerificacoesEmOrdem_PerguntaDoSaldo_Retorno)
{
    const CasoRetornoLote &c = GetParam();
    const bool vazia = QByteArray(c.lote).isEmpty();
    // The only reservation of order 528 is inactive, so the list is empty only with the separation
    // flag on. Without it that row would be shown and the wrong check would be tested.
    auto w = grade(vazia ? 528 : 527, vazia ? 1 : 3, false, vazia);
    if (!vazia)
        irPara(*w, c.lote);
    if (c.mensagem[0])
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    // The number in the text is the lot balance less the reserved quantity: 100 - 95 = 5, shown as
    // 5,000.
    if (c.pergunta)
        messages.expect(Confirmation,
                        "Quantidade Reservada Próxima a Quantidade Restante do Lote (5,000)\rDeseja realmente continuar a operação?",
                        c.aceita ? Answer::Yes : Answer::No);
    session.server.clearRecords();
    click(w.get(), "btnRetornar_Lote");
    // Checks that the expected boxes did appear before the outcome is looked at.
    messages.verify();
    EXPECT_EQ(w->Solicitado_Retorno_De_Lote, c.retornado);
    // A returned lot closes the window; a refusal or the answer No leaves it open for another
    // choice.
    EXPECT_EQ(w->isVisible(), !c.retornado);
    if (c.retornado) {
        EXPECT_EQ(w->result(), QDialog::Accepted);
        // The caller reads these properties after the window has closed, so they must outlive the
        // close. Warehouse 1 is fixed here because A123, A124 and A130 are all kept there; a new
        // returning case from another warehouse needs this value changed.
        EXPECT_EQ(Propriedades_Recebidas(*w, {"Solicitado_Retorno_De_Lote", "Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro",
                                              "Quantidade_Reservada_PV"}),
                  QStringList({"Solicitado_Retorno_De_Lote=true", "Serie_Lote=A", "ID_Lote=" + QString::number(QString::fromLatin1(c.lote).mid(1).toInt()),
                               "ID_Almoxarifado=1", "ID_Terceiro=300",
                               "Quantidade_Reservada_PV=" + w->cdsVD_Pedido_Item_Entrega_Reserva.fieldByName("Quantidade_Reservada_PV")
                                                                ->asDecimal()
                                                                .toString()}));
    }
}

// The first three cases stop at a message, with no question and no return. The two A000123 cases
// differ only in the answer, which alone decides the return. Any change to the limit of the
// question must keep 5 free of 100 on the asking side and 20 free of 100 on the other. A000130 has
// no row in CE_Lote_Saldo, and that must not block its return.
INSTANTIATE_TEST_SUITE_P(
    ReservaGrid, RetornarLoteGrid,
    ::testing::Values(CasoRetornoLote{"", "Não existem Reservas cadastradas para retornar o Lote.", false, false, false},
                      CasoRetornoLote{"A000129", "Lote alocado em Almoxarifado que não permite a separação!", false, false, false},
                      CasoRetornoLote{"A000125", "Somente Lotes com a reserva ativa podem ser separados!", false, false, false},
                      CasoRetornoLote{"A000123", "", true, false, false},  // 95 of 100: asked, No keeps the window
                      CasoRetornoLote{"A000123", "", true, true, true},    // Yes returns the lot
                      CasoRetornoLote{"A000124", "", false, false, true},  // 80 of 100: not asked
                      CasoRetornoLote{"A000130", "", false, false, true})); // no balance: F = 0, not asked

TEST_F(ReservaGrid, RetornarLote_Inativa_SomenteAtivas)
{
    // An inactive reservation in a warehouse that allows separation.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Ativa = 'N' WHERE ID_Lote = 124"));
    // Opened after the update so that the list loads the changed row. A124 is returned without a
    // question in the cases above, so the refusal here can come only from the inactive flag.
    auto w = grade();
    irPara(*w, "A000124");
    messages.expect(Information, "Somente Lotes com a reserva ativa podem ser separados!");
    click(w.get(), "btnRetornar_Lote");
    EXPECT_FALSE(w->Solicitado_Retorno_De_Lote);
}

TEST_F(ReservaGrid, RetornarLote_PedidoDeSaldoExato)
{
    auto w = grade();
    irPara(*w, "A000123");
    // No is enough here, since the balance has to be requested before the question can show what
    // is left.
    messages.expect(Confirmation,
                    "Quantidade Reservada Próxima a Quantidade Restante do Lote (5,000)\rDeseja realmente continuar a operação?",
                    Answer::No);
    // Forgets the commands sent while the window was opening, so that the comparison below covers
    // the click alone.
    session.server.clearRecords();
    click(w.get(), "btnRetornar_Lote");
    // Comparing the whole list also proves that exactly one command is sent. The request names the
    // single lot, warehouse and holder of the current row, with the lot number unpadded and the
    // balance limits written with decimal commas.
    EXPECT_EQ(session.server.commandTexts(),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>1</id_entidade>"
                           "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                           "<serie_lote>A</serie_lote><id_lote>123</id_lote><id_almoxarifado>1</id_almoxarifado>"
                           "<id_terceiro>300</id_terceiro></retornar_saldos_em_estoque>"}));
}

// Opens the grid by its registered name, passing input and output only through properties, as a
// caller that doesn't know the class would.
TEST_F(ReservaGrid, PeloRegistro_PropriedadesDeEntradaESaida)
{
    bool retornado = false;
    QString lote, quantidade;
    // Runs while the grid is open, between the two callbacks passed to open() below, so it sees
    // the input already applied and leaves the output for the second one.
    modals.expect<TfrmVD_Pedido_Venda_Item_Reserva_Grid>(
        "TfrmVD_Pedido_Venda_Item_Reserva_Grid", [](TfrmVD_Pedido_Venda_Item_Reserva_Grid &g) {
            // Read-only mode doesn't stop a return: the button clicked below still works.
            EXPECT_TRUE(g.ReadOnly);
            EXPECT_EQ(coluna(g.cdsVD_Pedido_Item_Entrega_Reserva, "Lote"),
                      QStringList({"A000123", "A000124", "A000128", "A000129", "A000130"}));
            // With 80 of 100 reserved, A124 raises no balance question, so no message needs to be
            // expected.
            irPara(g, "A000124");
            click(&g, "btnRetornar_Lote");
        });
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), &session.main(),
        [](QWidget &g) {
            // All input is set before the window is shown; the five filtered lots checked above
            // prove that the flag arrived before the list was loaded.
            g.setProperty("ID_Pedido_Venda_Reserva_Grid", 527);
            g.setProperty("ID_Pedido_Venda_Item_Reserva_Grid", 3);
            g.setProperty("Data_Entrega_Item_PV", QDateTime(QDate(2024, 6, 10), QTime(0, 0)));
            g.setProperty("Flag_Destino_Ordem_Separacao", true);
            g.setProperty("ReadOnly", true);
            // Does for a caller what grade() does by showing the button directly.
            g.setProperty("Retornar_Lote_Visivel", true);
        },
        [&](QWidget &g) {
            // Copied into locals, because the window is handed over only inside this callback.
            retornado = g.property("Solicitado_Retorno_De_Lote").toBool();
            lote = g.property("Serie_Lote").toString() + g.property("ID_Lote").toString();
            quantidade = g.property("Quantidade_Reservada_PV").toString();
        });
    EXPECT_TRUE(retornado);
    // The output holds the bare series and number, so the text is A124 and not the A000124 of the
    // list.
    EXPECT_EQ(lote, "A124");
    // The plain value, without the three decimals that the grid displays.
    EXPECT_EQ(quantidade, "80");
}

// ---- Reserved lots of an order ----

TEST_F(ReservaGrid, LotesReservadosDoPedido_SomenteAtivos_NumerosComZeros)
{
    TfrmVD_Consulta_Lotes_Reservados w(&session.main());
    // Set before showing, as the title number and the list depend on it.
    w.ID_Pedido_Venda_Selecionado = 527;
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Consulta de Lotes Reservados por Pedido de Venda");
    EXPECT_EQ(w.edtNumero_PV->text(), "000527");
    EXPECT_FALSE(w.edtNumero_PV->isEnabled());
    vx::ClientDataSet &ds = w.cdsVD_Pedido_Item_Entrega_Reserva;
    // Only the inactive A125 is missing. Unlike the separation filter of the grid, this query
    // keeps the confirmed A126 and also A127, which is in an open separation order.
    EXPECT_EQ(coluna(ds, "Numero_de_Lote"),
              QStringList({"A000123", "A000124", "A000126", "A000127", "A000128", "A000129", "A000130"}));
    ds.first();
    // The order is padded to six digits and the item to two: 527 and 3 give 000527/03.
    EXPECT_EQ(textoReservaGrid(ds, "Pedido_de_Venda"), "000527/03");
    EXPECT_EQ(textoReservaGrid(ds, "Reservado"), "Sim");
    EXPECT_EQ(textoReservaGrid(ds, "Codigo_Unidade"), "KG");
    EXPECT_EQ(ds.fieldByName("Quantidade_Reservada_PV")->displayText(), "95,000");
    EXPECT_EQ(w.dbgMateriais_Prontos->model()->headerData(0, Qt::Horizontal).toString(), "PV / Item");
}

TEST_F(ReservaGrid, LotesReservadosDoPedido_SemReservasAtivas_ListaVazia)
{
    TfrmVD_Consulta_Lotes_Reservados w(&session.main());
    // Set by property name this time, the way a caller without the class passes it. The one
    // reservation of order 528 is inactive, so nothing is listed.
    w.setProperty("ID_Pedido_Venda_Selecionado", 528);
    showWindow(&w);
    EXPECT_EQ(w.cdsVD_Pedido_Item_Entrega_Reserva.recordCount(), 0);
}

TEST_F(ReservaGrid, PedidoDeVenda_BotaoConsultaLotesReservados)
{
    session.server.grant({"VD_Pedido_Venda"});
    TfrmVD_Pedido_Venda w(&session.main());
    // Makes the order window open on order 527, which the button then passes on.
    w.ID_Pedido_Venda_Inicial = 527;
    showWindow(&w);
    modals.expect<TfrmVD_Consulta_Lotes_Reservados>("TfrmVD_Consulta_Lotes_Reservados", [](TfrmVD_Consulta_Lotes_Reservados &c) {
        EXPECT_EQ(c.ID_Pedido_Venda_Selecionado, 527);
        // Eight reservations less the inactive A125.
        EXPECT_EQ(c.cdsVD_Pedido_Item_Entrega_Reserva.recordCount(), 7);
    });
    click(&w, "btnConsulta_Lotes_Reservados");
}

// Without a current order the button must only show the message. No modal is expected here, so
// opening the lots window would fail the test.
TEST_F(ReservaGrid, PedidoDeVenda_SemPedido_PedeParaSelecionar)
{
    // Runs before the window is built, so there is no order for it to load.
    session.server.exec(QStringLiteral("DELETE FROM VD_Pedido"));
    session.server.grant({"VD_Pedido_Venda"});
    TfrmVD_Pedido_Venda w(&session.main());
    showWindow(&w);
    messages.expect(Information, "Favor selecionar um Pedido de Venda!");
    click(&w, "btnConsulta_Lotes_Reservados");
}
