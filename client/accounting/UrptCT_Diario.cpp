/*
 * Builds the general journal: Sentenca_Diario writes the select, Abrir loads its rows into
 * cdsCT_Lancamento, and the bands set up by the constructor print them. Column positions come from
 * one table, kColunasDiario, shared by captions, entries and totals. Two running sums feed the
 * carried amounts as well as the general total. Chave_Agrupamento and resumo_impresso_ pass state
 * from one band to the next and are reset when a run starts. Paginas and Visualizar both call
 * Preparar, which reads the company from the loaded rows, so Abrir has to come first.
 */
#include "client/accounting/UrptCT_Diario.h"

#include "client/accounting/Conta_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace {

const QString kValor_Diario = QStringLiteral("#,###,###,##0.00");

// The columns: heading, left edge and width in mm.
struct ColunaDiario {
    // Serves as a key: captions are named "qrl" plus this, entry items "qrdb" plus this, and
    // Coluna searches by it. A changed name must be changed in those lookups too.
    const char *nome;
    const char *titulo;
    double esquerda;
    double largura;
    bool direita;
};

// Each column starts 1 mm after the previous one ends, as in 8 + 28 = 36 and then 37. The last
// ends at 262 + 15 = 277 mm, the full printable width of a 297 mm page with 10 mm margins.
const ColunaDiario kColunasDiario[] = {
    {"Dia", "Dia", 0, 7, false},
    {"Lote", "Lote", 8, 28, false},
    {"Conta", "Conta", 37, 50, false},
    {"Historico", "Histórico Lancto.", 88, 112, false},
    {"Valor_Debito", "Valor Débito", 201, 22, true},
    {"Valor_Credito", "Valor Crédito", 224, 22, true},
    {"Documento", "Documento", 247, 14, false},
    {"Identificador", "Identificador", 262, 15, false},
};

// Band and narrative heights of a one-line and a two-line entry, in mm.
constexpr double kLinha_Simples = 4.5, kHistorico_Simples = 3.25;
// The narrative starts 0.5 mm below the top of its band, so 0.5 + 5.75 leaves 0.75 mm free out of
// 7.0, just as 0.5 + 3.25 does out of 4.5. Change band and narrative heights together.
constexpr double kLinha_Dupla = 7.0, kHistorico_Duplo = 5.75;

const ColunaDiario &Coluna(const char *nome)
{
    for (const ColunaDiario &c : kColunasDiario)
        if (qstrcmp(c.nome, nome) == 0)
            return c;
    // An unknown name yields the first column rather than an error, so a misspelt one shows up as
    // text printed at the left edge.
    return kColunasDiario[0];
}

QString Texto(const ReportContext &c, const char *campo) { return c.text(QString::fromLatin1(campo)).trimmed(); }

// "a/b", empty when either part is.
QString Par(const ReportContext &c, const char *primeiro, const char *segundo)
{
    // "000123" and "01" give "000123/01". The select turns missing numbers into empty text, so an
    // entry without a document or identifier prints a blank, not a lone slash.
    const QString a = Texto(c, primeiro), b = Texto(c, segundo);
    return a.isEmpty() || b.isEmpty() ? QString() : a + QLatin1Char('/') + b;
}

// The debit and credit of a line of totals under their columns.
void Valores(Band &banda, const QString &prefixo, const QString &debito, const QString &credito, double topo)
{
    // The item's name is the prefix plus what follows the first underscore: "qrlTransporte" and
    // "Valor_Debito" make "qrlTransporte_Debito". The page footer relies on this scheme to find
    // its amounts again.
    for (const auto &[coluna, total] : {std::pair{"Valor_Debito", debito}, std::pair{"Valor_Credito", credito}}) {
        const ColunaDiario &c = Coluna(coluna);
        banda.addText(prefixo + QLatin1Char('_') + QString::fromLatin1(coluna).section(QLatin1Char('_'), 1), {c.esquerda, topo, c.largura, 4})
            .setTotal(total)
            .setDisplayFormat(kValor_Diario)
            .setAlignment(Qt::AlignRight)
            .setBold(true);
    }
}

} // namespace

// The sort by date, batch and identifier is what lets the report mark a new group by comparing
// each line with the one before; another order would scatter the rules. The outer joins keep
// entries whose batch or account is not found, with those names empty.
QString Sentenca_Diario(int ID_Empresa, int Ano, int Mes, const QDate &Data_Inicial, const QDate &Data_Final)
{
    // The field Data_do_Lancamento carries only the day of the month, while the sort and the range
    // use the table's full date. Numbers are padded by cutting from the right: 123 becomes
    // '00000123' and then '000123', while 1234567 keeps only its last six digits, '234567'. A null
    // number stays null through the concatenation, and IsNull makes it empty text.
    return QStringLiteral("Select Day(A.Data_do_Lancamento) As Data_do_Lancamento,  A.Ano,  A.Mes,  B.Descricao_Lote,  A.ID_Conta_Contabil,"
                          "  A.ID_Empresa,  C.Descricao_Conta_Contabil,  RTrim(A.Historico_do_Lancamento) As Historico_do_Lancamento,"
                          "  A.Valor_Debito,  A.Valor_Credito,"
                          "  IsNull(Right('00000' + Convert(varchar, A.Documento_Numero), 6), '') As Documento_Numero,"
                          "  IsNull(Right('0' + Convert(varchar, A.Documento_Item), 2), '') As Documento_Item,"
                          "  IsNull(Right('00000' + Convert(varchar, A.Identificador_Lancto), 6), '') As Identificador_Lancto,"
                          "  IsNull(Right('0' + Convert(varchar, A.Identificador_Lancto_Item), 2), '') As Identificador_Lancto_Item,"
                          "  D.Razao_Social_Empresa,  D.CNPJ_Empresa"
                          "  From CT_Lancamento A"
                          "  Left Outer Join CT_Lote B On B.ID_Lote = A.ID_Lote"
                          "  Left Outer Join CT_Plano_Conta C On C.ID_Empresa = A.ID_Empresa and C.ID_Conta_Contabil = A.ID_Conta_Contabil"
                          "  Inner Join PG_Empresa D On D.ID_Empresa = A.ID_Empresa"
                          "  Where A.ID_Empresa = %1    and A.Ano = %2    and A.Mes = %3"
                          "    and A.Data_do_Lancamento >= %4    and A.Data_do_Lancamento <= %5"
                          "  Order By A.Data_do_Lancamento, A.ID_Lote, A.Identificador_Lancto")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(Ano), vx::sqlNumber(Mes), vx::sqlDate(Data_Inicial), vx::sqlPeriodEnd(Data_Final));
}

TrptCT_Diario::TrptCT_Diario(QWidget *owner) : owner_(owner), rows_(cdsCT_Lancamento)
{
    Report &r = qrpDiario;
    r.setTitle(QStringLiteral("Relatório Diário Geral"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.pageSetup().margins = QMarginsF(10, 8, 10, 8);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    // Both sums grow as entries print: read in mid-run they give the amount carried so far, read
    // in the summary they give the general total.
    r.addSum(QStringLiteral("totDebito"), QStringLiteral("Valor_Debito"));
    r.addSum(QStringLiteral("totCredito"), QStringLiteral("Valor_Credito"));
    // The same object can be laid out more than once. Without this reset a second run would find
    // resumo_impresso_ still true and hide the carried totals at the foot of its pages.
    r.beforePrint = [this](Report &, bool) {
        Chave_Agrupamento.clear();
        resumo_impresso_ = false;
    };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(17);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 6}, QStringLiteral("Livro Diário Geral"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Left empty here because the company is known only once rows are loaded; Preparar sets the
    // text under this name.
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 7, largura, 4.5}).setFontSize(9);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 12, largura, 4.5}).setFontSize(9).setExpression([this](const ReportContext &) {
        return QStringLiteral("Período : ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Periodo_Inicial) + QStringLiteral(" à ")
               + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Periodo_Final);
    });

    Band &colunas = r.columnHeader();
    colunas.setHeight(5.5);
    for (const ColunaDiario &c : kColunasDiario)
        colunas.addText(QStringLiteral("qrl") + QLatin1String(c.nome), {c.esquerda, 0.5, c.largura, 4}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setFontSize(7)
            .setAlignment(c.direita ? Qt::AlignRight : Qt::AlignLeft);
    colunas.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);
    // What the earlier pages carried, from the second page on.
    Band &transporte = colunas.addChild(QStringLiteral("bndTransporte"), 5);
    transporte.printWhen = [](const ReportContext &c) { return c.pageNumber() > 1; };
    transporte.addText(QStringLiteral("qrlTransporte"), {Coluna("Historico").esquerda, 0.5, 40, 4}, QStringLiteral("Transporte")).setBold(true);
    Valores(transporte, QStringLiteral("qrlTransporte"), QStringLiteral("totDebito"), QStringLiteral("totCredito"), 0.5);

    Band &detalhe = r.detail();
    detalhe.setHeight(kLinha_Simples);
    detalhe.addHorizontalLine(QStringLiteral("qrsSeparador"), 0, 0, largura);
    for (const ColunaDiario &c : kColunasDiario) {
        // Items are created with place and style only; their contents are attached by name below.
        TextItem &t = detalhe.addText(QStringLiteral("qrdb") + QLatin1String(c.nome), {c.esquerda, 0.5, c.largura, kHistorico_Simples});
        t.setFontSize(7).setAlignment(c.direita ? Qt::AlignRight : Qt::AlignLeft);
    }
    detalhe.text(QStringLiteral("qrdbDia")).setExpression([](const ReportContext &c) { return Texto(c, "Data_do_Lancamento"); });
    detalhe.text(QStringLiteral("qrdbLote")).setExpression([](const ReportContext &c) { return Texto(c, "Descricao_Lote"); });
    detalhe.text(QStringLiteral("qrdbConta")).setExpression([](const ReportContext &c) {
        const QString conta = Texto(c, "ID_Conta_Contabil");
        // An entry without an account prints a blank instead of a lone " - ".
        return conta.isEmpty() ? QString() : Conta_Contabil_Inteira(conta) + QStringLiteral(" - ") + Texto(c, "Descricao_Conta_Contabil");
    });
    detalhe.text(QStringLiteral("qrdbHistorico")).setWordWrap(true).setExpression([](const ReportContext &c) {
        return Texto(c, "Historico_do_Lancamento");
    });
    // The amounts are bound to their fields, not turned into text by an expression, so that the
    // display format applies to the number.
    for (const char *valor : {"Valor_Debito", "Valor_Credito"})
        detalhe.text(QStringLiteral("qrdb") + QLatin1String(valor)).setField(QString::fromLatin1(valor)).setDisplayFormat(kValor_Diario);
    detalhe.text(QStringLiteral("qrdbDocumento")).setExpression([](const ReportContext &c) { return Par(c, "Documento_Numero", "Documento_Item"); });
    detalhe.text(QStringLiteral("qrdbIdentificador")).setExpression([](const ReportContext &c) {
        return Par(c, "Identificador_Lancto", "Identificador_Lancto_Item");
    });
    // A rule above each new day, batch and identifier; a long narrative takes two lines.
    detalhe.beforePrint = [this](BandEvent &e) {
        // The day is padded to two digits so that the joined parts cannot run together: day 1 with
        // batch "1A" gives "011A", while day 11 with batch "A" gives "11A". Unpadded, both would
        // read "11A".
        const QString chave = Preencher_Zeros_Esquerda(Texto(e.context, "Data_do_Lancamento"), 2) + Texto(e.context, "Descricao_Lote")
                              + Texto(e.context, "Identificador_Lancto");
        // Compared before the new key is stored. The key is cleared at the start of a run, so the
        // first entry differs from it and gets its rule.
        e.band.shape(QStringLiteral("qrsSeparador")).setVisible(chave != Chave_Agrupamento);
        Chave_Agrupamento = chave;
        // A narrative of 121 characters stays on one line, one of 122 gets the taller band. There
        // is no third height, so a longer text has no more room than two lines give. Both heights
        // are set on each entry because band and item are used again for the next one.
        const bool dupla = Texto(e.context, "Historico_do_Lancamento").size() >= Historico_Duas_Linhas;
        e.band.setHeight(dupla ? kLinha_Dupla : kLinha_Simples);
        TextItem &historico = e.band.text(QStringLiteral("qrdbHistorico"));
        QRectF area = historico.geometry();
        // Only the height changes; position and width stay those of the column.
        area.setHeight(dupla ? kHistorico_Duplo : kHistorico_Simples);
        historico.setGeometry(area);
    };

    Band &resumo = r.summary();
    resumo.setHeight(6);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal_Geral"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {Coluna("Historico").esquerda, 1.5, 40, 4}, QStringLiteral("Total Geral:")).setBold(true);
    Valores(resumo, QStringLiteral("qrlTotal_Geral"), QStringLiteral("totDebito"), QStringLiteral("totCredito"), 1.5);
    // The footer of the last page prints after the summary and so finds the flag set. Footers of
    // earlier pages still find it false, also when the summary falls alone on a new page.
    resumo.afterPrint = [this](BandEvent &) { resumo_impresso_ = true; };

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Emissao"), {0, 1.5, 22, 4}, QStringLiteral("Data Emissão :"));
    rodape.addText(QStringLiteral("qrlData"), {22, 1.5, 20, 4});
    rodape.addText(QStringLiteral("qrlPagina"), {45, 1.5, 12, 4}, QStringLiteral("Página:"));
    rodape.addText(QStringLiteral("qrlNumero_Pagina"), {57, 1.5, 12, 4}).setPageNumber(QStringLiteral("%1"));
    rodape.addText(QStringLiteral("qrlA_Transportar"), {Coluna("Historico").esquerda, 1.5, 40, 4}, QStringLiteral("A Transportar:")).setBold(true);
    Valores(rodape, QStringLiteral("qrlA_Transportar"), QStringLiteral("totDebito"), QStringLiteral("totCredito"), 1.5);
    // The last page ends with the general total instead.
    rodape.beforePrint = [this](BandEvent &e) {
        // The caption and the two amounts that Valores named from the same prefix; they have to
        // appear and vanish together.
        for (const char *nome : {"qrlA_Transportar", "qrlA_Transportar_Debito", "qrlA_Transportar_Credito"})
            e.band.text(QString::fromLatin1(nome)).setVisible(!resumo_impresso_);
    };
}

void TrptCT_Diario::Abrir(const QString &Sentenca)
{
    // Rows of an earlier select are dropped before the new one is sent.
    cdsCT_Lancamento.close();
    // A local object, so the waiting message ends with this function, also when opening the table
    // throws.
    Mensagem_Aguarde aguarde;
    Abrir_Tabela(cdsCT_Lancamento, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"), Sentenca);
}

// The company as its rows name it (every row is of the same company).
void TrptCT_Diario::Preparar()
{
    // Stays empty when the dataset is closed or has no rows; the heading is then cleared instead
    // of keeping the company of an earlier run. Otherwise this moves the dataset to its first row.
    QString empresa;
    if (cdsCT_Lancamento.active() && !cdsCT_Lancamento.isEmpty()) {
        cdsCT_Lancamento.first();
        const auto campo = [this](const char *nome) { return cdsCT_Lancamento.fieldByName(QLatin1String(nome))->asString().trimmed(); };
        empresa = campo("Razao_Social_Empresa") + QStringLiteral(" - ") + QStringLiteral("CNPJ : ") + Formatar_CNPJ_CPF(campo("CNPJ_Empresa"));
    }
    qrpDiario.pageHeader().text(QStringLiteral("qrlEmpresa")).setText(empresa);
    qrpDiario.pageFooter().text(QStringLiteral("qrlData")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::today()));
}

PageModel TrptCT_Diario::Paginas()
{
    // The heading and the issue date are plain texts, not expressions, so they must be set before
    // layout or the pages would show those of the previous run.
    Preparar();
    return qrpDiario.layout();
}

void TrptCT_Diario::Visualizar()
{
    Preparar();
    preview(qrpDiario, owner_);
}
