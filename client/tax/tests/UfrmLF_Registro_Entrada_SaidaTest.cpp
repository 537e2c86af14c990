// The registers of entries and exits: the filter checks, the register select, the page header
// and numbering from the starting page, the tax codes of the entry lines and both totals.

#include "client/tax/Listagem_Livro_Fiscal.h"
#include "client/tax/UfrmLF_Registro_Entrada_Saida.h"
#include "client/tax/UrptLF_Registro_Entrada_Saida.h"
#include "client/tax/UrptLF_Registro_Saida.h"
#include "client/tax/tests/Livros_FiscaisTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 with its CNPJ and own third party; December entries: one with credited ICMS and an
// exempt part, one with other operations only, one with nothing, each IPI-free.
const QString kRegistros = QStringLiteral(R"(
UPDATE PG_Empresa SET CNPJ_Empresa = '12345678000195', Inscricao_Estadual_Empresa = '110042490114' WHERE ID_Empresa = 1;
UPDATE PG_Terceiro SET CNPJ_CPF = '12345678909' WHERE ID_Terceiro = 3502;
UPDATE PG_Terceiro SET CNPJ_CPF = '1234567' WHERE ID_Terceiro = 3002;
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', 55, 35, '12345678000195');
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF,
  Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, ID_Status_Mercadoria) VALUES
  (11, 1, 3502, 7001, 'E', '1', 7001, 1, '2026-12-01', '2026-12-02', '1.101', 4, 18.00, 55, 35, 120.00, 100.00, 18.00, 20.00, 0, 1),
  (12, 1, 3002, 7002, 'E', '1', 7002, 1, '2026-12-03', '2026-12-03', '1.101', 4, 0, 55, 35, 30.00, 0, 0, 0, 30.00, 1),
  (13, 1, 3002, 7003, 'E', '1', 7003, 1, '2026-12-04', '2026-12-04', '1.101', 4, 0, 55, 35, 0, 0, 0, 0, 0, 1);
)");

// The base fixture must already hold company 1 and third parties 3502 and 3002, since the script
// only updates them. An UPDATE that matches no row raises no error, so their absence would only
// show later, in the header and issuer checks.
class Registro : public Livros_FiscaisTeste {
protected:
    // One flag drives both the base fixture and the grant, so the two cannot disagree about the
    // mode a test runs in.
    explicit Registro(bool estendido = false) : Livros_FiscaisTeste(estendido)
    {
        session.server.exec(kRegistros);
        // The window right is granted in both modes; the extra entry 100 in the list is the only
        // difference between them here.
        session.server.grant({QStringLiteral("Registro_Entrada_Saida")}, estendido ? QList<int>{100} : QList<int>{});
    }

    // Returns a shown window with its filter filled in, owned by the caller. Nothing is printed
    // yet, so a test can still change a field, such as the CFOP, before it clicks.
    std::unique_ptr<TfrmLF_Registro_Entrada_Saida> abrir(const QString &tipo, QDate inicial, QDate final_, const QString &pagina)
    {
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Registro_Entrada_Saida>(QStringLiteral("TfrmLF_Registro_Entrada_Saida"),
                                                                                       &session.main());
        showWindow(w.get());
        escolher(w->cbTipo_de_Documento, tipo);
        w->edtData_para_Impressao_Inicial->setDate(inicial);
        w->edtData_para_Impressao_Final->setDate(final_);
        w->edtPagina_Inicial_para_Impressao->setText(pagina);
        // setText moves no focus, so the exit handler would not run by itself. Calling it gives
        // the page number its final form: "7" becomes "00007".
        w->edtPagina_Inicial_para_ImpressaoExit();
        return w;
    }

    static vx::report::PageModel imprimir(TfrmLF_Registro_Entrada_Saida &w) { return Paginas_da_Previa(w.btnImprimir); }
};

// TEST_F builds its fixture without arguments, so the extended mode needs a class of its own to
// pass the flag.
class RegistroEstendido : public Registro {
protected:
    RegistroEstendido() : Registro(true) {}
};

// Each case spoils one part of an otherwise printable filter. The third shows that a start date in
// closed 2024 is enough for a refusal even though the end lies in open 2026. The last has its
// dates reversed and gets the message for an empty result, not one of its own.
TEST_F(Registro, MissingFields_AClosedYear_AndAnEmptyPeriod_PrintNothing)
{
    struct Caso {
        QDate inicial, final_;
        const char *pagina, *mensagem;
    } casos[] = {
        {QDate(2026, 12, 1), QDate(2026, 12, 31), "", "Todos os campos devem ser preenchidos!"},
        {QDate(), QDate(2026, 12, 31), "1", "Todos os campos devem ser preenchidos!"},
        {QDate(2024, 12, 1), QDate(2026, 12, 31), "1", "Ano da Contabilidade não disponível"},
        {QDate(2026, 12, 31), QDate(2026, 12, 1), "1", "Não Existem Informações a Serem Impressas com os Parâmetros Atuais"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new window per case, so nothing typed or shown in one case can reach the next.
        auto w = abrir(QStringLiteral("Entrada"), c.inicial, c.final_, QString::fromUtf8(c.pagina));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        Modals modals; // a preview would fail the test
        click(w->btnImprimir);
        messages.verify();
    }
}

TEST_F(Registro, TheSelect_TrimsTheCFOP_AndTheExtendedOneAddsTheDuplicates)
{
    auto w = abrir(QStringLiteral("Saída"), QDate(2026, 11, 1), QDate(2026, 11, 30), QStringLiteral("1"));
    // The typed code carries a space on each side. It must reach the SQL as '5.101', because RTrim
    // cleans only the stored column, not the value it is compared with.
    w->edtCFOP->setText(QStringLiteral(" 5.101 "));
    const QString simples = w->Sentenca_Registro(false);
    EXPECT_TRUE(simples.contains(QStringLiteral("RTrim(A.CFOP_NF) = '5.101'")));
    EXPECT_TRUE(simples.contains(QStringLiteral("A.Tipo_de_Documento = 'S'")));
    // The end date is carried to the last second of the day; with plain midnight, an exit stamped
    // 14:00 on the 30th would drop out of the period.
    EXPECT_TRUE(simples.contains(QStringLiteral("'20261130 23:59:59'")));
    EXPECT_FALSE(simples.contains(QStringLiteral("UNION")));
    const QString estendida = w->Sentenca_Registro(true);
    EXPECT_TRUE(estendida.startsWith(QStringLiteral("(Select ")));
    // UNION without ALL merges rows that are equal in every column, so a document whose second
    // number equals its first is listed once.
    EXPECT_TRUE(estendida.contains(QStringLiteral(") UNION (Select ")));
    EXPECT_TRUE(estendida.contains(QStringLiteral("A.NF_Numero_Duplicacao as NF_Numero")));
    // Only documents with status 4 enter the second half. The Order By stands after the closing
    // parenthesis, so it sorts the joined result and not just the duplicates.
    EXPECT_TRUE(estendida.contains(QStringLiteral(" and A.ID_Status_Mercadoria = 4) Order By A.Data_de_Entrada_ou_Saida, A.NF_Serie, A.NF_Numero")));
    // The CFOP filter has to stand in both halves; if it were only in the first, the duplicates of
    // every other CFOP would be listed too.
    EXPECT_EQ(estendida.count(QStringLiteral("RTrim(A.CFOP_NF) = '5.101'")), 2);
    // Both backends take the union and its order.
    vx::test::onEachBackend([&](vx::server::ServerCore &core) { EXPECT_NO_THROW(core.select(estendida)); });

    // Without the point the code matches no stored CFOP.
    w->edtCFOP->setText(QStringLiteral("5101"));
    messages.expect(Information, "Não Existem Informações a Serem Impressas com os Parâmetros Atuais");
    Modals modals;
    click(w->btnImprimir);
    messages.verify();
}

TEST_F(RegistroEstendido, ExtendedExits_ListTheDuplicateUnderBothNumbers_AndAnEqualSecondNumberOnce)
{
    // Both changes are needed for the second listing: the status lets the row into the second half
    // of the union, and the duplicate number is what that half prints as NF_Numero.
    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET NF_Numero_Duplicacao = 16900, ID_Status_Mercadoria = 4 WHERE ID_LF_Mercadoria = 4"));
    auto w = abrir(QStringLiteral("Saída"), QDate(2026, 11, 1), QDate(2026, 11, 30), QStringLiteral("3"));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    // 16900 comes before 4952 because the date and the series rank above the number in the sort;
    // by number alone it would be last.
    EXPECT_EQ(paginas.page(0).texts("qrdbNF_Numero"),
              (QStringList{QStringLiteral("4951"), QStringLiteral("16900"), QStringLiteral("4952"), QStringLiteral("4953")}));
    EXPECT_EQ(paginas.page(0).text("qrlRegistros_Entradas_Saidas"), QStringLiteral("REGISTRO DE SAÍDAS"));
}

TEST_F(Registro, Entries_TheHeader_TheCodesOfEachLine_AndTheIssuer)
{
    auto w = abrir(QStringLiteral("Entrada"), QDate(2026, 12, 1), QDate(2026, 12, 31), QStringLiteral("7"));
    EXPECT_EQ(w->edtPagina_Inicial_para_Impressao->text(), QStringLiteral("00007"));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const auto &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QStringLiteral("REGISTRO DE ENTRADAS"));
    EXPECT_EQ(p.text("qrlFirma"), QStringLiteral("EMPRESA    : Vandrelux Aços Planos Ltda"));
    // The company's CNPJ is stored as 14 bare digits and gets its punctuation on printing. The run
    // of blanks belongs to the label, so it must match exactly.
    EXPECT_EQ(p.text("qrlCNPJ"), QStringLiteral("C.N.P.J                                  : 12.345.678/0001-95"));
    EXPECT_EQ(p.text("qrlMes_ou_Periodo_Ano"), QStringLiteral("MÊS OU PERÍODO / ANO : 01/12/2026 A 31/12/2026"));
    EXPECT_EQ(p.text("qrlFolha"), QStringLiteral("FOLHA        :00007"));
    // Rows: code 1 with 2 and 3 below; code 3 alone; nothing.
    EXPECT_EQ(p.texts("qrlCodigo_Operacao_ICMS"), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QString()}));
    // The amount beside each row's leading code: document 7001 shows its base of 100,00, 7002 has
    // only other operations and shows 30,00, and 7003 has no amounts and shows zero with a blank
    // code.
    EXPECT_EQ(p.texts("qrlValor_ICMS"), (QStringList{QStringLiteral("100,00"), QStringLiteral("30,00"), QStringLiteral("0,00")}));
    // Only document 7001 opens lines below its first: the exempt 20,00 for code 2 and, in the next
    // check, 0,00 for code 3, which is printed although it is zero.
    EXPECT_EQ(p.texts("qrlValor_ICMS_Filha1"), QStringList{QStringLiteral("20,00")});
    EXPECT_EQ(p.texts("qrlValor_ICMS_Filha2"), QStringList{QStringLiteral("0,00")});
    // The inserted rows give no IPI amounts, so there is one IPI code cell per row and no line
    // below it.
    EXPECT_EQ(p.texts("qrlCodigo_Operacao_IPI").size(), 3);
    EXPECT_TRUE(p.texts("qrlValor_IPI_Filha1").isEmpty());
    // Third party 3502 has the 11 digits of a CPF and is printed with its mask. 3002 has seven
    // digits, the length of neither a CPF nor a CNPJ, and its two rows stay blank.
    EXPECT_EQ(p.texts("qrlCodigo_Emitente_Atual"), (QStringList{QStringLiteral("123.456.789-09"), QString(), QString()}));
    EXPECT_EQ(p.text("qrlSomatoria_ICMS_Base"), QStringLiteral("100,00"));
    EXPECT_EQ(p.text("qrlSomatoria_ICMS_Isento"), QStringLiteral("20,00"));
    EXPECT_EQ(p.text("qrlSomatoria_ICMS_Outros"), QStringLiteral("30,00"));
    // 120,00 + 30,00 + 0 from the three document totals. It equals base, exempt and other added
    // together: 100 + 20 + 30.
    EXPECT_EQ(p.text("qreSomatoria_Valor_Contabil"), QStringLiteral("150,00"));
    EXPECT_TRUE(p.find(QStringLiteral("qrsRodape")).empty()); // the only page is the last
}

TEST_F(Registro, Pages_CountFromTheStartingPage_AndOnlyTheLastHasNoFooter)
{
    QString linhas;
    // The ids run from 100 to 159, clear of 11 to 13, which the fixture already uses in the same
    // month. The one number serves as row id, document number and NF number, because arg replaces
    // each occurrence of %2.
    for (int i = 0; i < 60; ++i)
        linhas += QStringLiteral("%1(%2, 1, 3502, %2, 'E', '1', %2, 1, '2026-12-10', '2026-12-10', '1.102', 4, 0, 55, 35, 10.00, 1)")
                      .arg(i ? QStringLiteral(", ") : QString())
                      .arg(100 + i);
    session.server.exec(QStringLiteral("INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Numero_Documento, Tipo_de_Documento,"
                                       " NF_Serie, NF_Numero, ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida,"
                                       " Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF, ID_Status_Mercadoria) VALUES ")
                        + linhas);
    auto w = abrir(QStringLiteral("Entrada"), QDate(2026, 12, 1), QDate(2026, 12, 31), QStringLiteral("7"));
    const vx::report::PageModel paginas = imprimir(*w);
    // An assertion that ends the test, because page 1 is read directly after the loop and has to
    // exist.
    ASSERT_GE(paginas.pageCount(), 2);
    for (int i = 0; i < paginas.pageCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paginas.page(i).text("qrlFolha"), Texto_Folha_Livro_Fiscal(7 + i));
        // Comparing the two truths checks both directions: a footer missing from an earlier page
        // fails, and so does one present on the last.
        EXPECT_EQ(paginas.page(i).find(QStringLiteral("qrsRodape")).empty(), i == paginas.pageCount() - 1);
    }
    // The loop takes its expected text from a helper; this literal pins the format itself, with 7
    // + 1 padded to five digits.
    EXPECT_EQ(paginas.page(1).text("qrlFolha"), QStringLiteral("FOLHA        :00008"));
}

// Runs on the demo data instead of the fixture, so it checks that documents are listed and the
// header is right, without fixing which numbers appear.
TEST(Registro_Demo, TheNovemberBookPrintsBothRegisters)
{
    ClientSession session;
    session.loadDemo();
    Messages messages;
    for (const QString &tipo : {QStringLiteral("Entrada"), QStringLiteral("Saída")}) {
        SCOPED_TRACE(tipo.toStdString());
        TfrmLF_Registro_Entrada_Saida w(&session.main());
        showWindow(&w);
        escolher(w.cbTipo_de_Documento, tipo);
        w.edtData_para_Impressao_Inicial->setDate(QDate(2026, 11, 1));
        w.edtData_para_Impressao_Final->setDate(QDate(2026, 11, 30));
        // Typed with its five digits already, because the exit handler is not called here.
        w.edtPagina_Inicial_para_Impressao->setText(QStringLiteral("00001"));
        const vx::report::PageModel paginas = Paginas_da_Previa(w.btnImprimir);
        ASSERT_GE(paginas.pageCount(), 1);
        EXPECT_FALSE(paginas.page(0).texts("qrdbNF_Numero").isEmpty());
        EXPECT_EQ(paginas.page(0).text("qrlCNPJ"), QStringLiteral("C.N.P.J                                  : 12.345.678/0001-95"));
        EXPECT_EQ(paginas.page(0).text("qrlFolha"), QStringLiteral("FOLHA        :00001"));
    }
}

// The two dates stand on either side of the boundary: the last month of 2006 does not convert, the
// first day of 2007 does.
TEST(Registro_Livro, TheStartYearDecidesTheConversion)
{
    EXPECT_FALSE(Converter_NFs_Inativas(QDate(2006, 12, 1)));
    EXPECT_TRUE(Converter_NFs_Inativas(QDate(2007, 1, 1)));
}

// Builds the tax amounts in the order base, value, exempt, other, alternative base, alternative
// value. The last two default to zero, which stands for no alternative. The amounts come as text
// so that 16.20 becomes an exact decimal and not a rounded binary fraction.
Valores_Imposto_Livro icms(const char *base, const char *valor, const char *isento, const char *outros, const char *ab = "0",
                           const char *av = "0")
{
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    return {d(base), d(valor), d(isento), d(outros), d(ab), d(av)};
}

// The fields up to total are the input, total being the document's full value; the last four are
// the expected sums. The tables fill it by position, so a new field must keep this order or every
// row has to change.
struct CasoTotal {
    const char *nome;
    bool estendido, converter;
    int status;
    Valores_Imposto_Livro row;
    const char *total, *base, *valor, *isento, *outros;
};

// Totals one tax of the row in a fresh report of the kind and compares the four totals.
template <class Relatorio>
void totalizar(const CasoTotal &c)
{
    SCOPED_TRACE(c.nome);
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    Relatorio r;
    r.Modo_Estendido = c.estendido;
    r.Converter_NFs_Inativas_para_901 = c.converter;
    // Fresh totals for each case, so after one call they hold just what this row contributed.
    Totais_Imposto_Livro t;
    r.Totalizar(t, c.row, c.status, d(c.total));
    EXPECT_EQ(t.Base, d(c.base));
    EXPECT_EQ(t.Valor, d(c.valor));
    EXPECT_EQ(t.Isento, d(c.isento));
    EXPECT_EQ(t.Outros, d(c.outros));
    // A row is outside the totals only when all three conditions meet: extended mode, status 2 and
    // no conversion. With conversion on, the same row stays in and is counted as other.
    EXPECT_EQ(r.Fora_dos_Totais(c.status), c.estendido && c.status == 2 && !c.converter);
}

// In the first case the expected 900 equals the total of 1000 less the 100 the row already has as
// other. The two plain inactive cases differ by code: an exempt 40 is dropped, while a base of 100
// with its 18 of tax is still added.
TEST(Registro_Livro, EntryTotals_FollowTheModeTheStatusAndTheConversion)
{
    const CasoTotal casos[] = {
        {"extended inactive converting code 1", true, true, 2, icms("1000", "180", "0", "100"), "1000", "0", "0", "0", "900"},
        {"extended inactive not converting", true, false, 2, icms("1000", "180", "0", "100"), "1000", "0", "0", "0", "0"},
        {"plain inactive code 2 before 2007", false, false, 2, icms("0", "0", "40", "0"), "40", "0", "0", "0", "0"},
        {"plain inactive code 1 before 2007", false, false, 2, icms("100", "18", "0", "0"), "100", "100", "18", "0", "0"},
        {"extended active alternative amounts", true, true, 1, icms("100", "18", "0", "0", "90", "16.20"), "100", "90", "16.20", "0", "0"},
        {"plain ignores alternative amounts", false, true, 1, icms("100", "18", "0", "0", "90", "16.20"), "100", "100", "18", "0", "0"},
        {"several codes", false, true, 1, icms("100", "18", "20", "5"), "125", "100", "18", "20", "5"},
    };
    for (const CasoTotal &c : casos)
        totalizar<TrptLF_Registro_Entrada_Saida>(c);
}

// Exits differ from entries on the same kind of row: a converted inactive exit puts the full 1000
// in other without taking off its 50, and a plain inactive one keeps its exempt 10. A base of 500
// with no tax value adds nothing.
TEST(Registro_Livro, ExitTotals_OnlyPositiveAmounts_AndAConvertedInactiveCountsWholeAsOther)
{
    const CasoTotal casos[] = {
        {"no tax keeps the base out", false, true, 1, icms("500", "0", "0", "0"), "500", "0", "0", "0", "0"},
        {"extended inactive converting", true, true, 2, icms("1000", "180", "0", "50"), "1000", "0", "0", "0", "1000"},
        {"extended inactive not converting", true, false, 2, icms("1000", "180", "10", "50"), "1000", "0", "0", "0", "0"},
        {"plain inactive adds everything", false, false, 2, icms("1000", "180", "10", "50"), "1000", "1000", "180", "10", "50"},
        {"extended alternative amounts", true, true, 1, icms("1000", "180", "0", "0", "900", "162"), "1000", "900", "162", "0", "0"},
    };
    for (const CasoTotal &c : casos)
        totalizar<TrptLF_Registro_Saida>(c);
}

} // namespace
