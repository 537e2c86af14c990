// The label report forms on the page model: conditions of the process label, its barcode from
// the lot's own series and number, one page per production-order record, the owner line, the
// addressing preview and the customer label's content.

#include "client/labels/UfrmQR_Impressao_Etiqueta_Enderecamento.h"
#include "client/labels/UfrmQR_Impressao_Etiqueta_Ordem_Producao.h"
#include "client/labels/UfrmQR_Impressao_Etiqueta_Processo.h"
#include "client/labels/UfrmRV_Impressao_Etiqueta_Cliente.h"

#include "platform/report/ReportPreview.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace vx::test;
using vx::report::PageModel;

namespace {

// Lots B 1234567 and B 123456 share their first six digits but differ in size and owner, so a
// lookup that shortens the number finds the wrong one. Third party 10 has no trade name and owns
// lot C 5, which has no movement either; that lot covers the cases without owner and without week.
const char *kFormulariosFixture = R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (9, 1, 'Acomax', 'Acomax Ltda'), (10, 1, NULL, 'Sem Fantasia Ltda');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto)
  VALUES (10, 1, 1, 'Chapa fria');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (41, 10);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Espessura_Lote, Largura_Lote,
  Comprimento_Lote) VALUES (1, 'A', 123, 41, 9, 3, 1200, 3000), (1, 'B', 1234567, 41, 9, 2, 1000, 2000),
  (1, 'C', 5, 41, 10, 2, 1000, 2000), (1, 'B', 123456, 41, 10, 1, 100, 200);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote) VALUES
  (1, 'A', 123, '2016-01-20 08:00:00'), (1, 'B', 1234567, '2016-03-01 09:00:00');
)";

// Adds one process label whose lot and weight are fixed, leaving only the two optional texts to
// the test. Without the final post the record would remain in edit and not be stored.
void processo(TfrmQR_Impressao_Etiqueta_Processo &f, const QString &fornecedor, const QString &volume)
{
    vx::ClientDataSet &t = f.rxMDEtiqueta_Processo();
    t.createDataSet();
    t.append();
    t.fieldByName(QStringLiteral("Numero_do_Lote"))->setAsString(QStringLiteral("A000123"));
    t.fieldByName(QStringLiteral("Serie_Lote"))->setAsString(QStringLiteral("A"));
    // The lot is given both as finished text and as series and number. The barcode is expected to
    // come from the latter two.
    t.fieldByName(QStringLiteral("ID_Lote"))->setAsInteger(123);
    t.fieldByName(QStringLiteral("Numero_de_Fardos"))->setAsInteger(3);
    // The fourth decimal makes the rounding visible: 1.2346 must become 1235 thousandths in the
    // barcode and 1,235 in the printed weight.
    t.fieldByName(QStringLiteral("Peso_Liquido"))->setAsFloat(1.2346);
    t.fieldByName(QStringLiteral("Codigo_Unidade"))->setAsString(QStringLiteral("KG"));
    t.fieldByName(QStringLiteral("Descricao_Material"))->setAsString(QStringLiteral("CHAPA FRIA"));
    t.fieldByName(QStringLiteral("Numero_Lote_Fornecedor"))->setAsString(fornecedor);
    t.fieldByName(QStringLiteral("Volume_da_Usina_Mat_Terceiros"))->setAsString(volume);
    t.post();
}

// Adds the given number of identical records, since the form prints a page for each.
void ordemProducao(TfrmQR_Impressao_Etiqueta_Ordem_Producao &f, const QString &serie, int lote, int copias)
{
    vx::ClientDataSet &t = f.rxMDEtiqueta_Ordem_Producao();
    t.createDataSet();
    for (int i = 0; i < copias; ++i) {
        t.append();
        t.fieldByName(QStringLiteral("ID_Ordem_Producao"))->setAsInteger(42);
        t.fieldByName(QStringLiteral("ID_Ordem_Producao_Processo"))->setAsInteger(3);
        // rightJustified pads but does not shorten: lot 5 gives C000005, and lot 1234567 keeps its
        // seven digits.
        t.fieldByName(QStringLiteral("Numero_Lote_Filho"))->setAsString(serie + QString::number(lote).rightJustified(6, u'0'));
        t.fieldByName(QStringLiteral("Serie_Lote_Filho"))->setAsString(serie);
        t.fieldByName(QStringLiteral("ID_Lote_Filho"))->setAsInteger(lote);
        t.fieldByName(QStringLiteral("Nome_Fantasia"))->setAsString(QStringLiteral("Metalurgica"));
        t.fieldByName(QStringLiteral("Descricao_Destino"))->setAsString(QStringLiteral("Pedido 42 (Cliente)"));
        t.post();
    }
}

} // namespace

TEST(FormulariosEtiqueta, Processo_ConditionsBarcodeWeekAndOwner)
{
    ClientSession session(QString::fromUtf8(kFormulariosFixture));
    // The grant comes before the form is constructed, so that the right is already in place
    // whenever the form asks for it.
    session.server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
    {
        // The inner block destroys this form before the second one is built, so the blank case and
        // the filled case do not share a data set.
        TfrmQR_Impressao_Etiqueta_Processo f;
        // One optional text is empty and the other holds two spaces. Both must count as blank,
        // which is why the items below are expected to be missing from the page altogether and not
        // merely empty.
        processo(f, QString(), QStringLiteral("  "));
        const PageModel m = f.Montar_Paginas();
        ASSERT_EQ(m.pageCount(), 1);
        const auto &p = m.page(0);
        EXPECT_EQ(p.size, QSizeF(105, 79));
        EXPECT_EQ(p.item(QStringLiteral("qrlNumero_Lote_Fornecedor")), nullptr);
        EXPECT_EQ(p.item(QStringLiteral("qrlVolume_da_Usina")), nullptr);
        // Series A, lot 000123 and weight 0001235 joined together, the same composition as
        // Codigo_de_Barras_Processo.
        EXPECT_EQ(p.text(QStringLiteral("qrlCodigo_de_Barras")), QStringLiteral("A0001230001235"));
        // The value behind the bars is checked separately from the readable text, because the two
        // are different items and could drift apart.
        EXPECT_EQ(f.qrptImprimir_Etiqueta_Processo().pageFooter().barcode(QStringLiteral("Image_Codigo_de_Barras")).fixedText(),
                  QStringLiteral("A0001230001235"));
        EXPECT_NE(p.item(QStringLiteral("Image_Codigo_de_Barras")), nullptr);
        // The first movement of lot A 123 is on 20 January 2016, which falls in week 3.
        EXPECT_EQ(p.text(QStringLiteral("qrlData_Manufatura")), QStringLiteral("3/2016"));
        EXPECT_EQ(p.text(QStringLiteral("qrlProprietario_Lote")), QStringLiteral("Proprietário: Acomax"));
        EXPECT_EQ(p.text(QStringLiteral("qrdbPeso_Liquido")), QStringLiteral("1,235"));
    }
    // The counterpart of the block above: with both texts filled, the supplier's lot and the
    // volume heading must appear.
    TfrmQR_Impressao_Etiqueta_Processo f;
    processo(f, QStringLiteral("LF-55"), QStringLiteral("V-1"));
    const PageModel m = f.Montar_Paginas();
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrdbNumero_Lote_Fornecedor")), QStringLiteral("LF-55"));
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrlVolume_da_Usina")), QStringLiteral("Volume / Corrida da Usina:"));
}

TEST(FormulariosEtiqueta, OrdemProducao_OnePagePerRecordAndTheWholeChildLot)
{
    ClientSession session(QString::fromUtf8(kFormulariosFixture));
    session.server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
    TfrmQR_Impressao_Etiqueta_Ordem_Producao f;
    // Three copies of a seven-digit lot, one digit more than the padding width, so shortening to
    // six would show up both in the barcode text and in the description.
    ordemProducao(f, QStringLiteral("B"), 1234567, 3);
    const PageModel m = f.Montar_Paginas();
    ASSERT_EQ(m.pageCount(), 3);
    // The pages come from identical records, so the same expectations hold for each one; a value
    // filled in for the first page only would fail here.
    for (const auto &p : m.pages()) {
        EXPECT_EQ(p.text(QStringLiteral("qrlNumero_OP_Processo")), QStringLiteral("000042/03"));
        EXPECT_EQ(p.text(QStringLiteral("qrlCodigo_de_Barras")), QStringLiteral("B1234567"));
        EXPECT_EQ(p.text(QStringLiteral("qrProprietario_Lote")), QStringLiteral("Proprietário: Acomax"));
        // Lot B1234567 itself, not B123456 (the first six digits).
        EXPECT_EQ(p.text(QStringLiteral("qrlDescricao_Lote")), QStringLiteral("CHAPA FRIA 02,00 x 1000 x 2000 "));
        // The first movement of lot B 1234567 is on 1 March 2016, in week 9.
        EXPECT_EQ(p.text(QStringLiteral("qrlData_Manufatura")), QStringLiteral("9/2016"));
        // The record sets no volume, so the heading must be left out.
        EXPECT_EQ(p.item(QStringLiteral("qrlVolume_da_Usina")), nullptr);
    }
}

TEST(FormulariosEtiqueta, OwnerWithoutTradeName_NoOwnerText)
{
    ClientSession session(QString::fromUtf8(kFormulariosFixture));
    session.server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
    TfrmQR_Impressao_Etiqueta_Ordem_Producao f;
    // Lot C 5 belongs to third party 10, whose trade name is NULL although its legal name is
    // filled. The legal name is not expected to stand in for it.
    ordemProducao(f, QStringLiteral("C"), 5, 1);
    const PageModel m = f.Montar_Paginas();
    ASSERT_EQ(m.pageCount(), 1);
    // Looks for the heading word, so a heading printed without a name after it fails as well.
    EXPECT_FALSE(m.page(0).text(QStringLiteral("qrProprietario_Lote")).contains(QStringLiteral("Proprietário")));
    // The lot has no movement in the fixture, so there is no date to take a week from.
    EXPECT_TRUE(m.page(0).text(QStringLiteral("qrlData_Manufatura")).isEmpty());
}

// No session is opened: the form is filled from its own in-memory record, and neither fixture nor
// rights are needed.
TEST(FormulariosEtiqueta, Enderecamento_PreviewOfTheAddressLines)
{
    TfrmQR_Impressao_Etiqueta_Enderecamento f;
    vx::ClientDataSet &t = f.rxMDEtiqueta_Cliente();
    t.createDataSet();
    t.append();
    t.fieldByName(QStringLiteral("Razao_Social"))->setAsString(QStringLiteral("Comércio de Aços"));
    // The street already carries its number and complement in one text, and the town its state;
    // the form is expected to show them as they are.
    t.fieldByName(QStringLiteral("Endereco"))->setAsString(QStringLiteral("Rua A, 00010 Sala 2"));
    t.fieldByName(QStringLiteral("Nome_Municipio"))->setAsString(QStringLiteral("Santos - SP"));
    t.post();
    const PageModel m = f.Montar_Paginas();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.page(0).text(QStringLiteral("qrdbRazao_Social")), QStringLiteral("Comércio de Aços"));
    EXPECT_EQ(m.page(0).item(QStringLiteral("qrdbRazao_Social"))->rect.topLeft(), QPointF(10, 10));
    // Bairro is not set in the record, yet its item has to be on the page, since its position is
    // read here. Only the order from top to bottom is checked, not exact distances.
    EXPECT_LT(m.page(0).item(QStringLiteral("qrdbEndereco"))->rect.top(), m.page(0).item(QStringLiteral("qrdbBairro"))->rect.top());
    // The expected window is registered before Visualizar is called, because the preview is modal
    // and the handler has to be waiting when it opens.
    Modals modals;
    modals.expect<vx::report::ReportPreview>(QStringLiteral("ReportPreview"), [](vx::report::ReportPreview &w) {
        EXPECT_EQ(w.lblPagina->text(), QStringLiteral("Página 1 de 1"));
    });
    f.Visualizar();
}

TEST(FormulariosEtiqueta, Cliente_ValuesAtTheirInchPositions)
{
    TfrmRV_Impressao_Etiqueta_Cliente f;
    vx::ClientDataSet &t = f.rxMDEtiqueta_Cliente();
    t.createDataSet();
    t.append();
    t.fieldByName(QStringLiteral("Nome_Cliente"))->setAsString(QStringLiteral("Cliente"));
    // Large enough to need two thousands separators, and with one decimal, so that padding to
    // three is visible as well.
    t.fieldByName(QStringLiteral("Peso_Liquido"))->setAsFloat(1234567.5);
    // A ready-made barcode text that does not match the weight above. The form gets it as a field
    // of its own and the test looks only at where the bars are placed.
    t.fieldByName(QStringLiteral("Codigo_de_Barras"))->setAsString(QStringLiteral("A000123000123500004200120160105"));
    t.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->setAsDateTime(QDateTime(QDate(2016, 1, 5), QTime(0, 0)));
    t.post();
    const PageModel m = f.Montar_Paginas();
    ASSERT_EQ(m.pageCount(), 1);
    const auto &p = m.page(0);
    EXPECT_EQ(p.text(QStringLiteral("dtPeso_Liquido")), QStringLiteral("1.234.567,500"));
    EXPECT_EQ(p.text(QStringLiteral("dtData_Entrega_Item_PV")), QStringLiteral("05/01/2016"));
    // The design gives positions in inches and the page model uses millimetres, hence the factor
    // 25.4: 0.17 inch is 4.318 mm.
    EXPECT_NEAR(p.item(QStringLiteral("dtNome_Cliente"))->rect.left(), 0.17 * 25.4, 1e-9);
    // The weight is checked by its right edge, 1.17 inch or 29.718 mm, so the length of the number
    // does not matter.
    EXPECT_NEAR(p.item(QStringLiteral("dtPeso_Liquido"))->rect.right(), 1.17 * 25.4, 1e-9);
    // The lookup returns a list, and the first entry gives the left edge of the barcode. The
    // tolerance is wider here than for the text items.
    const auto barras = p.find(QStringLiteral("bcCodigo_de_Barras"));
    ASSERT_FALSE(barras.empty());
    EXPECT_NEAR(barras.front()->rect.left(), 0.17 * 25.4, 0.01);
    // The volume was not filled in, so its heading must be missing from the page.
    EXPECT_EQ(p.item(QStringLiteral("txtVolume_da_Usina")), nullptr);
}

// The data set is created but left without records. The check is that a printer index of -1 is
// accepted quietly, without an exception.
TEST(FormulariosEtiqueta, NegativePrinterIndex_PrintsNothing)
{
    TfrmRV_Impressao_Etiqueta_Cliente f;
    f.rxMDEtiqueta_Cliente().createDataSet();
    EXPECT_NO_THROW(f.Imprimir(-1));
}
