// Reservations of one lot position: the header, who sees the customers, the editor by double
// click and the customer label of a ready lot.

#include "client/dispatch/UfrmPR_Reserva_Pedido_Venda_Item_Entrega.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Lot C5 (owner 10) in warehouse 3: order 800 of ACME (representative 4) confirmed, 801 of Beta
// (representative 7) active, 802 of Gama (representative 9) inactive; the same lot ready in
// warehouse 6 for order 800 and in process (warehouse 2) for order 801.
const QString kReservaLoteFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 10);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (10, 1, 'Vandrelux', 'Vandrelux Aços'), (60, 1, 'ACME', 'ACME Ltda'), (61, 1, 'Beta', 'Beta Ltda'), (62, 1, 'Gama', 'Gama Ltda');
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (60, 4), (61, 7), (62, 9);
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (2, 'EM PROCESSO'), (3, 'MATERIA PRIMA'), (6, 'PRONTOS');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto) VALUES (46, 'BOBINA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'C', 5, 46, 'BOBINA 2,00 X 1200');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (800, 1, 60, 9), (801, 1, 61, 9), (802, 1, 62, 9);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV) VALUES
  (800, 1, 1, 46, 'CHAPA 2,00'), (801, 1, 1, 46, 'TIRA 2,00'), (802, 1, 1, 46, 'BLANK 2,00');
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV) VALUES
  (800, 1, '2026-02-10 00:00:00', 5, 1), (801, 1, '2026-02-12 00:00:00', 3, NULL), (802, 1, '2026-02-14 00:00:00', 2.5, 0.5);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 800, 1, '2026-02-10 00:00:00', 'C', 5, 3, 10, 2, 'S', 'S'), (1, 801, 1, '2026-02-12 00:00:00', 'C', 5, 3, 10, 1.5, 'S', 'N'),
  (1, 802, 1, '2026-02-14 00:00:00', 'C', 5, 3, 10, 4, 'N', 'N'), (1, 800, 1, '2026-02-10 00:00:00', 'C', 5, 6, 10, 1, 'S', 'S'),
  (1, 801, 1, '2026-02-12 00:00:00', 'C', 5, 2, 10, 0.5, 'S', 'N');
)");

// Each test runs against the seeded reservations above. A test opens the form through abrirLote
// and reads the grid back through linhasReserva, so expectations are compared as plain text rows.
class ReservaLote : public RegistroTeste {
protected:
    ReservaLote() : RegistroTeste(kReservaLoteFixture) { session.server.grant({"PR_Ordem_Separacao"}); }
    // frmMain is a global that the visibility test writes to. Resetting both representative
    // settings in the destructor keeps them from reaching a later test, and it also runs when an
    // ASSERT has left the test body early.
    ~ReservaLote() override
    {
        frmMain->ID_Representante_Atual = 0;
        frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    }

    // Opens the form on lot C5 of owner 10 in the given warehouse, and the caller owns the window.
    // The 0.25 passed as the reserved quantity differs from the seeded active sum for warehouse 3,
    // so a test can tell a value read again from one merely copied from the caller.
    std::unique_ptr<TfrmPR_Reserva_Pedido_Venda_Item_Entrega> abrirLote(int almoxarifado, bool somenteLeitura = false)
    {
        auto w = std::make_unique<TfrmPR_Reserva_Pedido_Venda_Item_Entrega>(&session.main());
        w->setProperty("Lote", QVariantMap{{"Serie_Lote", "C"}, {"ID_Lote", 5}, {"ID_Almoxarifado", almoxarifado}, {"ID_Terceiro", 10},
                                           {"Saldo_Lote", "12.5"}, {"Qtde_Reservada", "0.25"}});
        if (somenteLeitura)
            w->setProperty("ReadOnly", true);
        // The lot and the read-only flag are set as properties before this call, so the form
        // already has them when it is shown.
        showWindow(w.get());
        return w;
    }

    // Turns each grid row into "order|customer|pending|reserved|active". A null pending quantity
    // is written as "null", so a hidden value cannot be mistaken for 0, while a hidden customer
    // name shows as empty text.
    static QStringList linhasReserva(TfrmPR_Reserva_Pedido_Venda_Item_Entrega &w)
    {
        QStringList r;
        // This is a reference to the form's own dataset, so the loop moves the grid's cursor and
        // leaves it past the last row. A test that needs a current row afterwards must position it
        // again.
        vx::ClientDataSet &ds = w.cdsVD_Pedido_Item_Entrega_Reserva_Grid;
        for (ds.first(); !ds.eof(); ds.next())
            r << QStringLiteral("%1|%2|%3|%4|%5").arg(ds.fieldByName("ID_Pedido_Venda")->asString(), ds.fieldByName("Nome_Fantasia")->asString(),
                                                     ds.fieldByName("Quantidade_Pendente_Item_PV")->isNull()
                                                         ? QStringLiteral("null")
                                                         : ds.fieldByName("Quantidade_Pendente_Item_PV")->asDecimal().toString(),
                                                     ds.fieldByName("Quantidade_Reservada_PV")->asDecimal().toString(),
                                                     ds.fieldByName("Reserva_Ativa")->asString());
        return r;
    }
};

// One viewer and the rows that viewer should get, in the format of linhasReserva. The link list is
// kept as raw text because one case passes a malformed one.
struct ReservaLoteVisao {
    const char *nome;
    int representante;
    const char *vinculados;
    bool comportamento12;
    QStringList esperado;
};

} // namespace

TEST_F(ReservaLote, Cabecalho_LoteAlmoxarifadoProprietarioESaldos_ReservadoRelido)
{
    auto w = abrirLote(3);
    EXPECT_EQ(w->windowTitle(), "Consulta de Pedidos de Venda para os quais o Lote está Reservado");
    // The lot code is the series followed by the number padded to six digits: C and 5 give
    // C000005.
    EXPECT_EQ(w->edtLote->text(), "C000005");
    EXPECT_EQ(w->edtAlmoxarifado->text(), "MATERIA PRIMA");
    EXPECT_EQ(w->edtProprietario->text(), "Vandrelux");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA 2,00 X 1200");
    EXPECT_EQ(w->edtSaldo_Lote->text(), "12,500");
    // Orders 800 and 801 give 2 + 1.5 = 3.5. The 4 of order 802 is left out because its
    // reservation is inactive, and so are the quantities of the same lot in warehouses 6 and 2.
    EXPECT_EQ(w->edtQtde_Reservada->text(), "3,500") << "the active reservations, not the caller's 0.25";
    EXPECT_FALSE(w->property("Modificacoes_Efetuadas_na_Reserva").toBool());
    EXPECT_EQ(w->grdVD_Pedido_Item_Entrega_Reserva->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// No row disappears for a viewer without rights; only the customer and the pending quantity are
// blanked. Pending is ordered less delivered: 5 - 1 = 4 for order 800, 3 with nothing delivered
// for 801, and 2.5 - 0.5 = 2 for 802.
TEST_F(ReservaLote, Visibilidade_ClienteEPendenteSoParaQuemPodeVer)
{
    // The first and last cases also have behaviour 12, which alone shows everything. They prove
    // that a representative id or a link list takes precedence over it, and that a malformed list
    // does not fall back to full visibility.
    const ReservaLoteVisao casos[] = {
        {"representative 4", 4, "", true, {"800|ACME|4|2|S", "801||null|1.5|S", "802||null|4|N"}},
        {"linked to 4 and 7", 0, "4, 7", false, {"800|ACME|4|2|S", "801|Beta|3|1.5|S", "802||null|4|N"}},
        {"behaviour 12", 0, "", true, {"800|ACME|4|2|S", "801|Beta|3|1.5|S", "802|Gama|2|4|N"}},
        {"anyone else", 0, "", false, {"800||null|2|S", "801||null|1.5|S", "802||null|4|N"}},
        {"a malformed link list sees nobody", 0, "4; drop", true, {"800||null|2|S", "801||null|1.5|S", "802||null|4|N"}},
    };
    for (const ReservaLoteVisao &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The server keeps its data between passes of the loop, so the behaviours of the previous
        // case are deleted before this case adds its own.
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento;\n")
                            + (caso.comportamento12 ? Comportamentos_Usuario({12}) : QString()));
        frmMain->ID_Representante_Atual = caso.representante;
        frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromUtf8(caso.vinculados);
        // A new form is opened for each case after the user's settings have been changed, so no
        // rows loaded for the previous viewer are reused.
        auto w = abrirLote(3);
        EXPECT_EQ(linhasReserva(*w), caso.esperado);
    }
}

TEST_F(ReservaLote, TituloOrdena)
{
    auto w = abrirLote(3);
    // The reserved quantities are 2, 1.5 and 4 for orders 800, 801 and 802. Sorting them in
    // ascending order brings 801 to the top, where 800 stood before.
    w->grdVD_Pedido_Item_Entrega_Reserva->onTitleClick(w->cdsVD_Pedido_Item_Entrega_Reserva_Grid.fieldByName("Quantidade_Reservada_PV"));
    w->cdsVD_Pedido_Item_Entrega_Reserva_Grid.first();
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva_Grid.fieldByName("ID_Pedido_Venda")->asInteger(), 801);
}

// Three separate conditions stop the editor: no behaviour 38, which is silent; the in-process
// warehouse, which gives a message; and a read-only form, which is silent again.
TEST_F(ReservaLote, DuploClique_Sem38NadaEmProcessoRecusadoSomenteLeituraNada)
{
    JanelaSubstituta editor("TfrmPR_Pedidos_por_Lote_Reservado");
    {
        auto w = abrirLote(3);
        Modals modals; // an editor shown here fails the test
        w->grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    // Behaviour 38 is granted from here on, so the two refusals below can only come from the
    // warehouse and from the read-only flag.
    session.server.exec(Comportamentos_Usuario({38}));
    {
        auto w = abrirLote(2);
        messages.expect(Information, "Não é permitida a alteração de reservas enquanto o material estiver\n"
                                     "no almoxarifado de Materiais em Processo");
        Modals modals;
        w->grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
        messages.verify();
    }
    {
        // Warehouse 3 with behaviour 38 would otherwise allow editing, which leaves the read-only
        // flag as the one reason why no editor opens.
        auto w = abrirLote(3, true);
        Modals modals;
        w->grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
        EXPECT_FALSE(w->property("Modificacoes_Efetuadas_na_Reserva").toBool());
    }
}

TEST_F(ReservaLote, DuploClique_EditorRecebeALinha_GravacaoMarcaERecarregaNaUltima)
{
    // Behaviour 38 lets the editor open. Behaviour 12 makes the customer visible, which the
    // ID_Cliente and Cliente values expected below depend on.
    session.server.exec(Comportamentos_Usuario({12, 38}));
    JanelaSubstituta editor("TfrmPR_Pedidos_por_Lote_Reservado");
    auto w = abrirLote(3);
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva_Grid;
    // The cursor is moved off the first row, so the values received prove that the editor gets the
    // current row and not simply the first one.
    ASSERT_TRUE(ds.locate("ID_Pedido_Venda", vx::Value(801)));
    QStringList recebido;
    Modals modals;
    // The callback is where the test can reach the editor window, so the received properties are
    // copied into recebido there and compared after the double click returns.
    modals.expect("TfrmPR_Pedidos_por_Lote_Reservado", [&](QWidget &j) {
        recebido = Propriedades_Recebidas(j, {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro", "ID_Pedido_Venda",
                                              "ID_Pedido_Venda_Item", "ID_Cliente", "Cliente"});
        EXPECT_EQ(j.property("Data_Entrega_Item_PV").toDateTime().date(), QDate(2026, 2, 12));
        // Atualizacao_OK is the editor's answer to the form. With false the form must not report a
        // change, and the cursor must stay on order 801.
        j.setProperty("Atualizacao_OK", false);
    });
    w->grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
    modals.verify();
    EXPECT_EQ(recebido, QStringList({"Serie_Lote=C", "ID_Lote=5", "ID_Almoxarifado=3", "ID_Terceiro=10", "ID_Pedido_Venda=801",
                                     "ID_Pedido_Venda_Item=1", "ID_Cliente=61", "Cliente=Beta"}));
    EXPECT_FALSE(w->property("Modificacoes_Efetuadas_na_Reserva").toBool()) << "nothing saved";
    EXPECT_EQ(ds.fieldByName("ID_Pedido_Venda")->asInteger(), 801);

    modals.expect("TfrmPR_Pedidos_por_Lote_Reservado", [&](QWidget &j) {
        // The change is written straight to the database, as a save in the editor would do. The
        // grid can show 2.5 for order 801 only if the form loads its rows again.
        session.server.exec("UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = 2.5 WHERE ID_Pedido_Venda = 801;\n");
        j.setProperty("Atualizacao_OK", true);
    });
    ASSERT_TRUE(ds.locate("ID_Pedido_Venda", vx::Value(800)));
    w->grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
    modals.verify();
    EXPECT_TRUE(w->property("Modificacoes_Efetuadas_na_Reserva").toBool());
    // The same flag is read once as a property by name and once as a member, so the two ways of
    // reaching it must agree.
    EXPECT_TRUE(w->Modificacoes_Efetuadas_na_Reserva);
    EXPECT_EQ(linhasReserva(*w), QStringList({"800|ACME|4|2|S", "801|Beta|3|2.5|S", "802|Gama|2|4|N"}));
    ds.last();
    EXPECT_EQ(ds.fieldByName("ID_Pedido_Venda")->asInteger(), 802);
}

TEST_F(ReservaLote, Etiqueta_SoDeLoteProntoComReservaAtiva)
{
    JanelaSubstituta etiquetas("TImprimir_Etiquetas");
    {
        // In warehouse 6 the lot has a single reservation, the active one of order 800, so that
        // row is current without a locate.
        auto w = abrirLote(6);
        QStringList recebido;
        Modals modals;
        modals.expect("TImprimir_Etiquetas", [&](QWidget &j) {
            recebido = Propriedades_Recebidas(j, {"ID_Empresa_Gerar_Etiquetas", "ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Serie_Lote",
                                                  "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"});
            EXPECT_EQ(j.property("Data_Entrega_Item_PV").toDateTime().date(), QDate(2026, 2, 10));
        });
        w->mnImprimir_Etiqueta->trigger();
        modals.verify();
        EXPECT_EQ(recebido, QStringList({"ID_Empresa_Gerar_Etiquetas=1", "ID_Pedido_Venda=800", "ID_Pedido_Venda_Item=1", "Serie_Lote=C",
                                         "ID_Lote=5", "ID_Almoxarifado=6", "ID_Terceiro=10"}));
    }
    auto w = abrirLote(3);
    // The reservation of order 801 is active too, so the refusal that follows is due to warehouse
    // 3 and not to the state of the reservation.
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva_Grid.locate("ID_Pedido_Venda", vx::Value(801)));
    messages.expect(Information, "Somente é permitida a emissão de etiquetas de lotes que estejam prontos!");
    // No window is expected here, so a label window that opened despite the message would fail the
    // test.
    Modals modals;
    w->mnImprimir_Etiqueta->trigger();
    messages.verify();
}
