// The flat lot list of the quotation: the request it builds from the filter dialog, one row per
// lot of the reply, the pick by double click, the row buttons with the windows they open by
// name, and the reload with the kept request after a reservation change.

#include "client/shell/UfrmMain.h"
#include "client/stock/UfrmLista_de_Saldos_em_Estoque.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QToolButton>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>

// Runs the lot list window against a prepared stock server reply and checks what it sends, shows
// and hands back. The fixture opens the session and sets the reply; its opening helper shows the
// window and answers the filter dialog; two readers then turn the recorded requests and the
// dataset into string lists that the tests compare as a whole. Expected windows and messages have
// to be announced before the action that raises them, because the dialogs run inside that action.
// The reader of the rows moves the dataset cursor, so a test places it again before it picks a
// row.
void registerWindows_UfrmLista_de_Saldos_em_Estoque();

using namespace vx::test;

namespace {

// Group 1 with the types 10, 12 and 14; the warehouses the dialog offers.
const QString kListaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '111');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (7, 'Improdutivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 1, 'Chapas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Empresa, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Bobina Fria'), (12, 1, 1, 1, 'Bobina Quente'), (14, 1, 1, 1, 'Chapa Grossa');
)");

// Series and description are wrapped in blanks on purpose: the expected rows hold "A" and "A123
// BOBINA", so they match only if the window trims them. Quantities are passed as reply text with a
// decimal comma, and the days in stock are fixed at 9.
QString lote(const QString &serie, const QString &id, const QString &saldo, const QString &reservado, const QString &qualidade)
{
    return QStringLiteral("<lote><serie_lote> %1 </serie_lote><id_lote>%2</id_lote><saldo_lote>%3</saldo_lote>"
                          "<qtde_reservada_lote>%4</qtde_reservada_lote><id_qualid_material>%5</id_qualid_material>"
                          "<dias_no_estoque>9</dias_no_estoque><descricao_lote> %1%2 BOBINA </descricao_lote></lote>")
        .arg(serie, id, saldo, reservado, qualidade);
}

// Takes lots already built as text, so several lots of one product are given by joining the
// results of lote with +. Each owner built here has exactly one product.
QString terceiro(const QString &id, const QString &produto, const QString &lotes)
{
    return QStringLiteral("<terceiro><id_terceiro>%1</id_terceiro><produto><id_produto>%2</id_produto>%3</produto></terceiro>")
        .arg(id, produto, lotes);
}

QString almoxarifado(const QString &id, const QString &terceiros)
{
    return QStringLiteral("<almoxarifado><id_almoxarifado>%1</id_almoxarifado>%2</almoxarifado>").arg(id, terceiros);
}

// Two warehouses, each with two owners, their products and lots.
const QString kResposta = QStringLiteral("<retornar_saldos_em_estoque>")
                          + almoxarifado("1", terceiro("12", "45", lote("A", "123", "10,5", "4", "7") + lote("B", "7", "2", "0", "3"))
                                                  + terceiro("10", "46", lote("B", "1234567", "1,25", "0,25", "8")))
                          + almoxarifado("3", terceiro("10", "47", lote("C", "5", "3", "0", "0"))
                                                  + terceiro("13", "48", lote("D", "6", "4", "1", "2")))
                          + QStringLiteral("</retornar_saldos_em_estoque>");

// Each test gets a new fixture, so the commands read by pedidos are those of that test's own
// session.
class ListaSaldos : public ::testing::Test {
protected:
    // The 1 and the 5 come back in the expected request as id_empresa and id_entidade.
    ListaSaldos() : session(kListaFixture, 1, 5)
    {
        // Needed by the test that opens the list by its name through the window registry instead
        // of constructing it.
        registerWindows_UfrmLista_de_Saldos_em_Estoque();
        // Set before any window exists, because confirming the dialog during the first showing
        // already sends the request.
        session.server.reply("SCE", "retornar_saldos_em_estoque", kResposta);
    }

    // The window shown; its first activation opens the filter dialog, which the script
    // answers (confirmed after ticking the given types, or cancelled).
    std::unique_ptr<TfrmLista_de_Saldos_em_Estoque> abrir(bool confirmar = true, const QStringList &tipos = {"12"},
                                                          const std::function<void(TfrmLista_de_Saldos_em_Estoque &)> &preparar = {})
    {
        auto w = std::make_unique<TfrmLista_de_Saldos_em_Estoque>(&session.main());
        // Runs before the window is shown: suggestions and lot have to be in the fields when the
        // first activation opens the filter dialog.
        if (preparar)
            preparar(*w);
        // The expectation must stand before showWindow, which does not return until the dialog has
        // been answered. The script holds confirmar and tipos by reference, which is fine as it
        // has run by the time this method returns.
        Modals modals;
        modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [&](TfrmProcura_Saldos_em_Estoque &d) {
            dialogo(d, confirmar, tipos);
        });
        showWindow(w.get());
        // Proves that the dialog did open; otherwise a list that skipped it could pass unnoticed.
        modals.verify();
        return w;
    }

    // Also checks the two flags the list must have set on the dialog before showing it: only lots
    // with a balance, only productive materials.
    static void dialogo(TfrmProcura_Saldos_em_Estoque &d, bool confirmar, const QStringList &tipos)
    {
        EXPECT_TRUE(d.Procura_Com_Saldo);
        EXPECT_TRUE(d.Somente_Materiais_Produtivos);
        if (!confirmar) {
            reject(d);
            return;
        }
        // Ticks by the id hidden behind a line, not by its position, so "12" finds its type
        // whatever the order of the lines.
        for (const QString &tipo : tipos)
            d.RxChkLBCE_Tipo_Produto->setChecked(d.RxChkLBCE_Tipo_Produto->findHidden(tipo), true);
        click(&d, "btnFiltrar");
    }

    // Keeps only commands that begin with the balance request's root element, so other traffic of
    // the session does not disturb the counts. The order is that of the recorded commands.
    QStringList pedidos() const
    {
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1String("<retornar_saldos_em_estoque>")))
                lista << c.input;
        return lista;
    }

    // Every row of the list: lot, its ids and quantities.
    static QStringList linhas(TfrmLista_de_Saldos_em_Estoque &w)
    {
        QStringList lista;
        vx::ClientDataSet &t = w.tblSaldos_em_Estoque;
        // Leaves the cursor past the last row; call first, last or locate before using the current
        // row again.
        for (t.first(); !t.eof(); t.next()) {
            QStringList campos;
            // This order fixes the expected strings. In "A000123|A|123|1|12|45|7|A123
            // BOBINA|10,5|4|9" the lot is followed by warehouse 1, owner 12, product 45 and
            // quality 7, then the description, balance 10,5, reserved 4 and 9 days.
            for (const char *campo : {"Lote", "Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro", "ID_Produto",
                                      "ID_Qualid_Material", "Descricao_Lote", "Saldo_Atual_Lote", "Qtde_Reservada_Lote",
                                      "Dias_no_Estoque"})
                campos << t.fieldByName(QLatin1String(campo))->asString();
            lista << campos.join(QLatin1Char('|'));
        }
        return lista;
    }

    // Outlives the windows, which are locals of the test bodies and have the session's main window
    // as parent.
    ClientSession session;
};

} // namespace

TEST_F(ListaSaldos, Pedido_SugestaoETiposMarcados_SoOsElementosDaLista_DialogoCanceladoNadaEnvia)
{
    auto w = abrir(true, {"12", "14"}, [](TfrmLista_de_Saldos_em_Estoque &j) {
        j.ID_Grupo_Produto_Sugerido = 1;
        j.Espessura_Sugerido = 2;
        j.Largura_Sugerido = 1200;
    });
    // The whole text is compared, so the order of the elements counts as well. One suggested
    // thickness of 2 fills both bounds, the width 1200 likewise, and the ticked types are joined
    // as "12,14" without a blank.
    EXPECT_EQ(pedidos(),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
                           "<id_grupo_produto_filtrado>1</id_grupo_produto_filtrado><saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
                           "<saldo_atual_menor_que>999999,999</saldo_atual_menor_que><espessura_inicial>2</espessura_inicial>"
                           "<espessura_final>2</espessura_final><largura_inicial>1200</largura_inicial>"
                           "<largura_final>1200</largura_final><id_grupo_produto>1</id_grupo_produto>"
                           "<id_tipo_produto>12,14</id_tipo_produto><somente_materiais_sem_reserva>0</somente_materiais_sem_reserva>"
                           "</retornar_saldos_em_estoque>"}));
    // Five lots in the reply: two of product 45 and one each of products 46, 47 and 48.
    ASSERT_EQ(w->tblSaldos_em_Estoque.recordCount(), 5);

    Modals modals;
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque",
                                                 [](TfrmProcura_Saldos_em_Estoque &d) { dialogo(d, false, {}); });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(pedidos().size(), 1) << "a cancelled dialog sends nothing";
    EXPECT_EQ(w->tblSaldos_em_Estoque.recordCount(), 5) << "and keeps the list";
}

TEST_F(ListaSaldos, Pedido_LoteInformadoEDecapado_EntramNoPedido)
{
    // The returned window is dropped at once; the request remains readable because the session's
    // server recorded it.
    abrir(true, {"10"}, [](TfrmLista_de_Saldos_em_Estoque &j) {
        j.Serie_Lote = "B";
        j.ID_Lote = 1234567;
        j.ID_Grupo_Produto_Sugerido = 1;
        j.Decapado_Sugerido = "N";
    });
    // value(0) yields an empty string when nothing was sent, so the check below fails instead of
    // reading outside the list.
    const QString pedido = pedidos().value(0);
    // One unbroken piece of text, so it also proves that decapado, series, lot, group and type
    // follow each other in this order with nothing between them.
    EXPECT_TRUE(pedido.contains("<saldo_atual_menor_que>999999,999</saldo_atual_menor_que><decapado>N</decapado>"
                                "<serie_lote>B</serie_lote><id_lote>1234567</id_lote><id_grupo_produto>1</id_grupo_produto>"
                                "<id_tipo_produto>10</id_tipo_produto>"))
        << pedido.toStdString();
    EXPECT_FALSE(pedido.contains("espessura")) << "dimensions at 0 are left out";
}

TEST_F(ListaSaldos, Resposta_UmaLinhaPorLoteEmOrdem_DuploCliqueEscolheEFecha)
{
    auto w = abrir();
    // The Lote column joins the series and the id padded with zeros to six digits: A and 123 give
    // A000123. A longer id is not cut, so B and 1234567 give B1234567.
    EXPECT_EQ(linhas(*w), QStringList({"A000123|A|123|1|12|45|7|A123 BOBINA|10,5|4|9",
                                       "B000007|B|7|1|12|45|3|B7 BOBINA|2|0|9",
                                       "B1234567|B|1234567|1|10|46|8|B1234567 BOBINA|1,25|0,25|9",
                                       "C000005|C|5|3|10|47|0|C5 BOBINA|3|0|9",
                                       "D000006|D|6|3|13|48|2|D6 BOBINA|4|1|9"}));
    const vx::DBGrid *grade = w->grdSaldos_em_Estoque;
    // The grid formats the balance with three decimals, while the field behind it reads 10,5.
    EXPECT_EQ(grade->textAt(0, "Saldo_Atual_Lote"), "10,500");
    // -1 means that the grid has no such column; the id is seen only as part of the Lote text.
    EXPECT_EQ(grade->columnOf("ID_Lote"), -1);
    EXPECT_EQ(grade->columnOf("Dias_no_Estoque"), 4);

    // linhas left the cursor at the end, so it is put on the first row to agree with the index
    // that is double clicked.
    w->tblSaldos_em_Estoque.first();
    doubleClick(w->grdSaldos_em_Estoque, w->grdSaldos_em_Estoque->model()->index(0, 1));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->Serie_Lote, "A");
    EXPECT_EQ(w->ID_Lote, 123);
    EXPECT_EQ(w->ID_Almoxarifado, 1);
    EXPECT_EQ(w->ID_Terceiro, 12);
    // Available is balance less reserved: 10.5 - 4 = 6.5.
    EXPECT_EQ(w->Saldo_Disponivel_Lote, vx::Decimal::fromString(u"6.5"));
    // Callers that open the window by name read the results as properties; here the decimal is
    // written with a point, unlike the comma of the field text.
    EXPECT_EQ(w->property("Saldo_Disponivel_Lote").toString(), "6.5");
    EXPECT_EQ(w->property("ID_Terceiro").toLongLong(), 12);
    EXPECT_TRUE(w->tblSaldos_em_Estoque.isEmpty()) << "picking empties the list";
}

TEST_F(ListaSaldos, PeloRegistro_EntradasESaidasComoPropriedades)
{
    QString serie;
    qint64 id = -1;
    Modals modals;
    // The filter dialog is opened by the list itself and is answered before this script runs,
    // which is why five rows are already there.
    modals.expect<TfrmLista_de_Saldos_em_Estoque>("TfrmLista_de_Saldos_em_Estoque", [](TfrmLista_de_Saldos_em_Estoque &w) {
        EXPECT_EQ(w.ID_Grupo_Produto_Sugerido, 1);
        EXPECT_EQ(w.Espessura_Sugerido, 2.5);
        // ASSERT leaves only this lambda when it fails; the test goes on and the checks on serie
        // and id then fail too.
        ASSERT_EQ(w.tblSaldos_em_Estoque.recordCount(), 5);
        // The last row is lot D 6, so the values read after closing cannot come from a pick of the
        // first row.
        w.tblSaldos_em_Estoque.last();
        w.btnSelecionar_LoteClick(); // hidden in the tool bar: the same pick as the double click
    });
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque",
                                                 [](TfrmProcura_Saldos_em_Estoque &d) { dialogo(d, true, {"12"}); });
    vx::WindowRegistry::instance().open(
        TfrmLista_de_Saldos_em_Estoque::nomeJanela(), &session.main(),
        [](QWidget &w) {
            // Set before the window is shown, so they reach the filter dialog. The text "2,5" with
            // a comma must arrive in the field as the number 2.5.
            w.setProperty("ID_Grupo_Produto_Sugerido", 1);
            w.setProperty("Espessura_Sugerido", "2,5");
        },
        [&](QWidget &w) {
            // Copies the results into locals that can be checked once open has returned.
            serie = w.property("Serie_Lote").toString();
            id = w.property("ID_Lote").toLongLong();
        });
    EXPECT_EQ(serie, "D");
    EXPECT_EQ(id, 6);
}

TEST_F(ListaSaldos, ListaVazia_BotoesNadaFazem_DuploCliqueFechaSemLote)
{
    // The cancelled dialog sends no request, which is what leaves the list empty.
    auto w = abrir(false);
    EXPECT_TRUE(pedidos().isEmpty());
    ASSERT_TRUE(w->tblSaldos_em_Estoque.isEmpty());
    // The strict harness fails on any window or message these would show.
    for (const char *botao : {"btnMovimento", "btnRastreamento", "btnRastreamento_Qualidade", "btnPedidos_Com_Reserva",
                              "btnReserva_Lote_Representante", "btnCadastro_Lotes", "btnCertificado_de_Qualidade"})
        click(w.get(), botao);
    // An invalid index stands for a double click that hits no row. The window closes all the same,
    // with an empty series and id 0, and callers can tell from these that no lot was picked.
    doubleClick(w->grdSaldos_em_Estoque, QModelIndex());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Serie_Lote, "");
    EXPECT_EQ(w->ID_Lote, 0);
    EXPECT_EQ(w->property("ID_Lote").toLongLong(), 0);
    EXPECT_EQ(w->property("Serie_Lote").toString(), "");
}

namespace {

// One row button: the window it must open, the properties to read from that window and the values
// they must hold.
struct CasoBotao {
    const char *botao;
    const char *janela;
    std::vector<const char *> nomes;
    // One "name=value" text per property. A property that holds a map gives one text per entry,
    // such as "Lote.ID_Lote=1234567", in the order of the keys.
    QStringList esperado;
};

} // namespace

TEST_F(ListaSaldos, BotoesDaLinha_AbremAsJanelasComOsCamposDaLinha)
{
    // All values come from lot B1234567: warehouse 1, owner 10, product 46, quality 8. Two details
    // differ between windows: TfrmCE_Rastreamento gets the bare id under the name Lote, and
    // TfrmCE_Consulta_Lote_Reserva gets no Saldo_Lote. Quantities inside the map have a point,
    // 0.25, though the reply wrote 0,25.
    const CasoBotao casos[] = {
        {"btnMovimento", "TfrmCE_Movimento", {"ID_Empresa", "ID_Almoxarifado", "ID_Terceiro", "ID_Produto", "Serie_Lote", "ID_Lote"},
         {"ID_Empresa=1", "ID_Almoxarifado=1", "ID_Terceiro=10", "ID_Produto=46", "Serie_Lote=B", "ID_Lote=1234567"}},
        {"btnRastreamento", "TfrmCE_Rastreamento", {"Serie_Lote", "Lote"}, {"Serie_Lote=B", "Lote=1234567"}},
        {"btnRastreamento_Qualidade", "TfrmCE_Rastreamento_Qualidade", {"ID_Qualid_Material", "Serie_Lote", "ID_Lote"},
         {"ID_Qualid_Material=8", "Serie_Lote=B", "ID_Lote=1234567"}},
        {"btnPedidos_Com_Reserva", "TfrmPR_Reserva_Pedido_Venda_Item_Entrega", {"Lote"},
         {"Lote.ID_Almoxarifado=1", "Lote.ID_Lote=1234567", "Lote.ID_Terceiro=10", "Lote.Qtde_Reservada=0.25",
          "Lote.Saldo_Lote=1.25", "Lote.Serie_Lote=B"}},
        {"btnReserva_Lote_Representante", "TfrmCE_Consulta_Lote_Reserva", {"Lote"},
         {"Lote.ID_Almoxarifado=1", "Lote.ID_Lote=1234567", "Lote.ID_Terceiro=10", "Lote.Qtde_Reservada=0.25",
          "Lote.Serie_Lote=B"}},
        {"btnCadastro_Lotes", "TfrmCE_Lote_Cadastro", {"Sentenca_SQL_Informada"},
         {"Sentenca_SQL_Informada=Select *  From CE_Lote  Where ID_Empresa = 1 and Serie_Lote = 'B' and ID_Lote = 1234567"}},
        {"btnCertificado_de_Qualidade", "TfrmCQ_Certificado", {"Serie_Lote", "ID_Lote"}, {"Serie_Lote=B", "ID_Lote=1234567"}},
    };
    auto w = abrir();
    for (const CasoBotao &caso : casos) {
        SCOPED_TRACE(caso.botao);
        // Placed anew in each pass. The lot is on the third row, so a button that read the first
        // row would give other values.
        ASSERT_TRUE(w->tblSaldos_em_Estoque.locate("Lote", vx::Value("B1234567")));
        JanelaSubstituta janela(caso.janela);
        QStringList recebido;
        Modals modals;
        // The properties are read while the window is open, and its parent must be the list and
        // not the main window.
        modals.expect(caso.janela, [&](QWidget &j) {
            EXPECT_EQ(j.parentWidget(), w.get());
            recebido = Propriedades_Recebidas(j, caso.nomes);
        });
        click(w.get(), caso.botao);
        modals.verify();
        EXPECT_EQ(recebido, caso.esperado);
    }
    EXPECT_EQ(pedidos().size(), 1) << "no reload without a reported change";
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ListaSaldos, ReservaAlterada_RecarregaComOMesmoPedidoSemDialogo)
{
    auto w = abrir();
    for (const char *janelaNome : {"TfrmPR_Reserva_Pedido_Venda_Item_Entrega", "TfrmCE_Consulta_Lote_Reserva"}) {
        SCOPED_TRACE(janelaNome);
        JanelaSubstituta janela(janelaNome);
        // Replaced before the click, since the reload happens inside it. The new reply has a
        // single lot with 1 reserved, so the five old rows must vanish and not merely be added to.
        session.server.reply("SCE", "retornar_saldos_em_estoque",
                             QStringLiteral("<retornar_saldos_em_estoque>") + almoxarifado("3", terceiro("10", "47", lote("C", "5", "3", "1", "0")))
                                 + QStringLiteral("</retornar_saldos_em_estoque>"));
        Modals modals;
        // This property is how both reservation windows report a change; the list reloads when it
        // is true after closing.
        modals.expect(janelaNome, [](QWidget &j) { j.setProperty("Modificacoes_Efetuadas_na_Reserva", true); });
        click(w.get(), QLatin1String(janelaNome) == QLatin1String("TfrmCE_Consulta_Lote_Reserva") ? "btnReserva_Lote_Representante"
                                                                                                   : "btnPedidos_Com_Reserva");
        modals.verify();
        EXPECT_EQ(linhas(*w), QStringList({"C000005|C|5|3|10|47|0|C5 BOBINA|3|1|9"}));
        session.server.reply("SCE", "retornar_saldos_em_estoque", kResposta);
    }
    const QStringList enviados = pedidos();
    // One request from opening and one after each of the two windows. ASSERT also guards the at()
    // calls below against a shorter list.
    ASSERT_EQ(enviados.size(), 3);
    // Equal texts show that the first request was kept and sent again, not built from a new
    // dialog.
    EXPECT_EQ(enviados.at(1), enviados.at(0));
    EXPECT_EQ(enviados.at(2), enviados.at(0));

    // Windows not part of the client yet answer so, and nothing is reloaded.
    JanelaIndisponivel ausente("TfrmPR_Reserva_Pedido_Venda_Item_Entrega");
    Messages messages;
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    click(w.get(), "btnPedidos_Com_Reserva");
    // Still the three requests from before: a window that could not be opened counts as no change.
    EXPECT_EQ(pedidos().size(), 3);
}
