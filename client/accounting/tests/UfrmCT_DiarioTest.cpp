// The general journal: the window's checks in their order, the period and the dates both
// filtering, and the printed pages (carried totals, the general total, the rules between
// groups, one- and two-line narratives, documents and identifiers); the demo's entries.

#include "client/accounting/UfrmCT_Diario.h"
#include "client/accounting/UfrmCT_Lancamento.h"
#include "client/accounting/UfrmCT_Lancamento_Procura.h"
#include "client/accounting/UrptCT_Diario.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "tests/support/XlsxReader.h"

#include "platform/format/Format.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Sits exactly on the one-line limit, and kNarrativa122 is one character past it. Entries 4 and 5
// carry the two texts, so the first two printed lines show both sides of the limit.
const QString kNarrativa121 = QString(121, QLatin1Char('A'));
const QString kNarrativa122 = QString(122, QLatin1Char('B'));

// Company 1 with balances of 11/2026 only. 80 entries of company 1 in November, three of them on
// day 10 in batch 2 with identifier 5000; two in December, one of company 2 in November.
QString fixture()
{
    // Some values are shaped for a check: the trailing blanks of 'Matriz  ' and 'CAIXA  ' must be
    // gone on paper, entry 3 has a document number without an item, entry 4 has no account, and
    // entry 7 belongs to period 11/2026 but is dated 3 December. The narratives are spliced in
    // between pieces of the literal, so the quotes around them belong to the SQL.
    QString sql = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz  ', '12345678000195', 'S', 1), (2, 'Filial', '12345678000276', 'S', 1);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2025, 'S'), (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2025, 3, 'S'), (2026, 11, 'S'), (2026, 12, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'Recebimentos'), (2, 'Notas Fiscais'), (3, 'Movimentos Financeiros');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora) VALUES
  (1, '11101', 'CAIXA  ', 'D', 'L'), (1, '31201', 'VENDAS', 'C', 'L');
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '11101', 2026, 11, 100, 'N'), (2, '11101', 2026, 12, 100, 'N');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Documento_Numero, Documento_Item, Identificador_Lancto,
  Identificador_Lancto_Item, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES
  (1, 1, 2026, 11, 2, 15003, 1, 5000, 1, '2026-11-10 09:00:00', '11101', 10.00, 0, 'NF 15003'),
  (2, 1, 2026, 11, 2, 15003, 2, 5000, 2, '2026-11-10 09:01:00', '31201', 0, 7.50, 'NF 15003'),
  (3, 1, 2026, 11, 2, 15003, NULL, 5000, 3, '2026-11-10 09:02:00', '31201', 0, 2.50, 'NF 15003'),
  (4, 1, 2026, 11, 1, NULL, NULL, 8702, 1, '2026-11-01 00:00:00', NULL, 1.00, 0, ')")
                  + kNarrativa121 + QStringLiteral(R"('),
  (5, 1, 2026, 11, 1, NULL, NULL, 8703, 1, '2026-11-01 00:00:00', '11101', 0, 1.00, ')")
                  + kNarrativa122 + QStringLiteral(R"('),
  (6, 1, 2026, 12, 3, NULL, NULL, 9000, 1, '2026-12-02 00:00:00', '11101', 500.00, 0, 'DEZEMBRO'),
  (7, 1, 2026, 11, 3, NULL, NULL, 9001, 1, '2026-12-03 00:00:00', '11101', 300.00, 0, 'LANÇADO EM NOVEMBRO, DATADO DE DEZEMBRO'),
  (8, 2, 2026, 11, 3, NULL, NULL, 9002, 1, '2026-11-26 00:00:00', '11101', 700.00, 0, 'FILIAL');
)");
    // 75 more of batch 3, one identifier each, spread over the month.
    for (int i = 0; i < 75; ++i)
        sql += QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Identificador_Lancto_Item, "
                              "Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito, Historico_do_Lancamento) VALUES "
                              "(%1, 1, 2026, 11, 3, %2, 1, '2026-11-%3 00:00:00', '11101', %4, 0, 'MOVIMENTO %2');\n")
                   .arg(100 + i)
                   .arg(6000 + i)
                   .arg(2 + i * 28 / 75, 2, 10, QLatin1Char('0'))
                   .arg(i + 1);
    // By integer division, 2 + i * 28 / 75 gives day 2 for i = 0 and day 29 for i = 74 (2072 / 75
    // = 27), so day 30 has no entries. The debits run from 1 to 75 and add up to 2850, a figure
    // the general total depends on.
    return sql;
}

// Every test gets its own session loaded with fixture(). The helpers open the window, print
// through the preview and read items by name, so the tests compare printed text and not the
// datasets behind it.
class Diario : public RegistroTeste {
protected:
    Diario() : RegistroTeste(fixture()) { session.server.grant({QStringLiteral("Diario")}); }

    // The window is created through the registry under its class name and the caller owns it. Held
    // in a local of the test, it is destroyed before the fixture's session, which it was given as
    // its parent.
    std::unique_ptr<TfrmCT_Diario> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Diario>(QStringLiteral("TfrmCT_Diario"), &session.main());
        showWindow(w.get());
        return w;
    }

    // On November 2026, the first month of that year.
    std::unique_ptr<TfrmCT_Diario> abrirEm2026()
    {
        auto w = abrir();
        w->dblkpAno->setKeyValue(vx::Value(2026));
        // The change handler is called by hand after the key is set; it moves the month to the
        // first one of 2026, which is 11 in the fixture.
        w->dblkpAnoChange();
        return w;
    }

    // Prints the dates of the chosen period and returns the preview's pages.
    vx::report::PageModel imprimir(TfrmCT_Diario &w, const QDate &de, const QDate &ate)
    {
        // Only the dates are set here. Year and month stay as the window has them, so a test can
        // ask for dates that reach beyond the chosen month.
        w.edtData_Inicial->setDate(de);
        w.edtData_Final->setDate(ate);
        return Paginas_da_Previa(w.btnImprimir);
    }

    // Gathers the texts of one named item in page order, so a list can be compared across page
    // breaks. An item printed on no page gives an empty list.
    static QStringList todos(const vx::report::PageModel &paginas, const char *nome)
    {
        QStringList out;
        for (int i = 0; i < paginas.pageCount(); ++i)
            out << paginas.page(i).texts(QString::fromLatin1(nome));
        return out;
    }

    // Adds up what one page printed under a name. The thousands points are removed first, so
    // "1.234,50" is read as 1234,50. A text that cannot be read adds the default value and does
    // not stop the sum. The sum is decimal, so it can be compared to the cent.
    static vx::Decimal soma(const vx::report::Page &pagina, const char *nome)
    {
        vx::Decimal total;
        for (const QString &t : pagina.texts(QString::fromLatin1(nome)))
            total += vx::strToDecimalDef(QString(t).remove(QLatin1Char('.')), vx::Decimal());
        return total;
    }
};

} // namespace

// Each click stops at one check, and the next step mends just that one: first the missing date,
// then the year, then the balances. Changing the order of the checks in the window therefore
// changes which message appears here.
TEST_F(Diario, Opens_OnTheFirstYearAndItsFirstMonth_ChecksInOrder)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Diário Geral");
    EXPECT_EQ(w->dblkpAno->keyValue().toInt(), 2025);
    EXPECT_EQ(w->dblkpMes->keyValue().toInt(), 3);
    w->dblkpAno->setKeyValue(vx::Value(2026));
    w->dblkpAnoChange();
    EXPECT_EQ(w->dblkpMes->keyValue().toInt(), 11) << "another year stands on its first month";

    // The message has to be expected before the click, since it is shown while the click is being
    // handled. Only the first date is filled, so one date alone does not count as a period.
    messages.expect(Information, "Obrigatório Informar o Período a ser Impresso");
    w->edtData_Inicial->setDate(QDate(2026, 11, 1));
    click(w->btnImprimir);
    messages.verify();
    // CT_Ano holds 2025 and 2026 only. This date also lies before the first one, and still the
    // message about the year is the one that appears.
    w->edtData_Final->setDate(QDate(2024, 11, 30));
    messages.expect(Information, "Ano da Contabilidade não disponível");
    click(w->btnImprimir);
    messages.verify();
    // December has no balances of company 1 (company 2's do not count).
    w->dblkpMes->setKeyValue(vx::Value(12));
    // With both dates in an available year, the run gets as far as the balances of the chosen
    // month.
    w->edtData_Final->setDate(QDate(2026, 12, 31));
    messages.expect(Information, "Totalização Mensal não efetuada para as Empresas selecionadas!");
    click(w->btnImprimir);
    messages.verify();
}

// The totals are rebuilt from the printed amounts of each page and compared with the carried
// lines, so a line lost or printed twice at a page break would show up as a difference.
TEST_F(Diario, Pages_CarryTheirTotals_TheLastEndsWithTheGeneralTotal)
{
    auto w = abrirEm2026();
    const vx::report::PageModel paginas = imprimir(*w, QDate(2026, 11, 1), QDate(2026, 11, 30));
    ASSERT_EQ(paginas.pageCount(), 3);
    const vx::report::Page &primeira = paginas.page(0), &segunda = paginas.page(1), &ultima = paginas.page(2);
    EXPECT_EQ(primeira.text("qrlTitulo"), "Livro Diário Geral");
    EXPECT_EQ(primeira.text("qrlEmpresa"), "Matriz - CNPJ : 12.345.678/0001-95");
    EXPECT_EQ(primeira.text("qrlPeriodo"), "Período : 01/11/2026 à 30/11/2026");
    // texts() is used for items that must be absent, as an empty list proves that nothing was
    // printed under that name.
    EXPECT_EQ(primeira.texts("qrlTransporte"), QStringList()) << "nothing carried onto the first page";
    EXPECT_EQ(segunda.text("qrlTransporte"), "Transporte");

    // What a page carries is what the earlier pages printed.
    vx::Decimal debitos, creditos;
    // Stops before the last of the three pages, which carries nothing forward. The sums are not
    // reset between pages: the second page must carry its own amounts plus those of the first.
    for (int i = 0; i < 2; ++i) {
        const vx::report::Page &p = paginas.page(i);
        debitos += soma(p, "qrdbValor_Debito");
        creditos += soma(p, "qrdbValor_Credito");
        EXPECT_EQ(p.text("qrlA_Transportar"), "A Transportar:");
        EXPECT_EQ(p.text("qrlA_Transportar_Debito"), vx::formatFloat(QStringLiteral("#,###,###,##0.00"), debitos)) << i;
        // The carried figure is printed twice, at the foot of one page and at the head of the
        // next, and both have to agree.
        EXPECT_EQ(paginas.page(i + 1).text("qrlTransporte_Debito"), p.text("qrlA_Transportar_Debito")) << i;
        EXPECT_EQ(paginas.page(i + 1).text("qrlTransporte_Credito"), vx::formatFloat(QStringLiteral("#,###,###,##0.00"), creditos)) << i;
    }
    EXPECT_EQ(ultima.texts("qrlA_Transportar"), QStringList()) << "the last page ends with the general total";
    EXPECT_EQ(ultima.text("qrlTotal_Geral"), "Total Geral:");
    // 10 + 1 of the named entries and 1 + 2 + ... + 75 of the others (entry 7 is dated in December).
    EXPECT_EQ(ultima.text("qrlTotal_Geral_Debito"), "2.861,00");
    // 7,50 and 2,50 of invoice 15003 plus 1,00 of entry 5; the 75 movements have no credits.
    EXPECT_EQ(ultima.text("qrlTotal_Geral_Credito"), "11,00");
    EXPECT_EQ(ultima.text("qrlPagina"), "Página:");
    EXPECT_EQ(ultima.text("qrlNumero_Pagina"), "3");
    EXPECT_EQ(todos(paginas, "qrdbHistorico").filter("FILIAL"), QStringList()) << "only the company's entries";
    // Five named entries and the 75 movements. Entry 6 is of period December, entry 7 is dated
    // outside the range and entry 8 is of company 2.
    EXPECT_EQ(todos(paginas, "qrdbHistorico").size(), 80);
}

// Up to day 10 there are 30 lines: entries 4 and 5, the 25 movements with i from 0 to 24 (24 * 28
// / 75 = 8, day 10), and the three of invoice 15003.
TEST_F(Diario, Lines_GroupsNarrativesDocumentsAndTheChosenMonthOnly)
{
    auto w = abrirEm2026();
    const vx::report::PageModel paginas = imprimir(*w, QDate(2026, 11, 1), QDate(2026, 11, 10));
    ASSERT_GE(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    // Entries 4 and 5 of day 1, then the movements of days 2 to 10, then the three lines of
    // invoice 15003 (one day, batch and identifier: one rule for the three).
    const QStringList dias = p.texts("qrdbDia");
    ASSERT_GE(dias.size(), 5);
    EXPECT_EQ(dias.first(), "1");
    EXPECT_EQ(dias.last(), "10");
    const int linhas = int(dias.size());
    // Of 30 lines, 27 are a group by themselves and three form one group, which makes 28 rules,
    // two fewer than lines.
    EXPECT_EQ(int(p.find("qrsSeparador").size()), linhas - 2) << "the three lines of one group share one rule";
    const QStringList documentos = p.texts("qrdbDocumento"), identificadores = p.texts("qrdbIdentificador"), contas = p.texts("qrdbConta");
    // The number is padded to six digits and the item to two. Entry 3 has the number but no item,
    // and then the whole field stays blank, not just the part after the bar.
    EXPECT_EQ(documentos.mid(linhas - 3), QStringList({"015003/01", "015003/02", ""})) << "empty when its item is";
    EXPECT_EQ(identificadores.mid(linhas - 3), QStringList({"005000/01", "005000/02", "005000/03"}));
    EXPECT_EQ(contas.mid(linhas - 3), QStringList({"11101 - CAIXA", "31201 - VENDAS", "31201 - VENDAS"}));
    EXPECT_EQ(p.texts("qrdbLote").last(), "Notas Fiscais");
    EXPECT_EQ(documentos.first(), "") << "no document number";
    EXPECT_EQ(contas.first(), "") << "an entry without account";

    // 121 characters print on one line, 122 on two.
    const std::vector<const vx::report::PageItem *> historicos = p.find("qrdbHistorico");
    ASSERT_GE(historicos.size(), 2u);
    // Line breaks are taken out before comparing, so the check is on the characters alone; the
    // height below tells how many lines they took.
    EXPECT_EQ(QString(historicos[0]->text).remove(QLatin1Char('\n')), kNarrativa121);
    EXPECT_DOUBLE_EQ(historicos[0]->rect.height(), 3.25);
    EXPECT_DOUBLE_EQ(historicos[1]->rect.height(), 5.75);
    // The distance between rows is the narrative's height plus 1.25: 3.25 gives 4.5 and 5.75 gives
    // 7.0. A two-line narrative thus pushes the next row down and does not print over it.
    EXPECT_NEAR(p.find("qrdbDia")[1]->rect.top() - p.find("qrdbDia")[0]->rect.top(), 4.5, 1e-6);
    EXPECT_NEAR(p.find("qrdbDia")[2]->rect.top() - p.find("qrdbDia")[1]->rect.top(), 7.0, 1e-6);
}

TEST_F(Diario, DatesIntoTheNextMonth_PrintOnlyTheChosenMonthsEntries)
{
    auto w = abrirEm2026();
    const vx::report::PageModel paginas = imprimir(*w, QDate(2026, 11, 25), QDate(2026, 12, 5));
    QStringList dias = todos(paginas, "qrdbDia");
    ASSERT_FALSE(dias.isEmpty());
    // Keeps the first appearance of each day in printed order, so the comparison also checks the
    // sequence: day 3 of December comes after day 29 of November.
    dias.removeDuplicates();
    EXPECT_EQ(dias, QStringList({"25", "26", "27", "28", "29", "3"})) << "days of November from the 25th, and entry 7 of the period dated 3/12";
    EXPECT_TRUE(todos(paginas, "qrdbHistorico").contains(QStringLiteral("LANÇADO EM NOVEMBRO, DATADO DE DEZEMBRO")));
    // contains() on a list compares whole texts, so entry 7, whose narrative merely ends in this
    // word, does not match; only entry 6 would.
    EXPECT_FALSE(todos(paginas, "qrdbHistorico").contains("DEZEMBRO")) << "December's entries are not of the period";
}

// The journal takes three pages, but the carried totals, the general total and the repeated page
// headings must not become rows of the sheet.
TEST_F(Diario, Spreadsheet_OneColumnPerHeading_OneRowPerEntry)
{
    auto w = abrirEm2026();
    const vx::report::PageModel paginas = imprimir(*w, QDate(2026, 11, 1), QDate(2026, 11, 30));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("diario.xlsx");
    // The returned count is of entries without the heading row, which is why lastRow() below is
    // one more, 81.
    EXPECT_EQ(vx::report::writeSpreadsheet(paginas, arquivo), 80);
    const XlsxReadSheet planilha = XlsxReader(arquivo).sheet(1);
    QStringList cabecalho;
    for (const char *c : {"A", "B", "C", "D", "E", "F", "G", "H"})
        cabecalho << planilha.text(QString::fromLatin1(c) + "1");
    EXPECT_EQ(cabecalho, QStringList({"Dia", "Lote", "Conta", "Histórico Lancto.", "Valor Débito", "Valor Crédito", "Documento", "Identificador"}));
    EXPECT_EQ(planilha.lastRow(), 81);
}

// The demo: November 2026's journal prints the entries that name their documents, December's
// waits for the monthly totals; the entries window opens the demo receipt of an entry.
TEST(ContabilidadeDemo, NovembersJournalPrints_DecembersWaits_AnEntryOpensItsReceipt)
{
    // Uses the demo's data and a session of its own, with none of the fixture's entries.
    ClientSession session;
    session.loadDemo();
    Messages messages;
    {
        TfrmCT_Diario w(&session.main());
        showWindow(&w);
        w.dblkpAno->setKeyValue(vx::Value(2026));
        w.dblkpAnoChange();
        w.dblkpMes->setKeyValue(vx::Value(11));
        w.edtData_Inicial->setDate(QDate(2026, 11, 1));
        w.edtData_Final->setDate(QDate(2026, 11, 30));
        QStringList historicos;
        Modals modals;
        // The preview is modal, so the click returns only once it is closed. The handler therefore
        // reads the narratives while the preview is open and then rejects it.
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            for (int i = 0; i < p.model().pageCount(); ++i)
                historicos << p.model().page(i).texts("qrdbHistorico");
            reject(p);
        });
        click(w.btnImprimir);
        modals.verify();
        EXPECT_TRUE(historicos.contains(QStringLiteral("NF 15003 - METALÚRGICA ALFA - VENDA DE PRODUTOS")));
        EXPECT_TRUE(historicos.contains(QStringLiteral("MOVIMENTO 90004 - INCLUSÃO DE TÍTULO")));
        w.dblkpMes->setKeyValue(vx::Value(12));
        w.edtData_Inicial->setDate(QDate(2026, 12, 1));
        w.edtData_Final->setDate(QDate(2026, 12, 31));
        messages.expect(Information, "Totalização Mensal não efetuada para as Empresas selecionadas!");
        click(w.btnImprimir);
        messages.verify();
    }
    // Stands in for the receipt window under its class name, so the test sees what that window is
    // given without opening the real one. It has to be in place before the button asks for the
    // window.
    JanelaSubstituta recebimento(QStringLiteral("TfrmCO_Recebimento"));
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Lancamento>(QStringLiteral("TfrmCT_Lancamento"), &session.main());
    showWindow(w.get());
    Modals modals;
    // The search window opens modally from the filter button; its handler types the identifier and
    // a first date, then filters.
    modals.expect<TfrmCT_Lancamento_Procura>("frmCT_Lancamento_Procura", [](TfrmCT_Lancamento_Procura &p) {
        typeText(p.edtIdentificador_Lancto, "8702");
        p.edtData_Inicial->setDate(QDate(2026, 11, 1));
        click(p.btnFiltrar);
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsCT_Lancamento, "ID_Lancamento"), QStringList({"91", "92", "93"}));
    EXPECT_EQ(w->cdsCT_Lancamento.fieldByName("Valor_Diferenca_Documento")->asString(), "0");
    QStringList recebidas;
    // The identifier searched for, 8702, must come back as the receipt number handed to the
    // window. The verify below covers both modal windows, the search and the receipt.
    modals.expect(QStringLiteral("TfrmCO_Recebimento"), [&](QWidget &j) { recebidas = Propriedades_Recebidas(j, {"ID_Numero_AR_a_Retornar"}); });
    click(w->btnMostrar_Documento);
    modals.verify();
    EXPECT_EQ(recebidas, QStringList({"ID_Numero_AR_a_Retornar=8702"}));
}
