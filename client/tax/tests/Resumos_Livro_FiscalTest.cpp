// The book summaries (by nature of operation, by state, by rate, by state and CFOP) and the list
// of issuers and recipients: their selects alone on both databases, and the printed pages.

#include "client/tax/Resumos_Livro_Fiscal.h"
#include "client/tax/UfrmLF_Emitentes_Destinatarios.h"
#include "client/tax/UfrmLF_Resumo_por_Estado.h"
#include "client/tax/UfrmLF_Resumo_por_Natureza_de_Operacao.h"
#include "client/tax/UrptLF_Resumo_por_Natureza_de_Operacao.h"
#include "client/tax/tests/Linhas_Select.h"
#include "client/tax/tests/Livros_FiscaisTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace Testes_Resumos {

// December of the year (%1): entries 1.101, 2.101 and 3.101 of one supplier; exits 5.101 (IPI-free,
// with PIS), 6.101 to MG (IPI, alternative ICMS), an export without state nor rate, a 9.999, an
// inactive 5.151 and a duplicated 5.101 at a rate of its own. Two customers share a name; one
// is a person, one has no state in its register.
const QString kResumos = QStringLiteral(R"(
UPDATE PG_Empresa SET CNPJ_Empresa = '12345678000195', Inscricao_Estadual_Empresa = '110042490114' WHERE ID_Empresa = 1;
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2006, 'S'), (2016, 'S');
UPDATE PG_Terceiro SET CNPJ_CPF = '11222333000181' WHERE ID_Terceiro = 3002;
UPDATE PG_Terceiro SET CNPJ_CPF = '33444555000172' WHERE ID_Terceiro = 3502;
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado, CNPJ_CPF, Inscricao_Estadual) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', 55, 35, '12345678000195', NULL),
  (3003, 1, 'Metalúrgica Alfa Ltda', 'Alfa Minas', 55, 31, '22333444000190', '0620001234'),
  (3004, 1, 'Ana Souza', 'Ana', 55, 35, '12345678909', NULL),
  (3005, 1, 'Beta Sem Estado Ltda', 'Beta', 55, NULL, '44555666000103', NULL);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP, Descricao_Entrada_Saida) VALUES
  (1, 901, 'S', '901', 'Remessa para industrialização'), (1, 902, 'E', '901', 'Retorno de industrialização'),
  (1, 151, 'S', '151', 'Transferência de produção');
)");

// The book rows of December of a year (%1); # prefixes the keys.
const QString kLivroResumos = QStringLiteral(R"(
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Pais_LF, Codigo_Estado_LF,
  Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, ICMS_Outros, IPI_Base, IPI_Valor, PIS_Base, PIS_Valor,
  Alternativo_ICMS_Base, Alternativo_ICMS_Valor, ID_Status_Mercadoria) VALUES
  (#21, 1, 3502, #21, 'E', '1', 21, 1, '%1-12-01', '%1-12-02', '1.101', 4, 18, 55, 35, 100.00, 100.00, 18.00, 0, 0, 0, 0, 0, 0, NULL, NULL, 1),
  (#22, 1, 3502, #22, 'E', '1', 22, 1, '%1-12-03', '%1-12-03', '2.101', 4, 12, 55, 31, 200.00, 200.00, 24.00, 0, 0, 0, 0, 0, 0, NULL, NULL, 1),
  (#23, 1, 3502, #23, 'E', '1', 23, 1, '%1-12-04', '%1-12-04', '3.101', 4, 0, 55, 35, 300.00, 0, 0, 0, 300.00, 0, 0, 0, 0, NULL, NULL, 1),
  (#31, 1, 3002, #31, 'S', '1', 31, 1, '%1-12-05', '%1-12-05', '5.101', 1, 18, 55, 35, 1000.00, 1000.00, 180.00, 0, 0, 0, 0, 1000.00, 16.50, NULL, NULL, 1),
  (#32, 1, 3003, #32, 'S', '1', 32, 1, '%1-12-06', '%1-12-06', '6.101', 1, 12, 55, 31, 2000.00, 2000.00, 240.00, 0, 0, 2000.00, 100.00, 0, 0, 1500.00, 180.00, 1),
  (#33, 1, 3004, #33, 'S', '1', 33, 1, '%1-12-07', '%1-12-07', '7.101', 1, NULL, 55, NULL, 700.00, 0, 0, 700.00, 0, 0, 0, 0, 0, NULL, NULL, 1),
  (#34, 1, 3005, #34, 'S', '1', 34, 1, '%1-12-08', '%1-12-08', '9.999', 1, 0, 55, 35, 50.00, 0, 0, 0, 50.00, 0, 0, 0, 0, NULL, NULL, 1),
  (#35, 1, 3002, #35, 'S', '1', 35, 1, '%1-12-09', '%1-12-09', '5.151', 151, 18, 55, 35, 1000.00, 1000.00, 180.00, 0, 0, 0, 0, 0, 0, NULL, NULL, 2),
  (#36, 1, 3002, #36, 'S', '1', 36, 1, '%1-12-10', '%1-12-10', '5.101', 1, 7, 55, 35, 500.00, 500.00, 35.00, 0, 0, 0, 0, 0, 0, NULL, NULL, 4);
)");

// Menu items the user must hold to open the windows; the class names are the same texts behind
// "TfrmLF_".
const QStringList kJanelas = {QStringLiteral("Resumo_por_Natureza_de_Operacao"), QStringLiteral("Resumo_por_Estado"),
                              QStringLiteral("Resumo_por_Aliquota"), QStringLiteral("Resumo_por_Estado_e_CFOP"),
                              QStringLiteral("Emitentes_Destinatarios")};

// The rows of December 2016 and, under other keys, the same ones in December 2006.
QString Fixture_Resumos()
{
    // The second copy gets a "1" in front of its keys, so row 21 of 2016 is row 121 in 2006 and
    // the two sets can live in the same table. Amounts and days are equal, which lets a test
    // compare the years directly.
    return kResumos + QString(kLivroResumos).arg(2016).replace(QLatin1Char('#'), QString())
           + QString(kLivroResumos).arg(2006).replace(QLatin1Char('#'), QStringLiteral("1"));
}

// The day defaults to the first, so a period is written as dezembro(2016) to dezembro(2016, 31).
QDate dezembro(int ano, int dia = 1) { return QDate(ano, 12, dia); }

// Gives the tests the shared tax book plus the December rows, with helpers that open a window,
// fill in its parameters and return the previewed page. The book's own four rows are dated
// November 2026 and stay out of the December periods.
class Resumos : public Livros_FiscaisTeste {
protected:
    explicit Resumos(bool estendido = false) : Livros_FiscaisTeste(estendido)
    {
        // This has to run after the base constructor, because its updates change third parties and
        // a company that the base fixture inserts.
        session.server.exec(Fixture_Resumos());
        session.server.grant(kJanelas, estendido ? QList<int>{100} : QList<int>{});
    }

    // Opens a window by its registered class name and fills in what it has. W can be the window's
    // own class or a common base such as Janela_Livro_Fiscal, as long as it declares the fields
    // used here.
    template <class W>
    std::unique_ptr<W> abrir(const QString &classe, const QString &lista, QDate inicial, QDate final_, const QString &pagina = QStringLiteral("1"))
    {
        auto w = vx::WindowRegistry::instance().create<W>(classe, &session.main());
        showWindow(w.get());
        // The summary by state and CFOP has neither a list nor a first page field, so both
        // pointers are tested before use.
        if (w->cbLista)
            escolher(w->cbLista, lista);
        w->edtData_para_Impressao_Inicial->setDate(inicial);
        w->edtData_para_Impressao_Final->setDate(final_);
        if (w->edtPagina_Inicial_para_Impressao) {
            w->edtPagina_Inicial_para_Impressao->setText(pagina);
            // Setting the text from code does not leave the field, so the exit handler is called
            // by hand; it pads the number, turning "2" into "00002".
            w->edtPagina_Inicial_para_ImpressaoExit();
        }
        return w;
    }

    vx::report::Page natureza(const QString &tipo, int ano)
    {
        auto w = abrir<TfrmLF_Resumo_por_Natureza_de_Operacao>(QStringLiteral("TfrmLF_Resumo_por_Natureza_de_Operacao"), tipo, dezembro(ano),
                                                               dezembro(ano, 31));
        const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
        // This is a non-fatal check because Google Test's fatal ones cannot be used in a function
        // that returns a value.
        EXPECT_EQ(paginas.pageCount(), 1);
        return paginas.page(0);
    }

    vx::report::Page resumo(const QString &classe, const QString &tipo, int ano)
    {
        // The first page is 3, so a test can see in the printed sheet number that the parameter
        // reached the report.
        auto w = abrir<Janela_Resumo_Livro_Fiscal>(classe, tipo, dezembro(ano), dezembro(ano, 31), QStringLiteral("3"));
        const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
        EXPECT_EQ(paginas.pageCount(), 1);
        return paginas.page(0);
    }
};

// The same book with behaviour 100 granted. As the rows are identical, a figure that differs from
// the plain tests comes from the mode alone.
class ResumosEstendidos : public Resumos {
protected:
    ResumosEstendidos() : Resumos(true) {}
};

// ---- Summary by nature of operation ----

// The cells of one detail line: CFOP, accounting value, base, tax, exempt, other.
QStringList linha_natureza(const vx::report::Page &p, int i)
{
    // Takes the i-th printed text of each column. An index past the last line gives empty texts,
    // which then fail the comparison.
    QStringList celulas;
    for (const char *item : {"qrdbCFOP_NF", "qrdbValor_Total_NF_por_CFOP", "qrlBase_de_Calculo", "qrlImposto_Creditado", "qrlIsento_por_CFOP", "QRLabel9"})
        celulas << p.texts(QString::fromLatin1(item)).value(i);
    return celulas;
}

// In plain mode a row counts once, whatever its status: 5.101 is 1000,00 plus the duplicated
// 500,00, and the inactive 5.151 enters with its 1.000,00. That makes 2.500,00 within the state
// for the exits. The exit total is 2.500,00 + 2.000,00 + 700,00 = 5.200,00, and its tax is 180 +
// 35 + 180 + 240 = 635,00.
TEST_F(Resumos, Nature_EntriesThenExits_EachWithSubtotalsByTheFirstDigit)
{
    const vx::report::Page p = natureza(QStringLiteral("Apuração de ICMS"), 2016);
    EXPECT_EQ(p.texts("qrlTitulo_Grupo"), Textos({"ENTRADAS", "SAÍDAS"}));
    EXPECT_EQ(p.texts("qrlSubTotais"), Textos({"SUBTOTAIS ENTRADAS", "SUBTOTAIS SAÍDAS"}));
    EXPECT_EQ(p.texts("qrlOperacoes_com_Credito_ou_Debito_Imposto"), Textos({"OPERAÇÕES C/ CRÉDITO DO IMPOSTO", "OPERAÇÕES C/ DÉBITO DO IMPOSTO"}));
    EXPECT_EQ(p.texts("qrlOperacoes_sem_Credito_ou_Debito_Imposto"), Textos({"OPERAÇÕES S/ CRÉDITO DO IMPOSTO", "OPERAÇÕES S/ DÉBITO DO IMPOSTO"}));
    EXPECT_EQ(p.texts("qrlImposto_Creditado_ou_Debitado"), Textos({"IMPOSTO CREDITADO", "IMPOSTO DEBITADO"}));
    EXPECT_EQ(p.texts("qrdbCFOP_NF"), Textos({"1.101", "2.101", "3.101", "5.101", "5.151", "6.101", "7.101", "9.999"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_por_CFOP"),
              Textos({"100,00", "200,00", "300,00", "1.500,00", "1.000,00", "2.000,00", "700,00", "50,00"}));
    EXPECT_EQ(p.texts("qrlBase_de_Calculo"), Textos({"100,00", "200,00", "0,00", "1.500,00", "1.000,00", "2.000,00", "0,00", "0,00"}));
    // The zone labels are the same in both groups: exits also print 1.00, 2.00 and 3.00, although
    // their CFOPs start with 5, 6 and 7.
    EXPECT_EQ(p.texts("qrlRotulo_Dentro_Estado"), Textos({"1.00 DO ESTADO", "1.00 DO ESTADO"}));
    EXPECT_EQ(p.texts("qrlRotulo_Fora_Estado"), Textos({"2.00 DE OUTROS ESTADOS", "2.00 DE OUTROS ESTADOS"}));
    EXPECT_EQ(p.texts("qrlRotulo_Exterior"), Textos({"3.00 DO EXTERIOR", "3.00 DO EXTERIOR"}));
    EXPECT_EQ(p.texts("qrlValor_Contabil_Dentro_Estado"), Textos({"100,00", "2.500,00"}));
    EXPECT_EQ(p.texts("qrlValor_Contabil_Fora_Estado"), Textos({"200,00", "2.000,00"}));
    EXPECT_EQ(p.texts("qrlValor_Contabil_Exterior"), Textos({"300,00", "700,00"}));
    // The 9.999 line enters no subtotal.
    EXPECT_EQ(p.texts("qrlValor_Contabil_Total"), Textos({"600,00", "5.200,00"}));
    EXPECT_EQ(p.texts("qrlImposto_Creditado_Total"), Textos({"42,00", "635,00"}));
    EXPECT_EQ(p.texts("qrlIsentas_Nao_Tributadas_Exterior"), Textos({"0,00", "700,00"}));
    // The exits show 0,00 here because the 50,00 in this column belongs to the 9.999 line.
    EXPECT_EQ(p.texts("qrlOutros_Total"), Textos({"300,00", "0,00"}));
    EXPECT_EQ(p.text("qrdbDescricao_Entrada_Saida"), QStringLiteral("Compra para industrialização"));
}

TEST_F(Resumos, Nature_TheRegisterTypeGivesTitleHeadingModelAndColumns)
{
    const struct {
        const char *tipo, *titulo, *cabecalho, *modelo, *base_5101;
    } casos[] = {
        {"Apuração de ICMS", "REGISTRO DE APURAÇÃO DO ICMS", "ICMS - VALORES FISCAIS", "MODELO P8/B", "1.500,00"},
        {"Apuração de IPI", "REGISTRO DE APURAÇÃO DO IPI", "IPI - VALORES FISCAIS", "MODELO P8/A", "0,00"},
        {"Apuração de PIS", "REGISTRO DE APURAÇÃO DE PIS", "PIS - VALORES FISCAIS", "", "1.000,00"},
        {"Apuração de COFINS", "REGISTRO DE APURAÇÃO DE COFINS", "COFINS - VALORES FISCAIS", "", "0,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        const vx::report::Page p = natureza(QString::fromUtf8(c.tipo), 2016);
        EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(p.texts("qrlICMS_IPI_Valores_Fiscais").value(0), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(p.text("qrlModelo"), QString::fromUtf8(c.modelo));
        EXPECT_EQ(p.texts("qrlBase_de_Calculo").value(3), QString::fromUtf8(c.base_5101));
    }
    // Index 5 is the 6.101 line, the one whose row carries IPI.
    EXPECT_EQ(natureza(QStringLiteral("Apuração de IPI"), 2016).texts("qrlImposto_Creditado").value(5), QStringLiteral("100,00"));
    EXPECT_EQ(natureza(QStringLiteral("Apuração de PIS"), 2016).texts("qrlImposto_Creditado").value(3), QStringLiteral("16,50"));
}

// For 2016 the inactive 5.151 exit moves to 5.901, and its whole 1.000,00 goes into the last
// column with no base or tax. The 5.101 line becomes 1000 + 2 × 500 = 2.000,00. For 6.101 the
// alternative 1.500,00 and 180,00 replace the stored 2.000,00 and 240,00.
TEST_F(ResumosEstendidos, Nature_FromTheConversion_AnInactiveExitPrintsUnder901AsOther)
{
    const vx::report::Page p = natureza(QStringLiteral("Apuração de ICMS"), 2016);
    EXPECT_EQ(p.texts("qrdbCFOP_NF"), Textos({"1.101", "2.101", "3.101", "5.101", "5.901", "6.101", "7.101", "9.999"}));
    // The code 901 is registered for exits and for entries with different descriptions, so this
    // also shows that the row's type takes part in the lookup.
    EXPECT_EQ(p.texts("qrdbDescricao_Entrada_Saida").value(4), QStringLiteral("Remessa para industrialização"));
    // 5.101: the duplicated 500,00 a second time; 6.101 with its alternative ICMS.
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_por_CFOP"),
              Textos({"100,00", "200,00", "300,00", "2.000,00", "1.000,00", "2.000,00", "700,00", "50,00"}));
    EXPECT_EQ(linha_natureza(p, 4), Textos({"5.901", "1.000,00", "0,00", "0,00", "0,00", "1.000,00"}));
    EXPECT_EQ(linha_natureza(p, 5), Textos({"6.101", "2.000,00", "1.500,00", "180,00", "0,00", "0,00"}));
    EXPECT_EQ(p.texts("qrlOutros_Dentro_Estado"), Textos({"0,00", "1.000,00"}));
}

// For 2006 the same inactive row keeps its own CFOP and still gets a line, but its amounts are
// zero. The exits within the state are therefore 1000 + 2 × 500 = 2.000,00, without the 1.000,00
// of 5.151.
TEST_F(ResumosEstendidos, Nature_BeforeTheConversion_AnInactiveExitAddsNothing_ItsLinePrintsZeros)
{
    const vx::report::Page p = natureza(QStringLiteral("Apuração de ICMS"), 2006);
    EXPECT_EQ(linha_natureza(p, 4), Textos({"5.151", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(p.texts("qrlValor_Contabil_Dentro_Estado"), Textos({"100,00", "2.000,00"}));
}

// For types 4 and 5 the mode makes no difference to the SQL, which is compared as text. Type 1 is
// the counterexample: its extended select joins parts with UNION. The printed page confirms it in
// an extended session, where 5.151 keeps its CFOP and 5.101 counts the duplicate once, giving
// 1.500,00.
TEST_F(ResumosEstendidos, Nature_PisAndCofinsAlwaysUseThePlainSelect)
{
    for (int tipo : {4, 5})
        EXPECT_EQ(Sentenca_Resumo_por_Natureza_de_Operacao(tipo, Modo_Resumo::Estendido_Convertendo, dezembro(2016), dezembro(2016, 31)),
                  Sentenca_Resumo_por_Natureza_de_Operacao(tipo, Modo_Resumo::Simples, dezembro(2016), dezembro(2016, 31)));
    EXPECT_FALSE(Sentenca_Resumo_por_Natureza_de_Operacao(4, Modo_Resumo::Estendido, dezembro(2016), dezembro(2016, 31)).contains(QStringLiteral("UNION")));
    EXPECT_TRUE(Sentenca_Resumo_por_Natureza_de_Operacao(1, Modo_Resumo::Estendido, dezembro(2016), dezembro(2016, 31)).contains(QStringLiteral(") UNION (")));
    const vx::report::Page p = natureza(QStringLiteral("Apuração de PIS"), 2016);
    EXPECT_EQ(p.texts("qrdbCFOP_NF").value(4), QStringLiteral("5.151"));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_por_CFOP").value(3), QStringLiteral("1.500,00"));
}

TEST(Resumo_Natureza, TheFirstDigitChoosesTheSubtotal)
{
    // Zone 0 is within the state, 1 other states, 2 abroad. Any other first digit, or an empty
    // CFOP, gives -1 and is left out of the subtotals.
    const struct {
        const char *cfop;
        int zona;
    } casos[] = {{"1.101", 0}, {"5.101", 0}, {"2.101", 1}, {"6.101", 1}, {"3.101", 2}, {"7.101", 2}, {"9.999", -1}, {"", -1}, {"4.101", -1}};
    for (const auto &c : casos)
        EXPECT_EQ(Zona_CFOP(QString::fromLatin1(c.cfop)), c.zona) << c.cfop;
    TrptLF_Resumo_por_Natureza_de_Operacao r;
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    // The five amounts are in the order of the printed columns: accounting value, base, tax,
    // exempt, other. Entries and exits with the same zone add up in the same totals, 0.10 + 0.20
    // here, so it is the reset that keeps one group's sums out of the next. The 9.999 call must
    // leave even the overall total untouched.
    r.Totalizar(QStringLiteral("5.101"), {d("0.10"), d("0.10"), d("0.01"), d("0"), d("0")});
    r.Totalizar(QStringLiteral("1.101"), {d("0.20"), d("0.20"), d("0.02"), d("0"), d("0")});
    r.Totalizar(QStringLiteral("9.999"), {d("5"), d("5"), d("5"), d("5"), d("5")});
    EXPECT_EQ(r.Dentro_Estado.Valor_Contabil, d("0.3")); // exact, not 0.30000000000000004
    EXPECT_EQ(r.Total.Imposto_Creditado, d("0.03"));
    EXPECT_EQ(r.Total.Outros, d("0"));
    r.Inicializar_Totalizadores();
    EXPECT_EQ(r.Total.Valor_Contabil, d("0"));
}

// ---- The selects of the summaries on both databases ----

TEST_F(Resumos, TheSelects_GiveTheSameExactSumsOnBothDatabases)
{
    const QDate i = dezembro(2016), f = dezembro(2016, 31);
    // Plain, SP is 1000 + 50 + 1000 + 500 = 2550. Converting, the duplicate counts twice and gives
    // 3050, of which 50 + 1000 = 1050 is in the other column. Before the conversion the inactive
    // row is missing, which gives 2050. The 700 export has no state, so it appears by rate and by
    // nature but in no summary by state. An empty document type asks for entries and exits
    // together.
    const struct {
        const char *nome;
        QString sql;
        QStringList colunas, esperado;
    } casos[] = {
        {"by state, plain", Sentenca_Resumo(Tipo_Resumo::Estado, Modo_Resumo::Simples, i, f, QStringLiteral("S")),
         Textos({"Sigla_Estado", "Valor_Total_NF_no_Estado", "ICMS_Base_no_Estado"}), Textos({"MG|2000|2000", "SP|2550|2500"})},
        // Converting: the inactive counts whole, the duplicate twice, the alternative base.
        {"by state, converting", Sentenca_Resumo(Tipo_Resumo::Estado, Modo_Resumo::Estendido_Convertendo, i, f, QStringLiteral("S")),
         Textos({"Sigla_Estado", "Valor_Total_NF_no_Estado", "ICMS_Base_no_Estado", "ICMS_Outros_no_Estado", "IPI_Outros_no_Estado"}),
         Textos({"MG|2000|1500|0|0", "SP|3050|2000|1050|1000"})},
        {"by state, before the conversion", Sentenca_Resumo(Tipo_Resumo::Estado, Modo_Resumo::Estendido, dezembro(2006), dezembro(2006, 31), QStringLiteral("S")),
         Textos({"Sigla_Estado", "Valor_Total_NF_no_Estado"}), Textos({"MG|2000", "SP|2050"})},
        {"by rate, plain", Sentenca_Resumo(Tipo_Resumo::Aliquota, Modo_Resumo::Simples, i, f, QStringLiteral("S")),
         Textos({"Aliquota_ICMS", "Valor_Total_NF_por_Aliquota"}), Textos({"0|750", "7|500", "12|2000", "18|2000"})},
        // The duplicate alone at its rate counts once; the inactive goes to rate zero.
        {"by rate, converting", Sentenca_Resumo(Tipo_Resumo::Aliquota, Modo_Resumo::Estendido_Convertendo, i, f, QStringLiteral("S")),
         Textos({"Aliquota_ICMS", "Valor_Total_NF_por_Aliquota", "Base_ICMS_por_Aliquota"}),
         Textos({"0|1750|0", "7|500|500", "12|2000|1500", "18|1000|1000"})},
        {"by state and CFOP, converting", Sentenca_Resumo(Tipo_Resumo::Estado_e_CFOP, Modo_Resumo::Estendido_Convertendo, i, f, QString()),
         Textos({"Sigla_Estado", "CFOP_NF", "Valor_Total_NF_no_Estado"}),
         Textos({"MG|2.101|200", "MG|6.101|2000", "SP|1.101|100", "SP|3.101|300", "SP|5.101|2000", "SP|5.901|1000", "SP|9.999|50"})},
        {"nature, converting", Sentenca_Resumo_por_Natureza_de_Operacao(1, Modo_Resumo::Estendido_Convertendo, i, f),
         Textos({"Tipo_de_Documento", "CFOP_NF", "Valor_Total_NF_por_CFOP", "ICMS_Outros_por_CFOP"}),
         Textos({"E|1.101|100|0", "E|2.101|200|0", "E|3.101|300|300", "S|5.101|2000|0", "S|5.901|1000|1000", "S|6.101|2000|0", "S|7.101|700|0",
            "S|9.999|50|50"})},
        {"nature, plain", Sentenca_Resumo_por_Natureza_de_Operacao(4, Modo_Resumo::Simples, i, f),
         Textos({"CFOP_NF", "Base_PIS_por_CFOP", "PIS_Valor_por_CFOP"}),
         Textos({"1.101|0|0", "2.101|0|0", "3.101|0|0", "5.101|1000|16.5", "5.151|0|0", "6.101|0|0", "7.101|0|0", "9.999|0|0"})},
    };
    // The selects need the base rows as well, for the company, the states and the operations, so
    // both fixtures are loaded into each database.
    const QString fixture = kLivrosFiscaisFixture + Fixture_Resumos();
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(fixture);
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(Linhas_do_Select(core, c.sql, c.colunas), c.esperado);
        }
        // With another row at its rate, the duplicate counts twice.
        core.database().execute(QStringLiteral("UPDATE LF_Mercadoria SET Aliquota_ICMS = 7 WHERE ID_LF_Mercadoria = 31"));
        EXPECT_EQ(Linhas_do_Select(core, Sentenca_Resumo(Tipo_Resumo::Aliquota, Modo_Resumo::Estendido_Convertendo, i, f, QStringLiteral("S")),
                         Textos({"Aliquota_ICMS", "Valor_Total_NF_por_Aliquota"})),
                  Textos({"0|1750", "7|2000", "12|2000"}));
    });
}

// ---- Summaries by state, by rate, by state and CFOP ----

TEST_F(ResumosEstendidos, ByState_TheDuplicateCountsTwice_ARowWithoutStateIsLeftOut)
{
    // The total is 2.000,00 + 3.050,00 = 5.050,00, without the 700,00 export that has no state.
    // The base total of 3.500,00 uses the alternative 1.500,00 for MG.
    const vx::report::Page p = resumo(QStringLiteral("TfrmLF_Resumo_por_Estado"), QStringLiteral("Saída"), 2016);
    EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QStringLiteral("REGISTRO DE SAÍDAS"));
    EXPECT_EQ(p.text("qrlFolha"), QStringLiteral("FOLHA        :00003"));
    EXPECT_EQ(p.texts("qrdbSigla_Estado"), Textos({"MG", "SP"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_no_Estado"), Textos({"2.000,00", "3.050,00"}));
    EXPECT_EQ(p.texts("qrdbIPI_Base_no_Estado"), Textos({"2.000,00", "0,00"}));
    EXPECT_EQ(p.text("qrlTotal"), QStringLiteral("TOTAL:"));
    EXPECT_EQ(p.text("qrlSoma_Valor_Total_NF_no_Estado"), QStringLiteral("5.050,00"));
    EXPECT_EQ(p.text("qrlSoma_ICMS_Base_no_Estado"), QStringLiteral("3.500,00"));
    EXPECT_TRUE(p.find(QStringLiteral("qrsRodape")).empty()); // the only page is the last
}

TEST_F(Resumos, ByRate_ARowWithoutStateEnters_ARowWithoutRateSumsUnderZero)
{
    // The export has neither state nor rate, so its 700,00 joins the 50,00 at rate zero and makes
    // the 750,00 of the first line. The total is thus 5.250,00, where a summary by state would
    // leave the export out.
    const vx::report::Page p = resumo(QStringLiteral("TfrmLF_Resumo_por_Aliquota"), QStringLiteral("Saída"), 2016);
    EXPECT_EQ(p.texts("qrdbAliquota_ICMS").size(), 4);
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_por_Aliquota"), Textos({"750,00", "500,00", "2.000,00", "2.000,00"}));
    EXPECT_EQ(p.texts("qrdbICMS_Isento_por_Aliquota").value(0), QStringLiteral("700,00"));
    EXPECT_EQ(p.text("qrlSoma_Valor_Total_NF_por_Aliquota"), QStringLiteral("5.250,00"));
    EXPECT_TRUE(p.find(QStringLiteral("qrlTotal")).empty());
    EXPECT_FALSE(p.find(QStringLiteral("qrsRodape")).empty()); // its rule on every page
    EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QStringLiteral("REGISTRO DE SAÍDAS"));
}

TEST_F(ResumosEstendidos, ByStateAndCfop_EntriesAndExitsInOneTable_FromPageOne)
{
    // This window offers no document type and no first page: entries and exits share one table,
    // sorted by state and then CFOP, and the sheet number starts at 1 without padding. The total
    // of 5.650,00 covers entries and exits, again without the export that has no state.
    auto w = abrir<Janela_Resumo_Livro_Fiscal>(QStringLiteral("TfrmLF_Resumo_por_Estado_e_CFOP"), {}, dezembro(2016), dezembro(2016, 31));
    EXPECT_EQ(w->edtPagina_Inicial_para_Impressao, nullptr);
    EXPECT_EQ(w->cbTipo_de_Documento, nullptr);
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // Fatal, because the page is read right after it.
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QStringLiteral("RESUMO POR ESTADO E NATUREZA DA OPERAÇÃO"));
    EXPECT_EQ(p.text("qrlFolha"), QStringLiteral("FOLHA        :1"));
    EXPECT_EQ(p.texts("qrdbCFOP_NF"), Textos({"2.101", "6.101", "1.101", "3.101", "5.101", "5.901", "9.999"}));
    EXPECT_EQ(p.texts("qrdbSigla_Estado"), Textos({"MG", "MG", "SP", "SP", "SP", "SP", "SP"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_no_Estado").value(4), QStringLiteral("2.000,00"));
    EXPECT_EQ(p.text("qrlSoma_Valor_Total_NF_no_Estado"), QStringLiteral("5.650,00"));
    EXPECT_EQ(p.text("qrlSoma_IPI_Valor_no_Estado"), QStringLiteral("100,00"));
}

TEST_F(Resumos, ByStateAndCfop_BothDatesBeforeTheYears)
{
    // The first case has a closed year and an empty final date, and the message about empty fields
    // must win. The other two put the closed year 2024 at one end of the period and the open 2026
    // at the other, so both dates have to be looked up.
    const struct {
        QDate inicial, final_;
        const char *mensagem;
    } casos[] = {
        {QDate(2024, 12, 1), QDate(), "Todos os campos devem ser preenchidos!"},
        {QDate(2024, 12, 1), QDate(2026, 12, 31), "Ano da Contabilidade não disponível"},
        {QDate(2026, 12, 1), QDate(2024, 12, 31), "Ano da Contabilidade não disponível"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir<Janela_Resumo_Livro_Fiscal>(QStringLiteral("TfrmLF_Resumo_por_Estado_e_CFOP"), {}, c.inicial, c.final_);
        // The expected message is announced before the click, because the click is what raises it.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        Modals modals;
        click(w->btnImprimir);
        messages.verify();
    }
}

// Covers the four windows that have a first page field; the summary by state and CFOP has none and
// would leave the pointer null here.
TEST_F(Resumos, EachWindow_ChecksItsFields_AndAnEmptyPeriodPrintsNothing)
{
    const struct {
        const char *classe, *lista;
    } janelas[] = {{"TfrmLF_Resumo_por_Natureza_de_Operacao", "Apuração de IPI"},
                   {"TfrmLF_Resumo_por_Estado", "Entrada"},
                   {"TfrmLF_Resumo_por_Aliquota", "Saída"},
                   {"TfrmLF_Emitentes_Destinatarios", "Destinatários"}};
    for (const auto &j : janelas) {
        SCOPED_TRACE(j.classe);
        const QString classe = QString::fromLatin1(j.classe), lista = QString::fromUtf8(j.lista);
        // Everything but the page number is filled in, so the message can come from that field
        // alone.
        auto w = abrir<Janela_Livro_Fiscal>(classe, lista, dezembro(2016), dezembro(2016, 31), QString());
        messages.expect(Information, "Todos os campos devem ser preenchidos!");
        Modals modals;
        click(w->btnImprimir);
        messages.verify();
        // January 2016 lies in an open year but has no book rows, so the run passes the field and
        // year checks and stops at the empty result. The assignment also destroys the first
        // window, after the second has been created.
        w = abrir<Janela_Livro_Fiscal>(classe, lista, QDate(2016, 1, 1), QDate(2016, 1, 31), QStringLiteral("2"));
        EXPECT_EQ(w->edtPagina_Inicial_para_Impressao->text(), QStringLiteral("00002"));
        messages.expect(Information, "Não Existem Informações a Serem Impressas com os Parâmetros Atuais");
        click(w->btnImprimir);
        messages.verify();
    }
}

// ---- Issuers and recipients ----

TEST_F(Resumos, Issuers_OnceEach_ByName_MaskedByLength_AndNoneWithoutState)
{
    // The supplier has three entries in the period and must be listed once. Its 14 digits get the
    // CNPJ mask, while a recipient with 11 digits gets the CPF mask.
    auto w = abrir<TfrmLF_Emitentes_Destinatarios>(QStringLiteral("TfrmLF_Emitentes_Destinatarios"), QStringLiteral("Emitentes"), dezembro(2016),
                                                   dezembro(2016, 31), QStringLiteral("4"));
    vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrlRegistros_Entradas_Saidas"), QStringLiteral("LISTA DE CÓDIGOS DE EMITENTES"));
    EXPECT_EQ(paginas.page(0).text("qrlModelo"), QStringLiteral("MODELO P10"));
    EXPECT_EQ(paginas.page(0).texts("qrdbRazao_Social_do_Terceiro"), Textos({"Aços Zavov Indústria e Comércio Ltda"})); // three documents
    EXPECT_EQ(paginas.page(0).text("QRDBText1"), QStringLiteral("33.444.555/0001-72"));
    EXPECT_EQ(paginas.page(0).text("qrlFolha"), QStringLiteral("FOLHA        :00004"));

    // The same window is used again with the other list, so the second preview must replace the
    // rows and titles of the first.
    escolher(w->cbTipo_de_Listagem, QStringLiteral("Destinatários"));
    paginas = Paginas_da_Previa(w->btnImprimir);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlRegistros_Entradas_Saidas"), QStringLiteral("LISTA DE CÓDIGOS DE DESTINATÁRIOS"));
    // The two customers named Metalúrgica Alfa Ltda are separate third parties and stay on
    // separate lines. Beta Sem Estado Ltda is missing although its book row says SP, because its
    // own register has no state. Ana Souza is the reverse: her book row has none, her register has
    // SP.
    EXPECT_EQ(p.texts("qrdbRazao_Social_do_Terceiro"), Textos({"Ana Souza", "Metalúrgica Alfa Ltda", "Metalúrgica Alfa Ltda"}));
    EXPECT_EQ(p.texts("QRDBText1").value(0), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(p.texts("QRDBText4").value(0), QStringLiteral("123.456.789-09"));
    // The third party's own state, not the book row's.
    EXPECT_EQ(p.texts("qrdbSigla_Estado"), Textos({"SP", "SP", "MG"}));
    EXPECT_EQ(p.texts("qrdbInscricao_Estadual_do_Terceiro").value(2), QStringLiteral("0620001234"));
    EXPECT_TRUE(p.find(QStringLiteral("qrsRodape")).empty());
}

// Runs against the demonstration data instead of the fixtures above. Exact amounts are therefore
// not compared: each window has to give at least one page with its main column filled and the
// company's CNPJ in the heading.
TEST(Resumos_Demo, TheNovemberBookPrintsEverySummary)
{
    ClientSession session;
    session.loadDemo();
    Messages messages;
    const struct {
        const char *classe, *lista, *item;
    } janelas[] = {{"TfrmLF_Resumo_por_Natureza_de_Operacao", "Apuração de ICMS", "qrdbCFOP_NF"},
                   {"TfrmLF_Resumo_por_Estado", "Saída", "qrdbSigla_Estado"},
                   {"TfrmLF_Resumo_por_Aliquota", "Saída", "qrdbAliquota_ICMS"},
                   {"TfrmLF_Resumo_por_Estado_e_CFOP", "", "qrdbCFOP_NF"},
                   {"TfrmLF_Emitentes_Destinatarios", "Destinatários", "qrdbRazao_Social_do_Terceiro"}};
    for (const auto &j : janelas) {
        SCOPED_TRACE(j.classe);
        auto w = vx::WindowRegistry::instance().create<Janela_Livro_Fiscal>(QString::fromLatin1(j.classe), &session.main());
        showWindow(w.get());
        // The list is absent in the summary by state and CFOP, whose entry in the table has an
        // empty choice for that reason.
        if (w->cbLista)
            escolher(w->cbLista, QString::fromUtf8(j.lista));
        w->edtData_para_Impressao_Inicial->setDate(QDate(2026, 11, 1));
        w->edtData_para_Impressao_Final->setDate(QDate(2026, 11, 30));
        // The number is written already padded to five digits, so the exit handler is not called
        // here.
        if (w->edtPagina_Inicial_para_Impressao)
            w->edtPagina_Inicial_para_Impressao->setText(QStringLiteral("00001"));
        const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
        // Fatal, so a window without pages ends the test before page 0 is read; the windows after
        // it are then not tried.
        ASSERT_GE(paginas.pageCount(), 1);
        EXPECT_FALSE(paginas.page(0).texts(QString::fromLatin1(j.item)).isEmpty());
        EXPECT_EQ(paginas.page(0).text("qrlCNPJ"), QStringLiteral("C.N.P.J                                  : 12.345.678/0001-95"));
    }
}

} // namespace Testes_Resumos
