// The stock balance tree window: node keys, texts and values from the reply, the company's own
// owner level, the lot picker's checks and outputs, the direct request, the tick boxes of
// behaviour 104, the lifecycle of the kept request, the menu's inputs and the lot actions with
// their checks, windows, label rule and refreshes.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UfrmProcura_Saldos_em_Estoque.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QVariantMap>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Company 1 is third party 10 (its CNPJ, stored with a leading blank); 12 is a customer of
// company 1 and 20 the other company's own record.
const QString kArvoreFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '111'), (2, '222');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES
  (10, 1, 'Vandrelux Matriz', ' 111'), (12, 1, 'Cliente Ltda', '444'), (20, 2, 'Filial Sul', '222');
)");
// The row names company 1 and entity 5, the same pair the fixture's session logs in with, so
// running it changes what the window under test may do. A test that wants behaviour 104 runs it
// before it opens the window.
const QString kCom104 = QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                       "Acesso_Permitido) VALUES (1, 5, 104, 'S');");

// Quantities are passed as reply text with a decimal comma and no thousands separator, such as
// "1234,567". The unit is fixed at TON.
QString comprimentoXml(const QString &comprimento, const QString &saldo)
{
    return QStringLiteral("<comprimento><lote_comprimento>%1</lote_comprimento><unidade_comprimento>TON</unidade_comprimento>"
                          "<saldo_comprimento>%2</saldo_comprimento></comprimento>")
        .arg(comprimento, saldo);
}

// The length elements travel in the last argument and end up inside the lot element, which makes a
// length a child of its lot. Values go in unescaped, so a description with an ampersand must
// arrive here already written as an entity. Days in stock, supplier and the third-party flag are
// fixed.
QString loteXml(const QString &serie, const QString &id, const QString &saldo, const QString &reservado, const QString &qualidade,
                const QString &descricao, const QString &extra = {})
{
    // All seven values go into a single arg() call, which replaces the markers in one pass. A
    // percent sign followed by a digit inside a value is therefore not taken for another marker.
    return QStringLiteral("<lote><serie_lote>%1</serie_lote><id_lote>%2</id_lote><saldo_lote>%3</saldo_lote>"
                          "<qtde_reservada_lote>%4</qtde_reservada_lote><id_qualid_material>%5</id_qualid_material>"
                          "<dias_no_estoque>12</dias_no_estoque><descricao_lote>%6</descricao_lote>"
                          "<material_de_terceiro>N</material_de_terceiro><fornecedor>USI</fornecedor>%7</lote>")
        .arg(serie, id, saldo, reservado, qualidade, descricao, extra);
}

// The product balance is the constant 1234,567 and does not add up the lots given. Tests that look
// at a product's quantity column rely on this, expecting "1.234,567 TON" whatever the lots hold.
QString produtoXml(const QString &id, const QString &descricao, const QString &lotes)
{
    return QStringLiteral("<produto><id_produto>%1</id_produto><descricao_produto>%2</descricao_produto>"
                          "<unidade_produto>TON</unidade_produto><saldo_produto>1234,567</saldo_produto>"
                          "<qtde_reservada_produto>0</qtde_reservada_produto>%3</produto>")
        .arg(id, descricao, lotes);
}

// Balances before the children, or after them (noFim) as the server writes a reply it writes
// as it reads: an owner's and a warehouse's balances (and the warehouse's unit) follow their
// last child.
QString terceiroXml(const QString &id, const QString &nome, const QString &produtos, bool noFim = false)
{
    // The late balances differ on purpose from the early ones: 77,5 and 1,5 against 1234,567 and
    // 0. A test that finds 77,500 in an owner's text therefore knows that the figure read after
    // the products reached a node that already existed.
    const QString saldos = noFim ? QStringLiteral("<saldo_terceiro>77,5</saldo_terceiro><qtde_reservada_terceiro>1,5</qtde_reservada_terceiro>")
                                 : QStringLiteral("<saldo_terceiro>1234,567</saldo_terceiro><qtde_reservada_terceiro>0</qtde_reservada_terceiro>");
    return QStringLiteral("<terceiro><id_terceiro>%1</id_terceiro><razao_social_terceiro>%2</razao_social_terceiro>%3</terceiro>")
        .arg(id, nome, noFim ? produtos + saldos : saldos + produtos);
}

QString almoxarifadoXml(const QString &id, const QString &nome, const QString &unidade, const QString &terceiros, bool noFim = false)
{
    // The unit sits with the balances, so with noFim it also comes after the owners. An empty unit
    // still writes its element along with a balance, which lets a test check that the window drops
    // the totals because of the unit and not because the balance is absent.
    const QString saldos = QStringLiteral("<unidade_almoxarifado>%1</unidade_almoxarifado><saldo_almoxarifado>%2</saldo_almoxarifado>"
                                          "<qtde_reservada_almoxarifado>%3</qtde_reservada_almoxarifado>")
                               .arg(unidade, noFim ? QStringLiteral("88,25") : QStringLiteral("1234,567"),
                                    noFim ? QStringLiteral("2") : QStringLiteral("0"));
    return QStringLiteral("<almoxarifado><id_almoxarifado>%1</id_almoxarifado><nome_almoxarifado>%2</nome_almoxarifado>%3</almoxarifado>")
        .arg(id, nome, noFim ? terceiros + saldos : saldos + terceiros);
}

QString resposta(const QString &almoxarifados)
{
    return QStringLiteral("<retornar_saldos_em_estoque>") + almoxarifados + QStringLiteral("</retornar_saldos_em_estoque>");
}

// Warehouse 1, customer 12, product 45, lot A000123 with a length of 3000 mm.
const QString kLoteCliente = resposta(almoxarifadoXml(
    "1", "Matéria-Prima", "TON",
    terceiroXml("12", "Cliente Ltda",
                produtoXml("45", "BOBINA 2,00 X 1200",
                           loteXml("A", "123", "1234,567", "0", "7", "A000123 BOBINA 2,00", comprimentoXml("3000", "1234,567"))))));

// The 55 characters are fixed fields: warehouse 001, owner 0000012, product 000000000045, lot code
// A000123, balance right-aligned in 10, reserved quantity right-aligned in 10, and quality 000007.
// That is 3 + 7 + 12 + 7 + 10 + 10 + 6. A length node's key adds its length to this, giving 59
// characters for 3000.
const QString kChaveLote = QStringLiteral("0010000012000000000045A000123 1.234,567     0,000000007");

// GoogleTest builds a new fixture object for each test, so rows inserted and replies registered in
// one test do not reach the next. Within one test they do persist across windows, which matters to
// the tests that loop over cases.
class ArvoreSaldos : public ::testing::Test {
protected:
    // Company 1 and entity 5 are the identifiers that the expected requests carry and that the
    // behaviour rows must name to take effect.
    ArvoreSaldos() : session(kArvoreFixture, 1, 5) { session.server.grant({"Saldos_em_Estoque"}); }

    // The picker opened with the direct request (no dialog), answered with the given reply.
    std::unique_ptr<TfrmSaldos_em_Estoque> abrir(const QString &respostaSaldos,
                                                 const std::function<void(TfrmSaldos_em_Estoque &)> &preparar = {})
    {
        // The reply has to be registered before the window is shown, because showing it sends the
        // request.
        session.server.reply("SCE", "retornar_saldos_em_estoque", respostaSaldos);
        auto w = std::make_unique<TfrmSaldos_em_Estoque>(&session.main());
        // Both flags are set before preparar runs and before the window is shown. The callback can
        // thus add inputs or change these, and the window sees the final values when it builds its
        // request.
        w->Retorno_de_Lote = true;
        w->Consulta_Sem_Filtro_de_Produto = true;
        if (preparar)
            preparar(*w);
        showWindow(w.get());
        return w;
    }

    // Indexes follow the display order used by nodeAt, counting parents and children alike from 0.
    // With a negative index the selection is cleared and nothing else is selected; clearSelection
    // leaves the current item as it was, so it is the selection that is empty then.
    static void selecionar(TfrmSaldos_em_Estoque &w, int indice)
    {
        w.tree()->clearSelection();
        if (indice >= 0)
            w.tree()->setCurrentItem(w.nodeAt(indice));
    }

    // The balance requests the stock module received.
    QStringList pedidosSaldos() const
    {
        // The list is rebuilt from the session's records on each call and covers the whole test up
        // to now, the opening request included. Tests therefore compare sizes before and after an
        // action, or expect 2 after one refresh.
        QStringList pedidos;
        for (const RecordedCommand &c : session.server.commands())
            if (c.method == QLatin1String("Executar_SCE_COM") && c.input.startsWith(QLatin1String("<retornar_saldos_em_estoque>")))
                pedidos << c.input;
        return pedidos;
    }

    ClientSession session;
};

} // namespace

// A single customer as owner gives the full five levels: warehouse, owner, product, lot and
// length. The test opens two windows because a successful pick closes the first and empties its
// tree.
TEST_F(ArvoreSaldos, LoteDeCliente_ChavesPorNivel_EPickDoLoteEDoComprimento)
{
    auto w = abrir(kLoteCliente);
    ASSERT_TRUE(w->btnSelecionar_Lote->isVisible());
    // Each key begins with its parent's key and adds its own fields, so the warehouse has 3
    // characters, the owner 10, the product 22, the lot 55 and the length 59.
    EXPECT_EQ(w->Chaves(), QStringList({"001", "0010000012", "0010000012000000000045", kChaveLote, kChaveLote + "3000"}));
    EXPECT_EQ(kChaveLote.size(), 55);
    EXPECT_EQ(w->nodeAt(4)->text(0).left(60), QString("Comprimento: 3000 milímetros").leftJustified(60));
    // In tree order the icons stand for warehouse, owner, product, lot and length. They are
    // numbered by kind of node and not by depth, which is why a product keeps its icon when it
    // hangs directly from a warehouse.
    const int icones[] = {9, 13, 12, 14, 10};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TfrmSaldos_em_Estoque::Icone_do_No(w->nodeAt(i)), icones[i]) << i;

    selecionar(*w, 3);
    click(w.get(), "btnSelecionar_Lote");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->ID_Empresa, 1);
    EXPECT_EQ(w->ID_Almoxarifado, 1);
    EXPECT_EQ(w->ID_Terceiro, 12);
    EXPECT_EQ(w->ID_Produto, 45);
    EXPECT_EQ(w->Serie_Lote, "A");
    EXPECT_EQ(w->ID_Lote, 123);
    // The reply wrote 1234,567 with a comma; the output is a decimal number, compared here with
    // one read from text with a point. A balance parsed with the wrong separator would fail here.
    EXPECT_EQ(w->Saldo_Lote, vx::Decimal::fromString(u"1234.567"));
    EXPECT_TRUE(w->Qtde_Reservada.isZero());
    EXPECT_EQ(w->ID_Qualid_Material, 7);
    // Zero is how a picked lot tells the caller that no particular length was chosen. Picking the
    // length node below gives the same lot number with 3000 instead.
    EXPECT_TRUE(w->Lote_Comprimento.isZero());
    // The outputs must also be readable as Qt properties, with decimals written with a point, so
    // that a caller can fetch them by name without knowing the window's class.
    EXPECT_EQ(w->property("Saldo_Lote").toString(), "1234.567");
    EXPECT_EQ(w->property("ID_Terceiro").toLongLong(), 12);
    EXPECT_EQ(w->nodeCount(), 0) << "closing empties the tree";

    auto comprimento = abrir(kLoteCliente);
    selecionar(*comprimento, 4);
    click(comprimento.get(), "btnSelecionar_Lote");
    EXPECT_EQ(comprimento->ID_Lote, 123);
    EXPECT_EQ(comprimento->Lote_Comprimento, vx::Decimal(3000));
    EXPECT_EQ(comprimento->property("Lote_Comprimento").toString(), "3000");
}

// The owner level depends on who owns the material in a warehouse. When the company itself is the
// sole owner, the level is left out and products hang from the warehouse; as soon as another owner
// is present, both get a node, the company's own included.
TEST_F(ArvoreSaldos, SoOProprioDono_ProdutosSobOAlmoxarifado_ComDoisDonosAmbosAparecem)
{
    const QString lote = loteXml("A", "12", "5", "1,5", "4", "A000012 BOBINA");
    // Owner 10 is recognised as company 1's own record although the fixture stores its CNPJ with a
    // leading blank and the company's without one. The customer test uses owner 12 and so does not
    // exercise this.
    auto proprio = abrir(resposta(almoxarifadoXml("3", "Estoque", "TON", terceiroXml("10", "Vandrelux Matriz", produtoXml("45", "BOBINA", lote)))));
    ASSERT_EQ(proprio->nodeCount(), 3);
    EXPECT_EQ(proprio->nodeAt(1)->parent(), proprio->nodeAt(0)) << "the product hangs from the warehouse";
    // The key still contains owner 0000010 between warehouse 003 and the product, even though no
    // owner node is shown. Leaving the level out must not lose the owner, since the pick below has
    // to return ID_Terceiro 10.
    EXPECT_EQ(proprio->Chaves().at(1), "0030000010000000000045");
    EXPECT_EQ(proprio->nodeAt(1)->text(0).left(66), QString("BOBINA").leftJustified(66));
    // The lot description fills 56 characters and a blank separates it from the next column. Under
    // an owner node the same field has 53, and the product's goes from 66 to 63: the extra level
    // takes three characters in both cases.
    EXPECT_EQ(proprio->nodeAt(2)->text(0).left(57), QString("A000012 BOBINA").leftJustified(56) + " ");
    selecionar(*proprio, 2);
    click(proprio.get(), "btnSelecionar_Lote");
    EXPECT_EQ(proprio->ID_Terceiro, 10);
    EXPECT_EQ(proprio->Qtde_Reservada, vx::Decimal::fromString(u"1.5"));

    // The same lot under the same owner is sent again, now with a second owner beside it. The
    // indexes shift by one because node 1 is now the owner: product 2, lot 3.
    auto dois = abrir(resposta(almoxarifadoXml("3", "Estoque", "TON",
                                               terceiroXml("10", "Vandrelux Matriz", produtoXml("45", "BOBINA", lote))
                                                   + terceiroXml("12", "Cliente Ltda", produtoXml("46", "CHAPA", {})))));
    ASSERT_EQ(dois->tree()->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(dois->Chaves().at(1), "0030000010");
    EXPECT_EQ(TfrmSaldos_em_Estoque::Icone_do_No(dois->nodeAt(1)), 13);
    EXPECT_EQ(dois->nodeAt(2)->text(0).left(63), QString("BOBINA").leftJustified(63));
    EXPECT_EQ(dois->nodeAt(3)->text(0).left(54), QString("A000012 BOBINA").leftJustified(53) + " ");
}

// Both balances are present in the reply as 1234,567, yet the texts must end after the padded
// names: 90 characters for the warehouse and 97 for the owner. An owner without products still
// gets its node.
TEST_F(ArvoreSaldos, AlmoxarifadoSemUnidade_SoONomeEDonosSemTotais)
{
    auto w = abrir(resposta(almoxarifadoXml("1", "Matéria-Prima", "", terceiroXml("12", "Cliente Ltda", {}))));
    ASSERT_EQ(w->nodeCount(), 2);
    EXPECT_EQ(w->nodeAt(0)->text(0), QString("Matéria-Prima").leftJustified(90));
    EXPECT_EQ(w->nodeAt(1)->text(0), QString("Cliente Ltda").leftJustified(97));
}

// "Selecionar Lote": the node selected (-1: none), the inputs, and the message (empty: picked).
struct CasoSelecionar {
    const char *nome;
    // Index in display order, handed to selecionar.
    int no;
    // These feed Inspecao_de_Lote, which lifts the refusal for the dispatch warehouse, and
    // Filtrar_Todas_Empresas, which turns on the refusal for another company's lots.
    bool inspecao, todasEmpresas;
    const char *mensagem;
};

// Every node as the window shows and keeps it: parent, text, key, icon and values.
QStringList retrato(const TfrmSaldos_em_Estoque &w)
{
    // Two windows can be compared by these lines alone, because nodes are written in display order
    // and each names its parent by index. A node with the right text under the wrong parent
    // therefore shows up as a difference.
    QStringList nos;
    for (int i = 0; i < w.nodeCount(); ++i) {
        const QTreeWidgetItem *no = w.nodeAt(i);
        const No_Saldo_Estoque *v = w.Valores_do_No(no);
        // Each arg() call fills the lowest markers still open, so the order of the calls fixes the
        // order of the fields. Keep format and calls in step when adding a value, or the columns
        // slide without any error.
        nos << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(w.absoluteIndex(no->parent()))
                   .arg(no->text(0), vx::TreePicker::keyOf(no).toString())
                   .arg(TfrmSaldos_em_Estoque::Icone_do_No(no))
                   .arg(int(v->Nivel_No))
                   .arg(v->ID_Terceiro)
                   .arg(v->ID_Produto)
                   .arg(v->Codigo_Lote(), v->Texto_Comprimento);
    }
    return nos;
}

// A large reply that comes in pieces shows its first nodes before the rest has come and ends
// in the tree the same reply read whole gives: the company's own first owner of a warehouse
// gets its level once another owner comes, a warehouse of its own material alone does not,
// and the balances that follow their children reach the nodes' texts.
TEST_F(ArvoreSaldos, RespostaEmPartes_PrimeirosNosAntes_MesmaArvoreQueInteira)
{
    // Lot numbers are the product number times 1000 plus a counter, so product 40 has lots 40000
    // to 40249 and no number repeats while a product has at most 1000 lots. Every third lot has a
    // reservation and every second one a length, to mix the node shapes. The quotes and the
    // escaped ampersand must read the same whole or in pieces.
    const auto produtos = [](int primeiro, int quantos, int lotes) {
        QString xml;
        for (int p = primeiro; p < primeiro + quantos; ++p) {
            QString l;
            for (int i = 0; i < lotes; ++i) {
                const QString id = QString::number(p * 1000 + i);
                l += loteXml("A", id, "12,5", i % 3 == 0 ? "1,5" : "0", "7", "A" + id + " CHAPA \"fina\" &amp; lisa",
                             i % 2 == 0 ? comprimentoXml("3000", "12,5") : QString());
            }
            xml += produtoXml(QString::number(p), "CHAPA " + QString::number(p), l);
        }
        return xml;
    };
    // Warehouse 1 lists the company's own owner first, then customer 12, with balances after the
    // children, so the need for the owner level becomes known late. Warehouse 3 holds the
    // company's own material alone and sends its balances first. Together they cover both outcomes
    // of the owner rule and both positions of the balances.
    const QString texto = resposta(
        almoxarifadoXml("1", "Matéria-Prima", "TON",
                        terceiroXml("10", "Vandrelux Matriz", produtos(40, 3, 250), true) + terceiroXml("12", "Cliente Ltda", produtos(60, 1, 5), true),
                        true)
        + almoxarifadoXml("3", "Estoque", "TON", terceiroXml("10", "Vandrelux Matriz", produtos(80, 2, 300))));
    // The window is a temporary that lives until the end of this statement. The portrait copies
    // everything it needs into strings, so it stays valid as the reference after the window is
    // gone.
    const QStringList inteira = retrato(*abrir(texto));
    // The reply gives 1355 lots, 678 lengths, 6 products, 2 owner nodes and 2 warehouses, 2043
    // nodes in all. The size matters: with a small reply the first part could already be the whole
    // tree and the checks on a partial tree would mean nothing.
    ASSERT_GT(inteira.size(), 2000);

    session.server.replyInPieces("SCE", "retornar_saldos_em_estoque", texto);
    // The window is set up here by hand because abrir would register the reply whole and undo the
    // delivery in pieces.
    auto w = std::make_unique<TfrmSaldos_em_Estoque>(&session.main());
    w->Retorno_de_Lote = true;
    w->Consulta_Sem_Filtro_de_Produto = true;
    showWindow(w.get());
    const auto esperar = [&] {
        // The rest of the tree is built from the event loop, so the test has to turn it. The limit
        // of 10000 rounds makes a building that does not end fail the expectation below instead of
        // hanging the run.
        for (int i = 0; i < 10000 && w->Montando_Arvore(); ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(w->Montando_Arvore());
    };
    esperar();
    EXPECT_EQ(retrato(*w), inteira);

    // Sent again: the first part is on the tree when the request returns, the rest comes after.
    w->Atualizar_Arvore_de_Saldos();
    // The refresh has to return while the tree is still incomplete. The bounds that follow, more
    // than 10 nodes and fewer than half of 2043, show that some nodes are visible and that they
    // are clearly not all of them.
    EXPECT_TRUE(w->Montando_Arvore());
    EXPECT_GT(w->nodeCount(), 10);
    EXPECT_LT(w->nodeCount(), int(inteira.size()) / 2);
    esperar();
    EXPECT_EQ(retrato(*w), inteira);
    // The kept document must be complete too, not just the tree: 750 lots of owner 10, 5 of owner
    // 12 and 600 in warehouse 3.
    EXPECT_EQ(w->XML_Saldos_em_Estoque.documentElement().elementsByTagName(QStringLiteral("lote")).count(), 3 * 250 + 5 + 2 * 300);

    // Warehouse 1 shows its two owners, the company's own first with its balances; warehouse 3
    // holds the company's own material alone: its products hang from it.
    EXPECT_EQ(vx::TreePicker::keyOf(w->nodeAt(1)).toString(), QStringLiteral("0010000010"));
    EXPECT_TRUE(w->nodeAt(1)->text(0).startsWith(QStringLiteral("Vandrelux Matriz"))) << w->nodeAt(1)->text(0).toStdString();
    // The owner's text was first made without a balance, since 77,5 follows 750 lots in the reply.
    // Finding it with three decimals shows that the text was rewritten when the figure arrived.
    EXPECT_TRUE(w->nodeAt(1)->text(0).contains(QStringLiteral("77,500"))) << w->nodeAt(1)->text(0).toStdString();
    EXPECT_TRUE(w->nodeAt(0)->text(0).contains(QStringLiteral("88,250"))) << w->nodeAt(0)->text(0).toStdString();
    QTreeWidgetItem *estoque = w->tree()->topLevelItem(1);
    ASSERT_NE(estoque, nullptr);
    // Node 2 is the first product of warehouse 1, below its owner node. Sharing its icon shows
    // that the first child of warehouse 3 is a product and not an owner.
    EXPECT_EQ(TfrmSaldos_em_Estoque::Icone_do_No(estoque->child(0)), TfrmSaldos_em_Estoque::Icone_do_No(w->nodeAt(2)));
    EXPECT_EQ(estoque->childCount(), 2);

    // A reply that fails after its first part: the failure is told, the tree stays as far as it
    // came and the building ends.
    const QString almoxarifado = QStringLiteral("<almoxarifado>");
    // The cut falls just before the second warehouse opens, so the part holds the root's opening
    // tag and warehouse 1 complete, but no closing root. The inner search starts one character
    // past the first match in order to find the second.
    const QString primeiroAlmoxarifado = texto.left(texto.indexOf(almoxarifado, texto.indexOf(almoxarifado) + 1));
    // The command writes its part and then throws, which puts the failure after data has already
    // gone out. The part is copied into a local first because the capture is constant inside the
    // lambda.
    session.server.core().commands().addWritten("SCE", "retornar_saldos_em_estoque", [primeiroAlmoxarifado](vx::server::CommandContext &ctx) -> QString {
        QString parte = primeiroAlmoxarifado;
        ctx.writeReply(parte);
        throw vx::server::ServerError(QStringLiteral("O estoque não pôde ser lido."));
    });
    // The server's error reaches the caller as a connection error. The building flag must be down
    // afterwards even though the call left by an exception; the nodes already shown stay, fewer
    // than the full 2043.
    EXPECT_THROW(w->Atualizar_Arvore_de_Saldos(), vx::ConnectionError);
    EXPECT_FALSE(w->Montando_Arvore());
    EXPECT_GT(w->nodeCount(), 10);
    EXPECT_LT(w->nodeCount(), int(inteira.size()));
}

// The table fixes the order of the checks as well as their results. Products 9 and 5 are not lots,
// yet they get the dispatch and other-company messages, so those checks come before the one that
// asks for a lot.
TEST_F(ArvoreSaldos, SelecionarLote_VerificacoesEmOrdem)
{
    // 0 warehouse 1, 1 owner 12, 2 product, 3 lot; 4 owner 20 (company 2), 5 product, 6 lot;
    // 7 warehouse 6, 8 owner 12, 9 product, 10 lot.
    const QString saldos = resposta(
        almoxarifadoXml("1", "Matéria-Prima", "TON",
                        terceiroXml("12", "Cliente Ltda", produtoXml("45", "BOBINA", loteXml("A", "123", "1", "0", "7", "A000123")))
                            + terceiroXml("20", "Filial Sul", produtoXml("45", "BOBINA", loteXml("B", "7", "1", "0", "7", "B000007"))))
        + almoxarifadoXml("6", "Expedição", "TON",
                          terceiroXml("12", "Cliente Ltda", produtoXml("45", "BOBINA", loteXml("A", "200", "1", "0", "7", "A000200")))));
    const char *lote = "O Lote precisa ser selecionado !";
    // The last four cases show that the company check depends on the input: lot 6, owned by
    // company 2's record, is refused with all companies allowed and picked without it. Lot 3 is
    // picked even with the input set, because owner 12 belongs to company 1.
    const CasoSelecionar casos[] = {
        {"nenhum", -1, false, false, lote},
        {"almoxarifado", 0, false, false, lote},
        {"dono", 1, false, false, lote},
        {"produto", 2, false, false, lote},
        {"expedição", 10, false, false, "Lotes no Almoxarifado Expedição não podem ser selecionados!"},
        {"produto na expedição", 9, false, false, "Lotes no Almoxarifado Expedição não podem ser selecionados!"},
        {"expedição em inspeção", 10, true, false, ""},
        {"outra unidade", 6, false, true, "Não é Possível Realizar Esta Operação. Lote Pertence à Outra Unidade!!!"},
        {"produto de outra unidade", 5, false, true, "Não é Possível Realizar Esta Operação. Lote Pertence à Outra Unidade!!!"},
        {"outra unidade fora do menu", 6, false, false, ""},
        {"mesma unidade pelo menu", 3, false, true, ""},
    };
    for (const CasoSelecionar &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new window is opened for each case, since a pick closes the window and empties the
        // tree, and since the two inputs have to be set before it is shown.
        auto w = abrir(saldos, [&](TfrmSaldos_em_Estoque &j) {
            j.Inspecao_de_Lote = caso.inspecao;
            j.Filtrar_Todas_Empresas = caso.todasEmpresas;
        });
        ASSERT_EQ(w->nodeCount(), 11);
        selecionar(*w, caso.no);
        Messages messages;
        if (*caso.mensagem)
            messages.expect(Information, caso.mensagem);
        click(w.get(), "btnSelecionar_Lote");
        messages.verify();
        if (*caso.mensagem) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->nodeCount(), 11) << "a refusal keeps the tree";
            // Zero is the outputs' value before any pick. It is checked again after the window is
            // rejected, field and property alike, so a caller that reads the outputs after a
            // refusal followed by a cancel finds no lot.
            EXPECT_EQ(w->ID_Empresa, 0);
            reject(*w);
            EXPECT_EQ(w->ID_Empresa, 0);
            EXPECT_EQ(w->property("ID_Empresa").toInt(), 0);
        } else {
            EXPECT_FALSE(w->isVisible());
            // The company is the session's, 1, even for the lot whose owner is the record of
            // company 2.
            EXPECT_EQ(w->ID_Empresa, 1);
            // Series B occurs once, as lot 7. The two series A lots are told apart by the node
            // chosen: 200 at node 10 in the dispatch warehouse, otherwise 123.
            EXPECT_EQ(w->ID_Lote, w->Serie_Lote == "B" ? 7 : (caso.no == 10 ? 200 : 123));
        }
    }
}

// The whole request is compared as one text, so the order of the elements, the defaults and the
// decimal commas are all fixed by this test. Adding or moving an element in the request means
// changing it here too.
TEST_F(ArvoreSaldos, PedidoDireto_SemDialogo_ElementosNaOrdem)
{
    auto w = abrir(kLoteCliente, [](TfrmSaldos_em_Estoque &j) {
        // Four suggestions are given and the rest left unset. The single thickness 2 becomes a
        // range from 2 to 2, while the measures without a suggestion go out as 0 to 0.
        j.ID_Grupo_Produto_Sugerido = 1;
        j.ID_Tipo_Produto_Sugerido = 12;
        j.Espessura_Sugerido = 2;
        j.Decapado_Sugerido = "S";
    });
    QString zeros;
    // The order of this list is the order in which the request writes the measures after
    // thickness.
    for (const char *medida : {"largura", "comprimento", "base", "aba", "abinha", "diametro"})
        zeros += QStringLiteral("<%1_inicial>0</%1_inicial><%1_final>0</%1_final>").arg(QLatin1String(medida));
    EXPECT_EQ(pedidosSaldos(),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
                           "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
                           "<tipo_de_processo>0</tipo_de_processo><id_grupo_produto>1</id_grupo_produto>"
                           "<id_tipo_produto>12</id_tipo_produto><espessura_inicial>2</espessura_inicial>"
                           "<espessura_final>2</espessura_final>"
                           + zeros
                           + "<decapado>S</decapado><somente_materiais_sem_reserva>-1</somente_materiais_sem_reserva>"
                             "</retornar_saldos_em_estoque>"}));
    // The direct request leaves the filter document empty. The menu test is the counterpart: there
    // a confirmed dialog leaves the filter and the current request with equal text.
    EXPECT_TRUE(w->XML_Filtro_Temporario.documentElement().isNull());
    EXPECT_EQ(w->nodeCount(), 5);
}

TEST_F(ArvoreSaldos, SemComportamento104_SemCaixasEColunaDe18)
{
    auto w = abrir(kLoteCliente);
    EXPECT_FALSE(w->Permitir_Impressao_da_Lista_de_Estoque);
    const QString produto = w->nodeAt(2)->text(0);
    // The quantity column starts at 63, right after the product's description field under an
    // owner, and is 18 characters wide. With behaviour 104 it grows to 20 and the headings move
    // with it.
    EXPECT_EQ(produto.mid(63, 18), QString("1.234,567 TON").rightJustified(18));
    EXPECT_EQ(w->lblFornecedor->x(), 484);
    EXPECT_EQ(w->lblQuantidade_Reservada->x(), 692);
    // The role's data is tested and not checkState(), because Qt reports Unchecked both for an
    // empty box and for an item that has no box at all. Invalid data means that no box is drawn.
    for (int i = 0; i < w->nodeCount(); ++i)
        EXPECT_FALSE(w->nodeAt(i)->data(0, Qt::CheckStateRole).isValid()) << i;
    selecionar(*w, 3);
    // Space on a lot must not create a check state when the behaviour is absent, otherwise a box
    // would appear and the list of selected lots would fill up.
    pressKey(w->tree(), Qt::Key_Space);
    EXPECT_FALSE(w->nodeAt(3)->data(0, Qt::CheckStateRole).isValid());
    w->Montar_Lista_de_Lotes_Selecionados();
    EXPECT_EQ(w->Lista_de_Lotes_Selecionados, "");
}

TEST_F(ArvoreSaldos, ComComportamento104_LotesMarcadosEmOrdemDeExibicao)
{
    // The behaviour row must exist before abrir, so that the window finds it when it opens and
    // sets up the boxes and the wider columns.
    session.server.exec(kCom104);
    const QString saldos = resposta(almoxarifadoXml(
        "1", "Matéria-Prima", "TON",
        terceiroXml("12", "Cliente Ltda",
                    produtoXml("45", "BOBINA",
                               loteXml("A", "12", "1", "0", "7", "A000012", comprimentoXml("3000", "1"))
                                   + loteXml("B", "1234567", "1", "0", "7", "B1234567")
                                   + loteXml("C", "5", "1", "0", "7", "C000005")))));
    auto w = abrir(saldos);
    ASSERT_TRUE(w->Permitir_Impressao_da_Lista_de_Estoque);
    // Compare the test without the behaviour: this heading stands at 484 there and at 501 here,
    // and the reserved quantity moves from 692 to 707. Column widths in the node texts and heading
    // positions have to change together.
    EXPECT_EQ(w->lblFornecedor->x(), 501);
    EXPECT_EQ(w->lblDP->x(), 539);
    EXPECT_EQ(w->lblQuantidade->x(), 590);
    EXPECT_EQ(w->lblQuantidade_Reservada->x(), 707);
    EXPECT_EQ(w->nodeAt(2)->text(0).mid(63, 20), QString("1.234,567 TON").rightJustified(20));
    // 3 lot A000012, 4 its length, 5 lot B1234567, 6 lot C000005.
    EXPECT_FALSE(w->nodeAt(2)->data(0, Qt::CheckStateRole).isValid()) << "only lots carry a tick box";
    EXPECT_FALSE(w->nodeAt(4)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(w->nodeAt(5)->checkState(0), Qt::Unchecked);

    // The lots are ticked in the order 5, 3, so a list kept in ticking order would start with
    // B1234567. The list expected below starts with A000012, the display order. Node 6 is toggled
    // twice and must be missing from it.
    for (int i : {5, 3, 6, 6}) {
        selecionar(*w, i);
        pressKey(w->tree(), Qt::Key_Space);
    }
    EXPECT_EQ(w->nodeAt(6)->checkState(0), Qt::Unchecked) << "Space twice unticks";
    // A length is not a lot, so Space on it must neither give it a box nor add its lot to the
    // list.
    selecionar(*w, 4);
    pressKey(w->tree(), Qt::Key_Space);
    EXPECT_FALSE(w->nodeAt(4)->data(0, Qt::CheckStateRole).isValid());
    w->Montar_Lista_de_Lotes_Selecionados();
    EXPECT_EQ(w->Vetor_Lotes_Selecionados, QStringList({"A000012", "B1234567"}));
    EXPECT_EQ(w->Lista_de_Lotes_Selecionados, "A000012,B1234567");

    // The seven-digit lot comes back whole from its node, not from its text or key.
    selecionar(*w, 5);
    click(w.get(), "btnSelecionar_Lote");
    EXPECT_EQ(w->Serie_Lote, "B");
    EXPECT_EQ(w->ID_Lote, 1234567);
}

// The window keeps its last request in XML_Input_Atual and a refresh sends that again. An empty
// reply leaves request and tree alone, while a cancelled new search discards both, so a later
// refresh has nothing to send.
TEST_F(ArvoreSaldos, NovaProcuraCancelada_ArvoreVaziaERefrescosNaoEnviam_RespostaVaziaMantem)
{
    auto w = abrir(kLoteCliente);
    ASSERT_EQ(w->nodeCount(), 5);

    // An empty reply keeps the tree.
    session.server.reply("SCE", "retornar_saldos_em_estoque", "");
    w->Atualizar_Arvore_de_Saldos();
    // One request from opening the window and one from the refresh: the empty reply was really
    // asked for and not skipped.
    EXPECT_EQ(pedidosSaldos().size(), 2);
    EXPECT_EQ(w->nodeCount(), 5);
    EXPECT_EQ(w->Chaves().at(3), kChaveLote);

    {
        // The expectation is set before the click because the dialog is modal: the click does not
        // return until the dialog has been answered.
        Modals modals;
        modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
            EXPECT_TRUE(d.Somente_Materiais_Produtivos);
            reject(d);
        });
        click(w.get(), "btnFiltrar");
    }
    EXPECT_EQ(w->nodeCount(), 0);
    EXPECT_TRUE(w->XML_Input_Atual.documentElement().isNull());
    EXPECT_TRUE(w->XML_Filtro_Temporario.documentElement().isNull());
    // A full reply is registered again so that a refresh which did send something would visibly
    // rebuild the tree. The empty tree then proves that nothing was asked.
    session.server.reply("SCE", "retornar_saldos_em_estoque", kLoteCliente);
    w->Atualizar_Arvore_de_Saldos();
    EXPECT_EQ(pedidosSaldos().size(), 2) << "nothing is sent";
    EXPECT_EQ(w->nodeCount(), 0);
}

// ---- The lot actions ----

namespace {

// Warehouse 3, customer 12, product 45: lot A000123 with a length of 3000 mm and lot B1234567
// (0 warehouse, 1 owner, 2 product, 3 lot, 4 length, 5 seven-digit lot).
const QString kLotesAcoes = resposta(almoxarifadoXml(
    "3", "Estoque", "TON",
    terceiroXml("12", "Cliente Ltda",
                produtoXml("45", "BOBINA 2,00 X 1200",
                           loteXml("A", "123", "10,5", "4", "7", "A000123 BOBINA 2,00", comprimentoXml("3000", "10,5"))
                               + loteXml("B", "1234567", "2", "0,25", "8", "B1234567 BOBINA")))));

// The names looked for in an opened window. The received list follows this order and leaves out
// names that were not set, so an exact comparison also shows that no unexpected input from this
// list was passed. Lote can be a map, listed as Lote.field with its fields in alphabetical order.
const std::vector<const char *> kTodas = {"ID_Empresa", "ID_Almoxarifado", "ID_Terceiro", "ID_Produto", "Serie_Lote",
                                                    "ID_Lote",    "Lote",            "Lote_Comprimento", "ID_Qualid_Material",
                                                    "Sentenca_SQL_Informada"};

struct CasoAcao {
    const char *nome;
    // Index in display order within kLotesAcoes.
    int no;
    const char *acao; // a button, or "duplo" for the double click
    const char *janela;
    QStringList esperado;
};

} // namespace

TEST_F(ArvoreSaldos, AcoesDoLote_AbremAsJanelasPeloNomeComOsValoresDoNo)
{
    // The same node gives different inputs by action. Length node 4 passes Lote_Comprimento=3000
    // to the movements but just series and number to the tracing; product node 2 opens the
    // movements without any lot. The property Lote is a plain number for the tracing and a map of
    // the lot's values for the two reservation windows.
    const CasoAcao casos[] = {
        {"movimento do lote", 3, "btnMovimento", "TfrmCE_Movimento",
         {"ID_Empresa=1", "ID_Almoxarifado=3", "ID_Terceiro=12", "ID_Produto=45", "Serie_Lote=A", "ID_Lote=123"}},
        {"movimento do comprimento", 4, "btnMovimento", "TfrmCE_Movimento",
         {"ID_Empresa=1", "ID_Almoxarifado=3", "ID_Terceiro=12", "ID_Produto=45", "Serie_Lote=A", "ID_Lote=123",
          "Lote_Comprimento=3000"}},
        {"movimento do produto", 2, "btnMovimento", "TfrmCE_Movimento",
         {"ID_Empresa=1", "ID_Almoxarifado=3", "ID_Terceiro=12", "ID_Produto=45"}},
        {"duplo clique no lote de sete dígitos", 5, "duplo", "TfrmCE_Movimento",
         {"ID_Empresa=1", "ID_Almoxarifado=3", "ID_Terceiro=12", "ID_Produto=45", "Serie_Lote=B", "ID_Lote=1234567"}},
        {"rastreamento", 5, "btnRastreamento", "TfrmCE_Rastreamento", {"Serie_Lote=B", "Lote=1234567"}},
        {"rastreamento do comprimento", 4, "btnRastreamento", "TfrmCE_Rastreamento", {"Serie_Lote=A", "Lote=123"}},
        {"qualidade", 5, "btnRastreamento_Qualidade", "TfrmCE_Rastreamento_Qualidade",
         {"Serie_Lote=B", "ID_Lote=1234567", "ID_Qualid_Material=8"}},
        {"pedidos com reserva", 3, "btnPedidos_Com_Reserva", "TfrmPR_Reserva_Pedido_Venda_Item_Entrega",
         {"Lote.ID_Almoxarifado=3", "Lote.ID_Lote=123", "Lote.ID_Terceiro=12", "Lote.Qtde_Reservada=4", "Lote.Saldo_Lote=10.5",
          "Lote.Serie_Lote=A"}},
        {"reservas por representante", 5, "btnReserva_Lote_Representante", "TfrmCE_Consulta_Lote_Reserva",
         {"Lote.ID_Almoxarifado=3", "Lote.ID_Lote=1234567", "Lote.ID_Terceiro=12", "Lote.Qtde_Reservada=0.25",
          "Lote.Serie_Lote=B"}},
        {"cadastro de lotes", 3, "btnCadastro_Lotes", "TfrmCE_Lote_Cadastro",
         {"Sentenca_SQL_Informada=Select *  From CE_Lote  Where ID_Empresa = 1 and Serie_Lote = 'A' and ID_Lote = 123"}},
        {"certificado", 5, "btnCertificado_de_Qualidade", "TfrmCQ_Certificado", {"Serie_Lote=B", "ID_Lote=1234567"}},
    };
    for (const CasoAcao &caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto w = abrir(kLotesAcoes);
        ASSERT_EQ(w->nodeCount(), 6);
        // Taken after opening, so the opening request is already counted and the comparison at the
        // end shows requests caused by the action alone.
        const auto enviados = pedidosSaldos().size();
        selecionar(*w, caso.no);
        JanelaSubstituta janela(caso.janela);
        QStringList recebido;
        Modals modals;
        // The properties are read while the window is open, inside the callback, and kept in
        // recebido for the comparison after it has closed.
        modals.expect(caso.janela, [&](QWidget &j) {
            EXPECT_EQ(j.parentWidget(), w.get()) << "owned by the tree";
            recebido = Propriedades_Recebidas(j, kTodas);
        });
        // The double click goes to the current index, which selecionar has just set to the case's
        // node.
        if (QLatin1String(caso.acao) == QLatin1String("duplo"))
            doubleClick(w->tree(), w->tree()->currentIndex());
        else
            click(w.get(), caso.acao);
        modals.verify();
        EXPECT_EQ(recebido, caso.esperado);
        EXPECT_EQ(pedidosSaldos().size(), enviados) << "no refresh";
        EXPECT_TRUE(w->isVisible());
    }
}

// Nodes that are not lots: the lot-only actions do nothing, the reservation and register
// actions ask for a lot; the windows not part of the client yet answer so.
TEST_F(ArvoreSaldos, AcoesDoLote_SemLoteNadaOuPedemOLote_JanelasAbremNoLote)
{
    auto w = abrir(kLotesAcoes);
    // No selection, a warehouse and a product: three ways of having no lot. They split the buttons
    // into two groups, one that does nothing and one that asks for a lot with a message.
    for (int no : {-1, 0, 2}) {
        SCOPED_TRACE(no);
        selecionar(*w, no);
        for (const char *botao : {"btnRastreamento", "btnRastreamento_Qualidade", "btnCertificado_de_Qualidade"})
            click(w.get(), botao);
        Messages messages;
        messages.expect(Information, "O Lote precisa ser selecionado !")
            .expect(Information, "O Lote precisa ser selecionado !")
            .expect(Information, "O Lote precisa ser selecionado !");
        for (const char *botao : {"btnPedidos_Com_Reserva", "btnReserva_Lote_Representante", "btnCadastro_Lotes"})
            click(w.get(), botao);
    }
    selecionar(*w, 1);
    click(w.get(), "btnMovimento"); // an owner node: nothing

    selecionar(*w, 3);
    Modals modals;
    // The reservations of a lot position have landed: they open on the node's lot.
    modals.expect("TfrmPR_Reserva_Pedido_Venda_Item_Entrega", [](QWidget &j) {
        EXPECT_FALSE(j.property("Lote").toMap().isEmpty());
        reject(j);
    });
    click(w.get(), "btnPedidos_Com_Reserva");
    // The certificate register has landed: it opens on the node's lot.
    modals.expect("TfrmCQ_Certificado", [](QWidget &j) {
        EXPECT_FALSE(j.property("Serie_Lote").toString().isEmpty());
        reject(j);
    });
    click(w.get(), "btnCertificado_de_Qualidade");
    // Still just the opening request: the reservation window was closed without reporting a
    // change, so the tree was not asked for again.
    EXPECT_EQ(pedidosSaldos().size(), 1);
    EXPECT_EQ(w->nodeCount(), 6);
}

// The reservation windows report back through a property that the tree reads once they have
// closed. Each button is tried first without the report and then with it, so the single extra
// request can be traced to the report.
TEST_F(ArvoreSaldos, ReservaAlterada_ReenviaOPedidoGuardadoUmaVezSemDialogo)
{
    auto w = abrir(kLotesAcoes);
    const QString pedido = pedidosSaldos().at(0);
    for (const char *botao : {"btnReserva_Lote_Representante", "btnPedidos_Com_Reserva"}) {
        SCOPED_TRACE(botao);
        const QString janelaNome = QLatin1String(botao) == QLatin1String("btnPedidos_Com_Reserva")
                                       ? QStringLiteral("TfrmPR_Reserva_Pedido_Venda_Item_Entrega")
                                       : QStringLiteral("TfrmCE_Consulta_Lote_Reserva");
        JanelaSubstituta janela(janelaNome);
        const int antes = int(pedidosSaldos().size());
        for (const bool alterada : {false, true}) {
            // The selection is made anew on each pass, because a refresh rebuilds the tree and the
            // former node is gone.
            selecionar(*w, 3);
            Modals modals;
            modals.expect(janelaNome, [&](QWidget &j) {
                if (alterada)
                    j.setProperty("Modificacoes_Efetuadas_na_Reserva", true);
            });
            click(w.get(), botao);
        }
        const QStringList pedidos = pedidosSaldos();
        ASSERT_EQ(pedidos.size(), antes + 1) << "only the reported change refreshes";
        // The refresh sends exactly the text of the opening request, so the user gets the same
        // search back without going through the filter dialog.
        EXPECT_EQ(pedidos.last(), pedido);
        EXPECT_EQ(w->nodeCount(), 6);
    }
}

// In the non-productive mode the movements are opened for the product even when a deeper node is
// chosen: length node 4 passes neither lot nor length. The refresh afterwards needs no reported
// change, unlike the reservation windows.
TEST_F(ArvoreSaldos, MovimentoNaoProdutivo_ProdutoEDepoisAtualizaAArvore)
{
    auto w = abrir(kLotesAcoes, [](TfrmSaldos_em_Estoque &j) { j.Consulta_de_Materiais_Improdutivos = true; });
    JanelaSubstituta janela("TfrmCE_Movimento");
    selecionar(*w, 4);
    QStringList recebido;
    Modals modals;
    modals.expect("TfrmCE_Movimento", [&](QWidget &j) { recebido = Propriedades_Recebidas(j, kTodas); });
    click(w.get(), "btnMovimento");
    modals.verify();
    EXPECT_EQ(recebido, QStringList({"ID_Empresa=1", "ID_Almoxarifado=3", "ID_Terceiro=12", "ID_Produto=45"}));
    EXPECT_EQ(pedidosSaldos().size(), 2);
    EXPECT_EQ(pedidosSaldos().at(1), pedidosSaldos().at(0));
}

// Opened from the menu (all companies may be asked), a lot of another company's owner is
// refused by every lot action, except the double click that shows its movements.
TEST_F(ArvoreSaldos, LoteDeOutraUnidade_AcoesRecusadas_DuploCliqueAbreOMovimento)
{
    const QString saldos = resposta(almoxarifadoXml(
        "1", "Matéria-Prima", "TON",
        terceiroXml("20", "Filial Sul", produtoXml("45", "BOBINA", loteXml("B", "7", "1", "0", "7", "B000007")))));
    // Owner 20 is company 2's own record, so to company 1 it is simply another owner and keeps its
    // node: warehouse, owner, product and lot make four.
    auto w = abrir(saldos, [](TfrmSaldos_em_Estoque &j) { j.Filtrar_Todas_Empresas = true; });
    ASSERT_EQ(w->nodeCount(), 4);
    selecionar(*w, 3);
    const QString outraUnidade =
        "Para mais informações sobre o Lote, favor acessar à Unidade (Empresa) onde o mesmo está alocado fisicamente!!!";
    {
        // All seven buttons give the same message and open nothing. The label action has a
        // different text, so it is expected separately after the loop.
        Messages messages;
        for (const char *botao : {"btnMovimento", "btnRastreamento", "btnRastreamento_Qualidade", "btnPedidos_Com_Reserva",
                                  "btnReserva_Lote_Representante", "btnCadastro_Lotes", "btnCertificado_de_Qualidade"}) {
            messages.expect(Information, outraUnidade);
            click(w.get(), botao);
        }
        messages.expect(Information, "Não é Possível Realizar à Operação. Lote Pertence à Outra Unidade!!!");
        w->ImprimirEtiqueta1->trigger();
    }
    JanelaSubstituta janela("TfrmCE_Movimento");
    QStringList recebido;
    Modals modals;
    modals.expect("TfrmCE_Movimento", [&](QWidget &j) { recebido = Propriedades_Recebidas(j, {"Serie_Lote", "ID_Lote"}); });
    // The double click opens the same window as the movement button but without the company check,
    // so both paths must stay separate in the code.
    doubleClick(w->tree(), w->tree()->currentIndex());
    modals.verify();
    EXPECT_EQ(recebido, QStringList({"Serie_Lote=B", "ID_Lote=7"}));
}

namespace {

// "Imprimir Etiqueta": the node, extra rows, the message expected (empty: none) and the
// label request expected (empty: none sent).
struct CasoEtiqueta {
    const char *nome;
    // Written into the reply as the warehouse's number. The label rule depends on that number,
    // since the name is the same in all cases.
    const char *almoxarifado;
    int no;
    const char *linhas;
    const char *mensagem;
    // Just the part of the request that varies, from the warehouse to the balance. The test puts
    // the common beginning before it and the closing tag after it.
    const char *pedido;
};

} // namespace

TEST_F(ArvoreSaldos, ImprimirEtiqueta_VerificacoesERegraPorAlmoxarifado)
{
    const QString etiqueta = "<gerar_etiquetas><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>";
    // The lot's balances outside the tree: the largest outside warehouses 2 and 6 is 4,5.
    const char *outros = "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) "
                         "VALUES (1, 'A', 123, 1, 12, 4.5), (1, 'A', 123, 3, 10, 2), (1, 'A', 123, 6, 12, 9), "
                         "(1, 'A', 123, 2, 12, 1.25), (2, 'A', 123, 1, 20, 30);";
    // In warehouse 3 the label carries the node's own warehouse and the lot's balance, for a
    // length node too. In warehouse 2 it carries the largest balance elsewhere in company 1: of
    // 4,5, 2, 9, 1,25 and 30, the 9 and 1,25 are in warehouses 6 and 2 and the 30 is company 2's,
    // leaving 4,5 in warehouse 1. Having behaviour 139 forbids printing.
    const CasoEtiqueta casos[] = {
        {"estoque", "3", 3, "", "",
         "<id_almoxarifado>3</id_almoxarifado><id_terceiro>12</id_terceiro><saldo_lote>1234,567</saldo_lote>"},
        {"comprimento no estoque", "3", 4, "", "",
         "<id_almoxarifado>3</id_almoxarifado><id_terceiro>12</id_terceiro><saldo_lote>1234,567</saldo_lote>"},
        {"em processo com saldo fora", "2", 3, outros, "",
         "<id_almoxarifado>1</id_almoxarifado><id_terceiro>12</id_terceiro><saldo_lote>4,5</saldo_lote>"},
        {"em processo sem saldo fora", "2", 3, "", "Saldo do Lote não permite a Impressão de Etiqueta", ""},
        {"entrega futura", "5", 3, "", "Lote em almoxarifado que impossibilita a impressão da etiqueta!", ""},
        {"produto na matéria-prima", "1", 2, "", "O Lote precisa ser selecionado !", ""},
        {"produto em processo", "2", 2, outros, "", ""},
        {"nenhum nó", "3", -1, "", "O Lote precisa ser selecionado !", ""},
        {"comportamento 139", "3", 3, "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                      "Acesso_Permitido) VALUES (1, 5, 139, 'S');",
         "Usuário atual não tem permissão para impressão de Etiqueta", ""},
    };
    for (const CasoEtiqueta &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The rows go in before the window opens, so a behaviour row is there whether the window
        // reads it on opening or when printing.
        session.server.exec(caso.linhas);
        session.server.reply("SPR", "gerar_etiquetas", "<gerar_etiquetas/>");
        auto w = abrir(resposta(almoxarifadoXml(
            caso.almoxarifado, "Almoxarifado", "TON",
            terceiroXml("12", "Cliente Ltda",
                        produtoXml("45", "BOBINA", loteXml("A", "123", "1234,567", "0", "7", "A000123", comprimentoXml("3000", "1")))))));
        ASSERT_EQ(w->nodeCount(), 5);
        selecionar(*w, caso.no);
        // The opening request is dropped from the records, so whatever is collected below comes
        // from the label action.
        session.server.clearRecords();
        Messages messages;
        if (*caso.mensagem)
            messages.expect(Information, caso.mensagem);
        if (*caso.pedido)
            messages.expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?",
                            Answer::Yes);
        w->ImprimirEtiqueta1->trigger();
        messages.verify();
        QStringList pedidos;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QLatin1String("<gerar_etiquetas>")))
                pedidos << c.input;
        // Exactly one label request is expected when the case names one. Otherwise nothing may be
        // sent, which covers the product in warehouse 2, refused without any message.
        if (*caso.pedido)
            EXPECT_EQ(pedidos, QStringList({etiqueta + caso.pedido + "</gerar_etiquetas>"}));
        else
            EXPECT_TRUE(pedidos.isEmpty());
        EXPECT_EQ(w->nodeCount(), 5) << "the tree stays";
        // The session is shared by all cases of the loop. Without this, the balances of one case
        // would give the next a place to print from, and a repeated insert could clash with rows
        // already there.
        session.server.exec("DELETE FROM CE_Lote_Saldo; DELETE FROM CA_Entidade_Comportamento;");
    }
}

// The menu's two items open the window by name and pass their inputs as properties; the filter
// dialog opens at once in the mode they ask for and its confirmed filter builds the tree.
TEST_F(ArvoreSaldos, ItensDoMenu_PassamOsCamposComoPropriedades)
{
    // No reply is registered in this test: the server answers from these rows. The lot belongs to
    // owner 10, company 1's own record, so the tree has no owner level and ends up with three
    // nodes.
    session.server.exec(QStringLiteral(R"(
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (7, 'Improdutivos');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (7, 'Improdutivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 1, 'Chapas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Empresa, Descricao_Tipo_Produto) VALUES
  (12, 7, 1, 1, 'Parafusos');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES
  (120, 12, 'PARAFUSO SEXTAVADO ZINCADO M12 X 40 COM PORCA E ARRUELA LISA E ARRUELA DE PRESSAO', 'PC');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'I', 1, 120, 'I000001 PARAFUSO');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'I', 1, 7, 10, 40);
)"));
    // The entry is looked up by name in the real menu table, so a renamed or removed entry fails
    // here with its name. The empty item returned then lets the function finish, as ADD_FAILURE
    // does not stop the test.
    const auto item = [](const char *nome) {
        for (const Item_Menu_Principal &i : Itens_Menu_Principal())
            if (QLatin1String(i.Nome) == QLatin1String(nome))
                return i;
        ADD_FAILURE() << nome;
        return Item_Menu_Principal{};
    };

    Modals modals;
    // The tree window is expected first and the dialog second, yet the checks here already see the
    // filled tree. The dialog opens while the tree window is being shown and has been answered by
    // the time this callback runs.
    modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [](TfrmSaldos_em_Estoque &w) {
        EXPECT_TRUE(w.Consulta_de_Materiais_Improdutivos);
        // Opened from the menu the window is for consultation: Retorno_de_Lote is not set, so the
        // pick button stays hidden.
        EXPECT_FALSE(w.btnSelecionar_Lote->isVisible());
        ASSERT_EQ(w.nodeCount(), 3) << "warehouse 7, product, lot (the company's own material)";
        // The stored description is longer than the column. Its first 65 characters end in "E AR",
        // in the middle of a word, and the blank after them makes up the 66 of a product directly
        // under its warehouse.
        EXPECT_EQ(w.nodeAt(1)->text(0).left(66),
                  QString("PARAFUSO SEXTAVADO ZINCADO M12 X 40 COM PORCA E ARRUELA LISA E ARRUELA").left(65) + " ")
            << "cut to 65 characters in the non-productive mode";
        EXPECT_EQ(Texto_Comando_XML(w.XML_Filtro_Temporario), Texto_Comando_XML(w.XML_Input_Atual));
        EXPECT_FALSE(w.XML_Input_Atual.documentElement().isNull());
    });
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
        EXPECT_TRUE(d.Somente_Materiais_Improdutivos);
        EXPECT_TRUE(d.Procura_Com_Saldo);
        click(&d, "btnFiltrar");
    });
    session.main().Executar_Item_Menu(item("Saldos_em_Estoque_Improdutivos"));
    modals.verify();

    // The second entry runs the other mode through the same steps, this time with a cancelled
    // dialog. The window itself stays open with an empty tree and does not close along with the
    // dialog.
    modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [](TfrmSaldos_em_Estoque &w) {
        EXPECT_FALSE(w.Consulta_de_Materiais_Improdutivos);
        EXPECT_TRUE(w.Filtrar_Todas_Empresas);
        EXPECT_EQ(w.nodeCount(), 0) << "a cancelled filter leaves the tree empty";
    });
    modals.expect<TfrmProcura_Saldos_em_Estoque>("TfrmProcura_Saldos_em_Estoque", [](TfrmProcura_Saldos_em_Estoque &d) {
        EXPECT_TRUE(d.Somente_Materiais_Produtivos);
        EXPECT_TRUE(d.Filtrar_Todas_Empresas);
        reject(d);
    });
    session.main().Executar_Item_Menu(item("Saldos_em_Estoque"));
}
