// The open purchase-order portfolio: which items count and how they sum, the user's
// product-group restriction, the title sort, and the print-out in the grid's order with its
// guards, its footer and the preview's spreadsheet export (read back independently).

#include "client/purchasing/UfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto.h"
#include "client/purchasing/UrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "tests/support/XlsxReader.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Approved orders of material: 10 (Matriz, type 1) and 15 (Matriz, type 4) to Usina, 11 (Filial,
// type 7) to Distribuidora. Left out: a settled item of 10, orders of types 5 and 6, an order
// awaiting approval. User 7 may see only Matriz's flat steel and Filial's consumables.
const QString kCarteira_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'usuario'), (7, 'Gabi', 'gabi');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (40, 1, 'Usina', 'Usina S.A.'),
  (41, 2, 'Distribuidora', 'Distribuidora Ltda');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aço Plano'), (2, 'Consumo');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (1, 1, 1), (2, 2, 5);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Descricao_Produto) VALUES (1, 1, 'Chapa'), (2, 2, 'Disco');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Status_Pedido_Compra) VALUES
  (10, 1, 1, 40, 3), (11, 2, 7, 41, 3), (12, 1, 5, 40, 3), (13, 1, 1, 40, 2), (14, 1, 6, 40, 3), (15, 1, 4, 40, 3);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, ID_CO_Status_Pedido_Item, Quantidade_Pedido,
  Qtde_Recebida_Pedido) VALUES
  (10, 1, 1, 1, 10, 12), (10, 2, 2, 1, 5, NULL), (10, 3, 2, 2, 100, 0), (11, 1, 1, 1, 8, 3), (12, 1, 1, 1, 50, 0),
  (13, 1, 1, 1, 60, 0), (14, 1, 2, 1, 70, 0), (15, 1, 2, 1, 1.5, 0);
INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES (1, 7, 1), (2, 7, 2);
)");

// Base fixture of the tests below. The members are built before the constructor body runs, so the
// database already holds the rows when the menu item and companies are granted, and a window
// opened by a test finds both in place.
class Carteira_Compra : public ::testing::Test {
protected:
    // The defaults give user 1 behaviour 155, which printing asks for. A derived fixture changes
    // the user, or passes an empty list to go without the behaviour.
    explicit Carteira_Compra(int usuario = 1, std::initializer_list<int> comportamentos = {155})
        : session(kCarteira_Fixture + Comportamentos_Usuario(comportamentos, usuario), 1, usuario)
    {
        session.server.grant({"CO_Carteira_de_Pedidos_de_Compra_em_Aberto"});
        // Every company: those the user may enter.
        session.server.allowCompanies({1, 2, 3});
    }

    // The window is built on session's main form, so it has to go before session does. A local
    // unique_ptr in the test body sees to that.
    std::unique_ptr<TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto> abrir()
    {
        auto w = std::make_unique<TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto>(&session.main());
        showWindow(w.get());
        return w;
    }

    // "Empresa|Fornecedor|Família|Produto|pendente" per row, in the cursor's order.
    static QStringList linhas(vx::ClientDataSet &ds)
    {
        // The loop runs ds to its end and leaves it there, so a caller that wants a current row
        // afterwards must move the cursor. displayText gives the quantity as the grid shows it:
        // 6.5 becomes "6,500".
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList l;
            for (const char *c : {"Empresa", "Fornecedor", "Familia", "Descricao_Produto", "Qtde_Pendente"})
                l << ds.fieldByName(QString::fromLatin1(c))->displayText();
            r << l.join('|');
        }
        return r;
    }

    // Calls the grid's title handler directly with the field of that column, as a click on its
    // heading would, so no header position has to be worked out.
    void ordenar(TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto &w, const char *campo)
    {
        w.dbgPedidos_de_Compra_em_Aberto->onTitleClick(w.cdsCarteira_de_Pedidos_de_Compra_em_Aberto.fieldByName(QString::fromLatin1(campo)));
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// User 7 keeps the default behaviour 155; what sets him apart is his product-group rows, which
// user 1 does not have.
class Carteira_Compra_Restrita : public Carteira_Compra {
protected:
    Carteira_Compra_Restrita() : Carteira_Compra(7) {}
};

class Carteira_Compra_Sem_Impressao : public Carteira_Compra {
protected:
    Carteira_Compra_Sem_Impressao() : Carteira_Compra(1, {}) {}
};

} // namespace

TEST_F(Carteira_Compra, SumsPendingQuantitiesOfApprovedMaterialOrdersOfEveryCompany_SortedByTitle)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Carteira de Pedidos de Compra em Aberto");
    ordenar(*w, "Qtde_Pendente");
    // Pending is ordered minus received, summed per company, supplier, family and product.
    // Matriz's Chapa is 10 - 12 = -2, so an over-delivery stays listed as a negative. Filial's is
    // 8 - 3 = 5. Disco adds 5 from order 10, whose NULL receipt counts as zero, and 1.5 from order
    // 15, giving 6.5; the settled 100 stays out.
    EXPECT_EQ(linhas(w->cdsCarteira_de_Pedidos_de_Compra_em_Aberto),
              QStringList({"Matriz|Usina|Aço Plano|Chapa|-2,000", "Filial|Distribuidora|Aço Plano|Chapa|5,000",
                           "Matriz|Usina|Consumo|Disco|6,500"}));
    ordenar(*w, "Empresa");
    // linhas has run the cursor past the last row, so it is brought back before the first company
    // is read.
    w->cdsCarteira_de_Pedidos_de_Compra_em_Aberto.first();
    EXPECT_EQ(w->cdsCarteira_de_Pedidos_de_Compra_em_Aberto.fieldByName("Empresa")->asString(), "Filial");
}

TEST_F(Carteira_Compra_Restrita, AUserWithProductGroupRowsSeesOnlyHisCompanyAndGroupPairs)
{
    auto w = abrir();
    // Company and group must match as a pair. Tested separately, companies 1 and 2 and groups 1
    // and 2 would let all three rows through. As pairs, Filial's Chapa (2, 1) and Matriz's Disco
    // (1, 2) both drop out.
    EXPECT_EQ(linhas(w->cdsCarteira_de_Pedidos_de_Compra_em_Aberto), QStringList({"Matriz|Usina|Aço Plano|Chapa|-2,000"}));
}

TEST_F(Carteira_Compra_Sem_Impressao, PrintingNeedsBehaviour155)
{
    auto w = abrir();
    messages.expect(Information, "Você Não tem Acesso à esta Funcionalidade!!!");
    click(w.get(), "btnImprimir");
    messages.verify();
}

TEST_F(Carteira_Compra, PrintsTheRowsInTheGridsOrder_ThePreviewExportsThemToASpreadsheet)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("carteira.xlsx");
    auto w = abrir();
    ordenar(*w, "Qtde_Pendente");
    // Both dialogs open inside a click that does not return until they close, so each handler is
    // registered before the click that opens its dialog: the preview's before btnImprimir, the
    // file dialog's inside the preview's handler.
    modals.expect("ReportPreview", [&](QWidget &p) {
        modals.expect("dlgExportarPlanilha", [&](QWidget &d) {
            auto &dialogo = dynamic_cast<QFileDialog &>(d);
            dialogo.setDirectory(dir.path());
            dialogo.selectFile(arquivo);
            // QFileDialog declares accept as protected, while QDialog has it public. The cast
            // makes the call compile, and being virtual it still runs the file dialog's own
            // version.
            static_cast<QDialog &>(dialogo).accept();
        });
        static_cast<vx::report::ReportPreview &>(p).btnExportarPlanilha->click();
        // Closes the preview, which lets the click on btnImprimir return and the test go on to
        // read the file.
        reject(p);
    });
    click(w.get(), "btnImprimir");
    modals.verify();
    const XlsxReader leitor(arquivo);
    const XlsxReadSheet &s = leitor.sheet(1);
    EXPECT_EQ(QStringList({s.text("A1"), s.text("B1"), s.text("C1"), s.text("D1"), s.text("E1")}),
              QStringList({"Empresa", "Produto", "Fornecedor", "Família", "Qtde Pendente"}));
    EXPECT_EQ(QStringList({s.text("A2"), s.text("B2"), s.text("C2"), s.text("D2")}), QStringList({"Matriz", "Chapa", "Usina", "Aço Plano"}));
    // Quantities are compared as numbers: the cells must hold -2, 5 and 6.5, not the grid's
    // formatted text. Their order down the column is the sort chosen before printing.
    EXPECT_EQ(s.cell("E2").number(), -2);
    EXPECT_EQ(s.cell("E3").number(), 5);
    EXPECT_EQ(s.cell("E4").number(), 6.5);
    // One heading row and three data rows; the page's footer must not reach the sheet.
    EXPECT_EQ(s.lastRow(), 4);

    // The page: title, footer with the printing user.
    TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto relatorio;
    // The report is laid out here without a preview, on a clone of the window's cursor. The data
    // has to be attached and Preparar run before layout builds the pages.
    relatorio.cdsCarteira_Relatorio.cloneCursor(w->cdsCarteira_de_Pedidos_de_Compra_em_Aberto);
    relatorio.Preparar();
    const vx::report::PageModel paginas = relatorio.qrptCarteira_de_Pedidos_de_Compra_em_Aberto.layout();
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrlTitulo"), "Relatório de Pedidos de Compra em Aberto");
    EXPECT_EQ(paginas.page(0).text("qrlResponsavel"), "Responsável Impressão: Usuário de Teste");
    EXPECT_TRUE(paginas.page(0).texts("qrdbQtde_Pendente").contains("-2,000"));
}

TEST_F(Carteira_Compra, WithNoRowsThereIsNothingToPrint)
{
    // The items go before the window opens, so its list comes up empty. The user still has
    // behaviour 155, so the message comes from the check for rows and not from the one for access.
    session.server.exec(QStringLiteral("DELETE FROM CO_Pedido_Item;"));
    auto w = abrir();
    messages.expect(Information, "Não existem dados a serem Impressos!!!");
    click(w.get(), "btnImprimir");
    messages.verify();
}
