// The PPAP pending listing: which technical sheets it lists (table of cases), the report's
// rows and footer, and the message without any sheet.

#include "client/quality/UfrmCQ_Listagem_PPAP_Pendentes.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// Customer 500 has order 527 approved (status 9) with an open item (status 1) of product 77
// and code "X1 "; order 528 of customer 501 is not finalised (status 1).
const QString kPpapFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta', 'marta');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (500, 1, 'ACME LTDA', 'ACME'), (501, 1, 'BETA LTDA', 'BETA');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (527, 1, 500, 9), (528, 1, 501, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente, ID_Status_Pedido_Item) VALUES
  (527, 3, 77, 'X1 ', 1), (528, 1, 77, 'X1', 1);
)");

// The seed holds orders and items but no technical sheet, so each test inserts the sheets it
// needs. That also makes the last test's empty listing possible without deleting anything.
class ListagemPPAP : public RegistroTeste {
protected:
    ListagemPPAP() : RegistroTeste(kPpapFixture) { session.server.grant({"CQ_Certificado"}); }
};

// One case of the table: descricao is printed when the case fails, ficha is pasted as SQL text
// into the insert, and listada tells whether the sheet must appear.
struct CasoPPAP {
    const char *descricao;
    const char *ficha; // the sheet's values after (ID_Empresa, ID_Terceiro, ID_Produto, ...)
    bool listada;
};

TEST_F(ListagemPPAP, ListsPendingSheetsWithAnOpenApprovedItemOfTheirMaterial)
{
    // The first case meets all the conditions, and its code X1 must match the item's 'X1 ' despite
    // the trailing blank. Each later case changes one value of it, so a failure points to one
    // condition. Customer 501, for example, has the same product and code, but only in order 528
    // with status 1.
    const CasoPPAP casos[] = {
        {"pending, order 9 item 1, code without its blank", "500, 77, 'X1', 4, 'S', NULL", true},
        {"with a submission date", "500, 77, 'X1', 4, 'S', '2016-01-05'", false},
        {"only an order in status 1", "501, 77, 'X1', 4, 'S', NULL", false},
        {"another material code", "500, 77, 'X2', 4, 'S', NULL", false},
        {"sheet not in status 4", "500, 77, 'X1', 3, 'S', NULL", false},
        {"PPAP not pending", "500, 77, 'X1', 4, 'N', NULL", false},
    };
    for (const CasoPPAP &c : casos) {
        // The old sheet is deleted first so that the count can only be 1 or 0. ID_Empresa is fixed
        // at 1, and %1 supplies the other six columns: customer, product, code, status, pending
        // flag and submission date.
        session.server.exec(QStringLiteral("DELETE FROM VD_Ficha_Tec_Cliente_Produto;"
                                           "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente,"
                                           " ID_Status_FT_ClienteProduto, PPAP_Pendente, PPAP_Data_da_Submissao) VALUES (1, %1);")
                                .arg(QString::fromLatin1(c.ficha)));
        // A new window for each case keeps rows loaded for the previous one out of the count.
        TfrmCQ_Listagem_PPAP_Pendentes w(&session.main());
        w.Preparar_Dados_para_o_Relatorio();
        EXPECT_EQ(w.cdsVD_Ficha_Tec_Cliente_Produto.recordCount(), c.listada ? 1 : 0) << c.descricao;
    }
}

TEST_F(ListagemPPAP, Report_RowsAndFooter)
{
    // PPAP_Data_da_Submissao is left out and so stays NULL, which the listing requires.
    session.server.exec(QStringLiteral("INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente,"
                                       " ID_Status_FT_ClienteProduto, PPAP_Pendente, PPAP_Nivel, Descricao_Material_FT) VALUES"
                                       " (1, 500, 77, 'X1', 4, 'S', '3', 'CHAPA 2,00');"));
    TfrmCQ_Listagem_PPAP_Pendentes w(&session.main());
    // The rows must be loaded before layout is asked for the pages.
    w.Preparar_Dados_para_o_Relatorio();
    const vx::report::PageModel modelo = w.Relatorio()->layout();
    ASSERT_EQ(modelo.pageCount(), 1);
    // The customer appears by Nome_Fantasia, ACME, not by Razao_Social, ACME LTDA.
    EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbNome_Fantasia")), "ACME");
    EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrdbDescricao_Material_FT")), "CHAPA 2,00");
    EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrlResponsavel")), "Responsável Impressão: Marta");
    EXPECT_EQ(modelo.page(0).text(QStringLiteral("qrlTitulo")), "Listagem de PPAP Pendentes");

    Modals modals;
    // Registered before the window is opened by name, because the modal preview is answered while
    // open is still running.
    modals.expect("ReportPreview", [](QWidget &p) {
        EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
        reject(p);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCQ_Listagem_PPAP_Pendentes"), &session.main());
}

TEST_F(ListagemPPAP, NoSheet_OnlyTheMessage)
{
    // With no sheet to print, opening the listing ends in this message. The inspection listing
    // behaves differently and prints a page even when empty.
    messages.expect(Information, "Não existem registros a serem impressos");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCQ_Listagem_PPAP_Pendentes"), &session.main());
}

} // namespace
