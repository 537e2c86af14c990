/*
 * Turns one of three layout descriptions into a report. layout_de gives the page orientation,
 * column edges, headings and a flat list of cells for the chosen type. The constructor builds the
 * header from it, then walks the cells, placing each in the detail band and, unless it is a key
 * field, at the same position in the summary band. An amount's field name ties the parts together:
 * it names the printed cell, the sum over the report and the summary cell that reads that sum. The
 * constructor prints nothing; the amounts are read by expressions evaluated while the report
 * prints.
 */
#include "client/tax/UrptLF_Resumo_por_Estado.h"

#include <vector>

using namespace vx::report;

namespace Resumo_Estado {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Fixo is printed in both bands, Campo in the detail alone, and Valor in the detail with its sum
// in the summary.
enum class Tipo_Celula { Fixo, Campo, Valor };

// One cell of a row's lines: its line, its column and a fixed text, a key field or an amount.
struct Celula {
    // Both count from 0. Linha is a step of 5 mm down the band; Coluna indexes X, which must also
    // hold an entry at Coluna + 1.
    int Linha, Coluna;
    Tipo_Celula Tipo;
    // The caption itself for Fixo, the name of the dataset field for Campo and Valor.
    QString Texto;
};

struct Layout_Resumo {
    QString Titulo_Relatorio;
    Orientation Orientacao;
    // It needs one entry more than Cabecalhos, because a column's width is the distance to the
    // next edge.
    std::vector<double> X;   // left edges of the columns, in mm, and the end
    QStringList Cabecalhos; // the heading of each column
    std::vector<Celula> Celulas;
    // Sets the height of both bands, so it must be at least the highest Linha plus 1.
    int Linhas;
    bool Total_Rotulo;       // "TOTAL:" in the summary
    bool Legenda;            // the legend of the fiscal codes on the right of the header
};

// Captions may carry accents and are read as UTF-8; the field names below are plain ASCII, for
// which Latin-1 is enough.
Celula fixo(int l, int c, const char *t) { return {l, c, Tipo_Celula::Fixo, QString::fromUtf8(t)}; }
Celula campo(int l, int c, const char *t) { return {l, c, Tipo_Celula::Campo, QString::fromLatin1(t)}; }
Celula valor(int l, int c, const char *t) { return {l, c, Tipo_Celula::Valor, QString::fromLatin1(t)}; }

// The code lines of one tax: "1" base and tax, "2" exempt, "3" other, from line Primeira.
void linhas_codigo(std::vector<Celula> &c, int Primeira, const char *Imposto, const QString &Prefixo, const QString &Sufixo)
{
    c.push_back(fixo(Primeira, 2, Imposto));
    const QString imposto = QString::fromLatin1(Imposto);
    // Joins the parts into a field name: an empty prefix, "ICMS", "Isento" and "_no_Estado" give
    // "ICMS_Isento_no_Estado". The byte array is a temporary that lasts until the end of the
    // calling statement, by which time valor has copied it into a QString.
    const auto nome = [&](const char *parte) { return (Prefixo + imposto + QLatin1Char('_') + QString::fromLatin1(parte) + Sufixo).toLatin1(); };
    c.push_back(fixo(Primeira, 3, "1"));
    c.push_back(valor(Primeira, 4, nome("Base").constData()));
    c.push_back(valor(Primeira, 5, nome("Valor").constData()));
    c.push_back(fixo(Primeira + 1, 3, "2"));
    c.push_back(valor(Primeira + 1, 4, nome("Isento").constData()));
    c.push_back(fixo(Primeira + 2, 3, "3"));
    c.push_back(valor(Primeira + 2, 4, nome("Outros").constData()));
}

Layout_Resumo layout_de(Tipo_Resumo Tipo)
{
    Layout_Resumo l;
    switch (Tipo) {
    case Tipo_Resumo::Estado:
        l = {QStringLiteral("Resumo por Estado"), Orientation::Landscape, {0, 30, 80, 110, 130, 170, 210},
             {QStringLiteral("ESTADO"), QStringLiteral("VALOR CONTÁBIL"), QStringLiteral("ICMS IPI"), QStringLiteral("COD (a)"),
              QStringLiteral("BASE"), QStringLiteral("IMPOSTO CREDITADO")},
             {campo(0, 0, "Sigla_Estado"), valor(0, 1, "Valor_Total_NF_no_Estado")}, 6, true, true};
        linhas_codigo(l.Celulas, 0, "ICMS", {}, QStringLiteral("_no_Estado"));
        linhas_codigo(l.Celulas, 3, "IPI", {}, QStringLiteral("_no_Estado"));
        break;
    case Tipo_Resumo::Aliquota:
        l = {QStringLiteral("Resumo por Alíquota"), Orientation::Landscape, {0, 30, 80, 110, 130, 170, 210},
             {QStringLiteral("ALÍQUOTA"), QStringLiteral("VALOR CONTÁBIL"), QStringLiteral("ICMS"), QStringLiteral("COD (a)"),
              QStringLiteral("BASE"), QStringLiteral("IMPOSTO CREDITADO")},
             {campo(0, 0, "Aliquota_ICMS"), valor(0, 1, "Valor_Total_NF_por_Aliquota")}, 3, false, true};
        // One tax with its three codes needs 3 lines. With Total_Rotulo false the first column of
        // the summary stays blank.
        l.Celulas.push_back(fixo(0, 2, "ICMS"));
        l.Celulas.push_back(fixo(0, 3, "1"));
        l.Celulas.push_back(valor(0, 4, "Base_ICMS_por_Aliquota"));
        l.Celulas.push_back(valor(0, 5, "ICMS_Valor_por_Aliquota"));
        l.Celulas.push_back(fixo(1, 3, "2"));
        l.Celulas.push_back(valor(1, 4, "ICMS_Isento_por_Aliquota"));
        l.Celulas.push_back(fixo(2, 3, "3"));
        l.Celulas.push_back(valor(2, 4, "ICMS_Outros_por_Aliquota"));
        break;
    case Tipo_Resumo::Estado_e_CFOP:
        // Here each tax has one line and the exempt and other amounts have their own columns, so
        // there are no codes and no legend. The empty headings belong to the CFOP and tax name
        // columns.
        l = {QStringLiteral("Resumo por Estado e Natureza de Operação"), Orientation::Portrait, {0, 14, 30, 62, 76, 106, 136, 166, 194},
             {QStringLiteral("ESTADO"), QString(), QStringLiteral("VALOR CONTÁBIL"), QString(), QStringLiteral("BASE"),
              QStringLiteral("IMPOSTO"), QStringLiteral("ISENTA"), QStringLiteral("OUTROS")},
             {campo(0, 0, "Sigla_Estado"), campo(0, 1, "CFOP_NF"), valor(0, 2, "Valor_Total_NF_no_Estado"), fixo(0, 3, "ICMS"),
              valor(0, 4, "Base_ICMS_no_Estado"), valor(0, 5, "ICMS_Valor_no_Estado"), valor(0, 6, "ICMS_Isento_no_Estado"),
              valor(0, 7, "ICMS_Outros_no_Estado"), fixo(1, 3, "IPI"), valor(1, 4, "IPI_Base_NF_no_Estado"),
              valor(1, 5, "IPI_Valor_no_Estado"), valor(1, 6, "IPI_Isento_no_Estado"), valor(1, 7, "IPI_Outros_no_Estado")},
             2, false, false};
        break;
    }
    return l;
}

} // namespace Resumo_Estado

Resumo_Livro_Fiscal::Resumo_Livro_Fiscal(QWidget *owner, Tipo_Resumo Tipo_) : Listagem_Livro_Fiscal(owner), Tipo(Tipo_)
{
    using namespace Resumo_Estado;
    const Layout_Resumo l = layout_de(Tipo);
    Report &r = qrptLivro;
    r.setTitle(l.Titulo_Relatorio);
    r.setPageSetup(PageSetup::a4(l.Orientacao).setMargins(8, 8, 8, 8));
    const auto &X = l.X;
    // The A4 width less the two 8 mm margins: 297 - 16 = 281 in landscape, 210 - 16 = 194 in
    // portrait.
    const double largura = l.Orientacao == Orientation::Landscape ? 281 : 194;
    // Leaves half a millimetre free on each side of a column: edges 30 and 80 give a cell from
    // 30.5, 49 wide.
    const auto celula = [&X](int coluna, double top) { return QRectF(X[coluna] + 0.5, top, X[coluna + 1] - X[coluna] - 1, 4); };

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(33);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 0, largura, 33});
    // With a legend the heading stops at 190, short of the legend box that begins at 192.
    Montar_Cabecalho(cabecalho, l.Legenda ? 190 : largura);
    // The label is looked up by name in the band, so this has to come after Montar_Cabecalho.
    if (Tipo == Tipo_Resumo::Estado_e_CFOP) // its own page number, from 1
        cabecalho.text(QStringLiteral("qrlFolha")).setExpression([](const ReportContext &c) {
            return QVariant(QStringLiteral("FOLHA        :") + QString::number(c.pageNumber()));
        });
    if (l.Legenda) {
        cabecalho.addBox(QStringLiteral("qrsLegenda"), {192, 1, largura - 193, 22});
        const QStringList legenda = {QStringLiteral("(a) CÓDIGO DE VALORES FISCAIS"), QStringLiteral("1 - OPERAÇÕES COM CRÉDITO DO IMPOSTO"),
                                     QStringLiteral("2 - OPERAÇÕES SEM CRÉDITO DO IMPOSTO - ISENTAS OU NÃO TRIBUTADAS"),
                                     QStringLiteral("3 - OPERAÇÕES SEM CRÉDITO DE IMPOSTO - OUTRAS")};
        // Tops 2, 7, 12 and 17: the last line ends at 21, inside the box that ends at 23.
        for (int i = 0; i < legenda.size(); ++i)
            cabecalho.addText(QStringLiteral("qrlLegenda%1").arg(i + 1), {193, 2.0 + i * 5, largura - 195, 4}, legenda[i]).setFontSize(6);
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 27, largura);
    for (int i = 0; i < l.Cabecalhos.size(); ++i)
        if (!l.Cabecalhos[i].isEmpty())
            cabecalho.addText(QStringLiteral("qrlCabecalho%1").arg(i + 1), celula(i, 28), l.Cabecalhos[i]).setFontSize(6).setAlignment(kCentro);

    Band &detalhe = r.detail();
    Band &totais = r.summary();
    // Both bands get the same height because the summary repeats the cell positions of the detail.
    detalhe.setHeight(l.Linhas * 5 + 1);
    totais.setHeight(l.Linhas * 5 + 1);
    totais.addHorizontalLine(QStringLiteral("qrsTotalizador"), 0, 0, largura);
    if (l.Total_Rotulo)
        totais.addText(QStringLiteral("qrlTotal"), celula(0, 0.5), QStringLiteral("TOTAL:")).setAlignment(kCentro);
    // Numbers every cell, not just the fixed ones, which keeps the names of repeated captions such
    // as "1" distinct. By state the first two cells are a field and an amount, so "ICMS" becomes
    // qrlFixo3.
    int n = 0;
    for (const Celula &c : l.Celulas) {
        const QRectF rect = celula(c.Coluna, 0.5 + c.Linha * 5);
        ++n;
        switch (c.Tipo) {
        case Tipo_Celula::Fixo:
            detalhe.addText(QStringLiteral("qrlFixo%1").arg(n), rect, c.Texto).setAlignment(kCentro);
            totais.addText(QStringLiteral("qrlTotal_Fixo%1").arg(n), rect, c.Texto).setAlignment(kCentro);
            break;
        case Tipo_Celula::Campo:
            detalhe.addField(QStringLiteral("qrdb") + c.Texto, rect, c.Texto).setAlignment(kCentro);
            break;
        case Tipo_Celula::Valor: {
            // The expressions below run after the layout is gone, so they capture their own copy
            // of the name.
            const QString campo = c.Texto;
            detalhe.addText(QStringLiteral("qrdb") + campo, rect)
                .setExpression([campo](const ReportContext &x) { return QVariant(Formatar_Valor_Livro(x.decimal(campo))); })
                .setAlignment(kDireita);
            // The sum must be registered under the very name that the summary expression builds
            // again when it prints.
            r.addSum(QStringLiteral("Soma_") + campo, campo);
            totais.addText(QStringLiteral("qrlSoma_") + campo, rect)
                .setExpression([campo](const ReportContext &x) { return QVariant(Formatar_Valor_Livro(x.total(QStringLiteral("Soma_") + campo))); })
                .setAlignment(kDireita);
            break;
        }
        }
    }
    // The summary by state and CFOP ends here and gets no page footer from this constructor.
    if (Tipo == Tipo_Resumo::Estado_e_CFOP)
        return;
    Band &rodape = r.pageFooter();
    rodape.setHeight(2);
    // By state the last page has no footer; by rate every page has its rule.
    if (Tipo == Tipo_Resumo::Estado)
        Montar_Rodape(rodape);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 1, largura);
}
