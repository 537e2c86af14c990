// The commission summary: one line per representative with invoices or returns in the period
// (a representative with returns only, negative), the figures by commission rate, a return of an
// invoice issued before the period under its order item's rate, the header and the totals; the
// selects on SQLite and PostgreSQL.

#include "client/management/UfrmResumo_de_Comissoes.h"
#include "client/management/UrptResumo_de_Comissoes.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBDateEdit.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

namespace Resumo_Comissoes_Teste {

using namespace vx::test;
using vx::report::Page;

// Company 1: returns of sold goods on the entry types 21 (CFOP 201), 53 (503) and 23 (203); 99
// (102) is no return. Representatives 7, 12, 20 (returns only) and 30 (nothing).
// June 2016: invoice 2001 of 7 (items at 2,00 % and 3,00 %; 1.000,00 + IPI 100,00 - ICMS
// 120,00 - FCP 10,00 and 1.000,00 - ICMS 120,00), 2002 of 7 (status 2, 30/06 at 18:00, 500,00
// at 2,00 %), 2006 of 12 (1.000,00 at 2,50 %); never counted: 2003 (status 1), 2004 (July),
// 2005 (company 2). Receipts: 1 (status 2) returns 300,00 of 2001's first item on type 21 and
// 50,00 on type 99; 2 (status 2) returns 400,00 of invoice 1900 of 20, issued in April, at 1,50 %;
// 3 (status 1) would return 100,00 of 2001.
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES
  (1, 'Aços Vale Ltda', 'Matriz', 'S'), (2, 'Aços Vale Filial Ltda', 'Filial', 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Única', '2010-01-01 00:00:00', 'U');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (1, 21, '201', 'E'), (1, 53, '503', 'E'), (1, 23, '203', 'E'), (1, 99, '102', 'E');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (7, 1, 'Carlos Menezes'), (12, 1, 'Sul Representações'), (20, 1, 'Zeta Vendas'), (30, 1, 'Alfa Sem Movimento');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Representante) VALUES (6001, 1, 7), (6002, 1, 20), (6003, 1, 12);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Percentual_Comissao_Venda) VALUES
  (6001, 1, 1, 2), (6001, 2, 1, 3), (6002, 1, 1, 1.5), (6003, 1, 1, 2.5);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Representante, ID_Condicao_Pagamento, ID_Status_Faturamento,
  Data_Emissao_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_NF_Fat, Valor_Total_Mercadoria_Fat, ICMS_Valor_Total_Fat,
  IPI_Valor_Total_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat) VALUES
  (1, 2001, 1, 7, 30, 3, '2016-06-10 09:00:00', 2, 2200, 2000, 240, 100, 0, 0),
  (1, 2002, 1, 7, 30, 2, '2016-06-30 18:00:00', 0.5, 500, 500, 0, 0, 0, 0),
  (1, 2003, 1, 7, 30, 1, '2016-06-11 09:00:00', 1, 1000, 1000, 0, 0, 0, 0),
  (1, 2004, 1, 7, 30, 3, '2016-07-01 09:00:00', 1, 1000, 1000, 0, 0, 0, 0),
  (1, 2005, 2, 7, 30, 3, '2016-06-12 09:00:00', 1, 1000, 1000, 0, 0, 0, 0),
  (1, 2006, 1, 12, 30, 3, '2016-06-15 09:00:00', 1, 1000, 1000, 0, 0, 0, 0),
  (1, 1900, 1, 20, 30, 3, '2016-04-10 09:00:00', 1, 1000, 1000, 0, 0, 0, 0);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Quantidade_Item_Fat, Valor_Item_Fat, IPI_Valor_Item_Fat, ICMS_Valor_Item_Fat, ICMS_Interest_Valor_FCP) VALUES
  (1, 2001, 1, 1, 6001, 1, 1, 1000, 100, 120, 10), (1, 2001, 2, 1, 6001, 2, 1, 1000, 0, 120, NULL),
  (1, 2002, 1, 1, 6001, 1, 0.5, 500, 0, 0, NULL), (1, 2003, 1, 1, 6001, 1, 1, 1000, 0, 0, NULL),
  (1, 2004, 1, 1, 6001, 1, 1, 1000, 0, 0, NULL), (1, 2005, 1, 2, 6001, 1, 1, 1000, 0, 0, NULL),
  (1, 2006, 1, 1, 6003, 1, 1, 1000, 0, 0, NULL), (1, 1900, 1, 1, 6002, 1, 1, 1000, 0, 0, NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento, Data_Entrada_NF_Receb) VALUES
  (1, 1, 2, '2016-06-15 10:00:00'), (2, 1, 2, '2016-06-20 10:00:00'), (3, 1, 1, '2016-06-20 10:00:00');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Serie_NF_Saida,
  ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Valor_Mercadoria_Receb_Item,
  IPI_Valor_Total_Receb_Item, Valor_Total_Recebido) VALUES
  (1, 1, 1, 21, 1, 2001, 1, 'A', 10, 280, 20, 300), (1, 2, 1, 99, 1, 2001, 2, 'A', 11, 50, 0, 50),
  (2, 1, 1, 53, 1, 1900, 1, 'A', 12, 400, 0, 400), (3, 1, 1, 21, 1, 2001, 2, 'A', 13, 100, 0, 100);
)");

// Each test on this fixture starts from kFixture and opens the dialog through a granted session,
// so a figure expected below can be traced to an INSERT above. A changed row there shifts both the
// representative lines and the lines by rate.
class Resumo : public RegistroTeste {
protected:
    Resumo() : RegistroTeste(kFixture)
    {
        session.server.grant({"Resumo_de_Comissoes"});
        session.main().Nome_Empresa_Atual = QStringLiteral("Aços Vale Ltda");
    }

    // Runs the dialog as a user would: it fills the dates, presses btnOk and collects the pages of
    // the preview that opens. A failed check on the dialog's result does not stop the test, so the
    // pages still reach the caller.
    std::vector<Page> imprimir(QDate de, QDate ate)
    {
        auto w = abrir<TfrmResumo_de_Comissoes>();
        // A default-built QDate is invalid and leaves the value the dialog put in the edit, so a
        // test can set one bound and keep the other.
        if (de.isValid())
            w->edtData_Inicio->setDate(de);
        if (ate.isValid())
            w->edtData_Fim->setDate(ate);
        std::vector<Page> paginas = Paginas_Visualizadas(modals, w.get(), "btnOk");
        EXPECT_EQ(w->result(), QDialog::Accepted) << "the dialog closes after the preview";
        return paginas;
    }

    Modals modals;
};

// The last day counts in full: invoice 2002, issued on 30/06 at 18:00, belongs to the period,
// while 2004 of 01/07 does not.
const QDate kInicio(2016, 6, 1);
const QDate kFim(2016, 6, 30);

TEST_F(Resumo, UmaLinhaPorRepresentante_DevolucoesSoComNegativo_ESemMovimentoFora)
{
    const std::vector<Page> paginas = imprimir(kInicio, kFim);
    // An assertion that stops the test, because paginas.front() below needs a page to exist.
    ASSERT_EQ(paginas.size(), 1u);
    // Gathers the texts printed for one report item over the pages, in printing order, so each
    // list reads down the report: one entry per representative for the summary items, one per rate
    // for the detail items.
    const auto textos = [&](const char *item) { return Textos_das_Paginas(paginas, QString::fromLatin1(item)); };
    // Representative 30 has neither invoices nor returns and must not appear; 20 appears through
    // its return alone.
    EXPECT_EQ(textos("qrdbNome_Razao_Representante"), QStringList({"Carlos Menezes", "Sul Representações", "Zeta Vendas"}));
    // 7: 2.200,00 + 500,00 less ICMS 240,00, IPI 100,00 and FCP 10,00; 300,00 returned.
    EXPECT_EQ(textos("qrdbPeso_Total_Liquido_NF_Fat"), QStringList({"2,500", "1,000", "0,000"}));
    // The gross comes from the invoice totals: 2.200,00 of 2001 plus 500,00 of 2002. Invoices
    // 2003, 2004 and 2005 would each add 1.000,00 if the status, the period or the company were
    // not tested.
    EXPECT_EQ(textos("qrdbValor_Bruto"), QStringList({"2.700,00", "1.000,00", "0,00"}));
    EXPECT_EQ(textos("qrdbValor_Liquido"), QStringList({"2.350,00", "1.000,00", "0,00"}));
    // For 7 only receipt 1's first item counts, 280,00 of goods plus 20,00 of IPI. The 50,00 on
    // type 99 and the 100,00 of receipt 3 in status 1 stay out. Net and gross returns are equal in
    // this data.
    EXPECT_EQ(textos("qrdbValor_Total_Devolvido_Liquido"), QStringList({"300,00", "0,00", "400,00"}));
    EXPECT_EQ(textos("qrdbValor_Total_Devolvido_Bruto"), QStringList({"300,00", "0,00", "400,00"}));
    // Net less returned: 2.350,00 - 300,00 = 2.050,00 for 7, and 0,00 - 400,00 = -400,00 for 20,
    // which invoiced nothing in June.
    EXPECT_EQ(textos("qrdbValor_Final"), QStringList({"2.050,00", "1.000,00", "-400,00"}));
    // By rate: 7 at 2,00 % (1 t + 0,5 t, the return) and 3,00 %; 12 at 2,50 %; 20's return at 1,50 %.
    EXPECT_EQ(textos("qrdbPerc_Comissao"), QStringList({"02,00", "03,00", "02,50", "01,50"}));
    // One label for each of the four rate lines: two for 7, one for 12 and one for 20.
    EXPECT_EQ(textos("qrlPercentual_Comissao"), QStringList(4, "Percentual de Comissão:"));
    EXPECT_EQ(textos("qrdbPeso_Total_Liquido_NF_Fat_Detalhe"), QStringList({"1,500", "1,000", "1,000", "0,000"}));
    // These come from the items: 1.000,00 + 100,00 IPI + 500,00 = 1.600,00 at 2,00 %. The two
    // rates of 7 add up to 2.600,00, not the 2.700,00 above, because the fixture gives invoice
    // 2001 a total of 2.200,00 while its items and their IPI make 2.100,00.
    EXPECT_EQ(textos("qrdbValor_Bruto_Detalhe"), QStringList({"1.600,00", "1.000,00", "1.000,00", "0,00"}));
    // At 2,00 %, 1.100,00 less IPI 100,00, ICMS 120,00 and FCP 10,00 is 870,00, plus 500,00 of
    // invoice 2002. At 3,00 %, 1.000,00 less ICMS 120,00; that item's FCP is NULL and must count
    // as zero, or the line would lose its value.
    EXPECT_EQ(textos("qrdbValor_Liquido_Detalhe"), QStringList({"1.370,00", "880,00", "1.000,00", "0,00"}));
    EXPECT_EQ(textos("qrdbValor_Total_Devolvido_Liquido_Detalhe"), QStringList({"300,00", "0,00", "0,00", "400,00"}));
    // The return falls on the rate of the order item it came from: 1.370,00 - 300,00 = 1.070,00 at
    // 2,00 %, with 3,00 % untouched.
    EXPECT_EQ(textos("qrdbValor_Final_Detalhe"), QStringList({"1.070,00", "880,00", "1.000,00", "-400,00"}));
    const Page &p = paginas.front();
    EXPECT_EQ(p.text("qrlTitulo"), "Resumo de Comissões");
    EXPECT_EQ(p.text("qrlEmpresa"), "Aços Vale Ltda");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 01/06/2016 Até 30/06/2016");
    EXPECT_EQ(p.text("qrlPagina"), "Pág.: 1");
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral:");
    // The totals add the representative lines, not the rate lines: 2,500 + 1,000 + 0,000 here, and
    // 2.700,00 + 1.000,00 for the gross.
    EXPECT_EQ(p.text("qrlPeso_Total_Liquido_NF_Fat_Total"), "3,500");
    EXPECT_EQ(p.text("qrlValor_Bruto_Total"), "3.700,00");
    EXPECT_EQ(p.text("qrlValor_Liquido_Total"), "3.350,00");
    EXPECT_EQ(p.text("qrlValor_Total_Devolvido_Liquido_Total"), "700,00");
    // Holds both ways: 3.350,00 - 700,00, and 2.050,00 + 1.000,00 - 400,00. The negative line of
    // 20 therefore lowers the total.
    EXPECT_EQ(p.text("qrlValor_Final_Total"), "2.650,00");
}

TEST_F(Resumo, Cancelar_FechaSemRelatorio)
{
    auto w = abrir<TfrmResumo_de_Comissoes>();
    EXPECT_EQ(w->windowTitle(), "Resumo de Comissões por Representante");
    click(w.get(), "btnCancelar"); // a preview would fail: no modal window is expected
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

// Checks the selects without dialog or report, so a difference between the two databases shows up
// here apart from any layout matter.
TEST(ResumoSelects, SameRowsOnSqliteAndPostgres)
{
    // The return types are handed in directly. Type 99 is left out, which keeps receipt 1's 50,00
    // from counting as a return.
    const QList<int> tipos{21, 53, 23};
    const QString inicio = QStringLiteral("'20160601'");
    // The time is part of the bound. With the bare date, invoice 2002 of 18:00 would fall out and
    // 7 would end at 1550 instead of 2050.
    const QString fim = QStringLiteral("'20160630 23:59:59'");
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kFixture);
        // The summary select is built with date placeholders and filled in afterwards, whereas
        // Sentenca_Detalhamento below takes the two dates as arguments.
        const auto linhas = core.select(TrptResumo_de_Comissoes::Substituir_Datas(TrptResumo_de_Comissoes::Sentenca_Resumo(1, tipos), inicio, fim)).rows;
        QStringList finais;
        // Columns are read by position, 0 for the representative and 7 for the final value, so
        // moving a column in the select breaks this test. The row order is checked too.
        for (const auto &row : linhas)
            finais << row[0].toString() + QLatin1Char('=') + row[7].toString();
        EXPECT_EQ(finais, QStringList({"7=2050", "12=1000", "20=-400"}));
        QStringList taxas;
        // Asked for representative 7 alone; here column 0 is the rate and column 6 the final
        // value.
        for (const auto &row : core.select(TrptResumo_de_Comissoes::Sentenca_Detalhamento(1, tipos, 7, inicio, fim)).rows)
            taxas << row[0].toString() + QLatin1Char('=') + row[6].toString();
        EXPECT_EQ(taxas, QStringList({"2=1070", "3=880"}));
    });
}

// Placeholders alternate between start and end, counted from the left: the first and third become
// I, the second and fourth F. A select must therefore hold them in start and end pairs, in that
// order.
TEST(ResumoSelects, TheDatesReplaceThePlaceholdersInTurn)
{
    const QString &m = TrptResumo_de_Comissoes::Marcador_Data;
    EXPECT_EQ(TrptResumo_de_Comissoes::Substituir_Datas(m + " a " + m + " b " + m + m, "I", "F"), "I a F b IF");
}

// The demo's June: Carlos Menezes with his return only, Paulo Andrade and Sul Representações.
TEST(ResumoDemo, JunhoDe2026_ODevolvidoDeCarlosMenezesNegativo)
{
    ClientSession session;
    session.loadDemo();
    session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux");
    Modals modals;
    // Declared after the session and the modals, so it is destroyed before them and before the
    // main window that owns it.
    TfrmResumo_de_Comissoes w(&session.main());
    showWindow(&w);
    w.edtData_Inicio->setDate(QDate(2026, 6, 1));
    w.edtData_Fim->setDate(QDate(2026, 6, 30));
    const std::vector<Page> paginas = Paginas_Visualizadas(modals, &w, "btnOk");
    const QStringList nomes = Textos_das_Paginas(paginas, QStringLiteral("qrdbNome_Razao_Representante"));
    const QStringList finais = Textos_das_Paginas(paginas, QStringLiteral("qrdbValor_Final"));
    ASSERT_EQ(nomes, QStringList({"Carlos Menezes", "Paulo Andrade", "Sul Representações Comerciais Ltda"}));
    // 1.000,00 - 120,00 ICMS; 1.575,00 - 180,00 ICMS - 75,00 IPI.
    EXPECT_EQ(finais, QStringList({"-400,00", "880,00", "1.320,00"}));
}

} // namespace Resumo_Comissoes_Teste
