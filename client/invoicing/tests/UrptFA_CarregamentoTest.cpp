// The loading report: the header values as literals of the select, the items in the order that
// splits the loading into invoices, the totals and the empty observation, the loading number's
// barcode read back by an independent reader, and the runner the loading window opens by name.

#include "client/invoicing/UrptFA_Carregamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/Output.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/WindowRegistry.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Loading 12: item 1 (customer 900, order 500/1, lot A/7), item 2 (customer 901, order 501/1),
// item 3 (customer 900, order 502/1, 4 pieces, 2 bundles) and the cancelled item 4; no observation.
const QString kRfc_Fixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (900, 1, 'ACO NORTE LTDA', 'ACO NORTE'),
  (901, 1, 'BETA SA', 'BETA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 7, 7, 'BOBINA SAE 1008');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Condicao_Pagamento, ID_Tipo_Pedido_Venda,
                       ID_Responsavel_Frete, ID_Tipo_Distribuicao, ID_Troca) VALUES
  (500, 1, 900, 900, 1, 1, 1, 1, 0), (501, 1, 901, 901, 1, 1, 1, 1, 0), (502, 1, 900, 900, 1, 1, 1, 1, 0);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Expedicao, Quantidade_Liberada, Qtde_Pecas_Liberada,
                          Qtde_Fardos_Liberada, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV) VALUES
  (40, 1, 'A', 7, 1, 2, NULL, NULL, 500, 1, '2024-03-01'), (41, 1, NULL, NULL, 1, 1, NULL, NULL, 501, 1, '2024-03-01'),
  (42, 1, NULL, NULL, 1, 2, 4, 2, 502, 1, '2024-03-02');
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Resp_Inclusao, Calculo_por_Capac_Tot_de_Carga,
                             Fat_Antecipado_Autorizado) VALUES (12, 1, 1, 1, 'N', 'N');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (12, 1, 1, 40, 2, 'TON', 2.1, 1), (12, 2, 1, 41, 1, 'TON', 1.05, 1), (12, 3, 1, 42, 2, 'TON', 2.1, 1), (12, 4, 1, 42, 9, 'TON', 9, 2);
)");

// Every test starts from a session seeded with kRfc_Fixture, so the expected texts and sums below
// can be worked out from those inserts. Changing a row there changes several expectations at once.
class RelatorioCarregamento : public RegistroTeste {
protected:
    RelatorioCarregamento() : RegistroTeste(kRfc_Fixture) { session.server.grant({"FA_Nota_Fiscal"}); }

    // The header values go in before Carregar_Itens_Carregamento because they become literals of
    // the items select. A value assigned after the load would not be in the rows already read.
    std::unique_ptr<TrptFA_Carregamento> relatorio()
    {
        auto r = std::make_unique<TrptFA_Carregamento>();
        r->ID_Carregamento = 12;
        r->Placa = QStringLiteral("CKX4215");
        r->Motorista = QStringLiteral("José D'Ávila");
        // 125 divided by 10 gives 12.5 in decimal arithmetic, so the comparison with the column
        // read back is exact and no binary fraction enters the test.
        r->Custo_Unitario_Frete_por_Tonelada = vx::Decimal(125) / vx::Decimal(10);
        r->Carregar_Itens_Carregamento();
        return r;
    }
};

} // namespace

TEST_F(RelatorioCarregamento, HeaderValuesEnterTheSelectAsLiterals)
{
    auto r = relatorio();
    const QString sql = r->Sentenca_Itens_Carregamento();
    EXPECT_TRUE(sql.contains(QStringLiteral("Cast(12.5 as Decimal(18, 2)) as Custo_Unitario_Frete_Tonelada"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("Cast('José D''Ávila' as VarChar(40)) as Motorista")));
    // The statement carries the apostrophe doubled, as SQL demands, and the column must come back
    // with a single one. This shows that the select really ran with the escaped text.
    EXPECT_EQ(r->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Motorista"))->asString(), "José D'Ávila");
    EXPECT_EQ(r->cdsFA_Carregamento_Item.fieldByName(QStringLiteral("Custo_Unitario_Frete_Tonelada"))->asDecimal(),
              vx::Decimal(125) / vx::Decimal(10));
}

TEST_F(RelatorioCarregamento, ItemsSharingTheInvoiceKeysPrintTogether_Totals_EmptyObservation)
{
    auto r = relatorio();
    const vx::report::PageModel paginas = r->Rv_FA_Carregamento.layout();
    // An assertion, not an expectation, because page(0) below needs the page to exist.
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    // Items 1 and 3 belong to customer 900 and item 2 to customer 901, so 3 moves ahead of 2. Item
    // 4 has item status 2, the cancelled one, and must not print.
    EXPECT_EQ(p.texts("qrdbID_Carregamento_Item"), QStringList({"1", "3", "2"}));
    EXPECT_EQ(p.texts("qrdbNome_Fantasia"), QStringList({"ACO NORTE", "ACO NORTE", "BETA"}));
    EXPECT_EQ(p.texts("qrdbPV_Item_Entrega").first(), "000500/01 - 01/03/2024 00:00");
    // Series A and lot 7 are joined with the number padded to six digits.
    EXPECT_EQ(p.texts("qrdbNumero_de_Lote").first(), "A000007");
    EXPECT_EQ(p.text("qrsCarregamento"), "12");
    EXPECT_EQ(p.text("qrdbPlaca"), "CKX4215");
    EXPECT_EQ(p.text("qrlTotal_Carregada"), "Total Liq. Carregada: ");
    // The net sum is 2 + 1 + 2 = 5 and the gross sum 2.1 + 1.05 + 2.1 = 5.25. The cancelled item
    // would add 9 to each.
    EXPECT_EQ(p.text("qrsTotal_Carregada"), "5,000");
    EXPECT_EQ(p.text("qrlTotal_Bruta_Carregada"), "Total Bruta Carregada: ");
    EXPECT_EQ(p.text("qrsTotal_Bruta_Carregada"), "5,250");
    // Pieces and bundles come from dispatch 42 alone, since the other two hold nulls. The
    // cancelled item 4 points at the same dispatch, so counting it would print 8 and 4.
    EXPECT_EQ(p.text("qrsTotal_Pecas"), "4");
    EXPECT_EQ(p.text("qrsTotal_Fardos"), "2");
    EXPECT_EQ(p.text("qrsObservacao_Carregamento"), "");
    EXPECT_EQ(p.text("qrlAprovacao"), "A P R O V A Ç Ã O");
    EXPECT_EQ(p.text("qrlResponsavel_Aprovacao"), "Responsável Aprovação");
}

TEST_F(RelatorioCarregamento, LoadingNumberBarcodeDecodesWithAnIndependentReader)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    auto r = relatorio();
    const QImage pagina = vx::report::renderPage(r->Rv_FA_Carregamento.layout().page(0), 300);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("carregamento.png"));
    ASSERT_TRUE(pagina.save(arquivo));
    QProcess zbar;
    // The symbologies are all switched off first and Code 128 is then switched on, so the order of
    // the two -S options matters. With --raw the output is the bare content, without the name of
    // the symbology.
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"), QStringLiteral("-Scode128.enable"), arquivo});
    // The result is false on a timeout of one minute, and also when the process could not start.
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // The reader ends its output with a line break, hence the trim.
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), "12");
}

TEST_F(RelatorioCarregamento, OpenedByName_ReadsTheCarrierAndPreviews)
{
    // The handler is registered before the window is opened, because the preview appears during
    // that call. It keeps the page model in a local variable before closing the preview, so the
    // checks can run afterwards.
    Modals modals;
    vx::report::PageModel paginas;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        p.close();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TrptFA_Carregamento"), &session.main(), [](QWidget &w) {
        // The window is reached by name, so its inputs travel as dynamic properties: the number as
        // an integer and the freight cost as text, which must print as 12,50.
        w.setProperty("ID_Carregamento", 12);
        w.setProperty("Custo_Unitario_Frete_por_Tonelada", QStringLiteral("12.5"));
    });
    modals.verify();
    ASSERT_GE(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrsCarregamento"), "12");
    // value(0) yields an empty string when the list is empty, so a missing column fails the
    // comparison and does not index out of range.
    EXPECT_EQ(paginas.page(0).texts("qrdbCusto_Unitario_Frete_Tonelada").value(0), "12,50");
}
