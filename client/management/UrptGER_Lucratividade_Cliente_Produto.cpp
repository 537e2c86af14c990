/*
 * Builds profitability reports by customer and product: a detailed one grouped by customer, and a
 * condensed one with or without the customer's name and company totals. The base constructor binds
 * both datasets and sets up the page and its heading; the derived constructors add rows and
 * groups, then call Montar_Resumo and Montar_Rodape for the closing totals and page footer. Row
 * figures come from cdsFA_Nota_Fiscal_Item, while the summary's lines for exchanges, processing
 * and returns come from cdsTotalizador. Both datasets and Periodo_Emissao must be filled before
 * Preparar or Visualizar is called.
 */
#include "client/management/UrptGER_Lucratividade_Cliente_Produto.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

const QString kQtde_Lucr = QStringLiteral("#,###,##0.000");
const QString kValor_Lucr = QStringLiteral("###,###,##0.00");
constexpr Qt::Alignment kDireita_Lucr = Qt::AlignRight | Qt::AlignVCenter;

// 100 - cost x 100 / net value, empty for a net value of 0.
QVariant margemLucr(const vx::Decimal &custo, const vx::Decimal &liquido)
{
    if (liquido.isZero())
        return QVariant(QString());
    // A cost of 320 on a net value of 400 gives 100 - 32000 / 400 = 20.00. A cost above the net
    // value gives a negative margin. The result is formatted text, so items that show it need no
    // display format.
    return QVariant(vx::formatFloat(kValor_Lucr, vx::Decimal(100) - (custo * vx::Decimal(100)).divide(liquido, 6)));
}

// One row of a column table. Titles, detail items and totals all take their position from the
// widths, and the name doubles as the field name and as the key for finding a column.
struct Coluna_Lucr {
    const char *nome; // the field, or the item's name after qrdb
    const char *titulo;
    double largura;
    // An empty format means the value prints as it comes. It also steers alignment: in the
    // detailed layout and in the titles, a column with a non-date format counts as a figure and
    // goes to the right.
    const char *formato;
};
// The widths add up to 277. "Empresa" and "Margem" are not read as fields; the constructor of the
// detailed report gives them expressions.
const Coluna_Lucr kAnalitico[] = {
    {"Empresa", "Empresa", 30, ""},
    {"Nota_Fiscal", "NF", 16, ""},
    {"Data_Emissao_NF_Fat", "Emissão", 16, "dd/mm/yyyy"},
    {"Numero_Lote", "Lote", 16, ""},
    {"Descricao_Lote", "Descrição", 45, ""},
    {"Quantidade_Item_Fat", "Quant.", 18, "#,###,##0.000"},
    {"Valor_Total_Liquido", "Vl. Total Líq.", 22, "###,###,##0.00"},
    {"Valor_Liquido_Item_Fat", "Vl. Unit. Líquido", 20, "###,###,##0.00"},
    {"Custo_Unitario_Aquisicao", "Custo U. Aquis.", 18, "###,###,##0.00"},
    {"Custo_Aquisicao", "Custo Aquis.", 20, "###,###,##0.00"},
    {"Margem", "% Mar. Aquisição", 18, ""},
    {"Custo_Unitario_Reposicao", "Custo Repos.", 18, "###,###,##0.00"},
    {"Margem_Reposicao", "% Mar. Reposição", 20, "###,###,##0.00"},
};
// The widths add up to 256. "Margem", "Valor_Margem" and "Resultado" are computed from the other
// columns, and the first column is wide enough to be shared with the customer's name.
const Coluna_Lucr kSintetico[] = {
    {"Nome_Fantasia_Empresa", "Empresa", 60, ""},
    {"Quantidade_Item_Fat", "Quant.", 20, "#,###,##0.000"},
    {"Valor_Total_Liquido", "Vl. Total Líq.", 24, "###,###,##0.00"},
    {"Custo_Aquisicao", "Custo Aquis.", 22, "###,###,##0.00"},
    {"Margem", "% Margem", 16, ""},
    {"Valor_Margem", "Vl. Margem", 22, "###,###,##0.00"},
    {"Qtde_Devolvida", "Quant. Devol.", 20, "#,###,##0.000"},
    {"Valor_Devolvido", "Vl. Total Líq. Devol.", 26, "###,###,##0.00"},
    {"Custo_Devolucao", "Custo Devolução", 22, "###,###,##0.00"},
    {"Resultado", "Resultado", 24, "###,###,##0.00"},
};

// Adds the widths of the columns before the named one: in kSintetico "Custo_Aquisicao" starts at
// 60 + 20 + 24 = 104. A name that is not in the table gives the full width, past the last column,
// and no error, so names must match the table exactly.
template <size_t N>
double esquerdaLucr(const Coluna_Lucr (&colunas)[N], const char *nome)
{
    double x = 0;
    for (const Coluna_Lucr &c : colunas) {
        if (qstrcmp(c.nome, nome) == 0)
            return x;
        x += c.largura;
    }
    return x;
}

template <size_t N>
double larguraLucr(const Coluna_Lucr (&colunas)[N], const char *nome)
{
    for (const Coluna_Lucr &c : colunas)
        if (qstrcmp(c.nome, nome) == 0)
            return c.largura;
    // An unknown name yields a width of 0, in the same silent way as the left edge.
    return 0;
}

// Writes one title per column at the given height in the band. "Margem" is tested by name because
// it has no format and would otherwise be aligned to the left, away from its figures.
template <size_t N>
void titulosLucr(Band &b, const Coluna_Lucr (&colunas)[N], double topo)
{
    double x = 0;
    for (const Coluna_Lucr &c : colunas) {
        b.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(c.nome), {x + 0.5, topo, c.largura - 1, 4.5}, QString::fromUtf8(c.titulo))
            .setBold(true)
            .setWordWrap(true)
            .setAlignment((*c.formato && qstrcmp(c.formato, "dd/mm/yyyy") != 0) || qstrcmp(c.nome, "Margem") == 0 ? kDireita_Lucr
                                                                                                                    : Qt::AlignLeft | Qt::AlignVCenter);
        x += c.largura;
    }
}

vx::Decimal totalizador(vx::ClientDataSet &ds, const char *campo)
{
    // A closed or empty totals dataset gives a default Decimal, so the summary can still be laid
    // out. Otherwise the value comes from the record the dataset stands on.
    if (!ds.active() || ds.isEmpty())
        return {};
    return ds.fieldByName(QString::fromLatin1(campo))->asDecimal();
}

vx::Decimal valorLucr(const ReportContext &c, const char *campo) { return c.decimal(QString::fromLatin1(campo)); }

// Net value less returns, less the cost net of the returned cost.
vx::Decimal resultadoLucr(const ReportContext &c)
{
    // With sales of 1000, returns of 100, a cost of 600 and a returned cost of 60, the result is
    // 900 - 540 = 360.
    return (valorLucr(c, "Valor_Total_Liquido") - valorLucr(c, "Valor_Devolvido"))
           - (valorLucr(c, "Custo_Aquisicao") - valorLucr(c, "Custo_Devolucao"));
}

} // namespace

// The flag separates the condensed layouts (true) from the detailed one (false) and sets the
// header height, the heading and whether an empty report prints. The stored lambdas capture this,
// so the object must not move while the report is in use.
TrptGER_Lucratividade_Base::TrptGER_Lucratividade_Base(QWidget *owner, const QString &titulo, bool resumido)
    : owner_(owner), linhas_(cdsFA_Nota_Fiscal_Item), totais_(cdsTotalizador)
{
    // frmMain is dereferenced here, so the main form and its connection must exist before any of
    // these reports is constructed.
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspGER_Clientes_de_Programacao"));
    cdsTotalizador.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    Report &r = qrpRelatorio;
    r.setTitle(titulo);
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&linhas_);
    r.setPrintIfEmpty(resumido);
    // Kept as a member because the derived constructors, the summary and the page footer draw
    // their lines to this width.
    largura_ = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    // The condensed layouts have their column titles in the page header, from 13 down to a line at
    // 21.5, hence the height of 22. The detailed one prints its titles in the customer's group
    // header and needs room just for the heading and the period.
    cabecalho.setHeight(resumido ? 22 : 13);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura_, 6}, resumido ? titulo : QStringLiteral("Lucratividade - Cliente/Produto"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 7, largura_, 5})
        .setExpression([this](const ReportContext &) { return QVariant(Periodo_Emissao); })
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// Adds the report-wide sums and the five closing lines. The flag must match the layout that calls
// it, since it selects the column table used for positions and decides which sums exist.
void TrptGER_Lucratividade_Base::Montar_Resumo(bool resumido)
{
    Report &r = qrpRelatorio;
    // The "tot" prefix marks totals of the whole report, while the derived constructors use "grp"
    // for their group totals. The two sets can therefore share field names in one report.
    for (const char *campo : {"Quantidade_Item_Fat", "Valor_Total_Liquido", "Custo_Aquisicao"})
        r.addSum(QStringLiteral("tot") + QString::fromLatin1(campo), QString::fromLatin1(campo));
    if (resumido) {
        for (const char *campo : {"Qtde_Devolvida", "Valor_Devolvido", "Custo_Devolucao"})
            r.addSum(QStringLiteral("tot") + QString::fromLatin1(campo), QString::fromLatin1(campo));
        // The margin value and the result are not fields, so each row's figure is computed and
        // then added.
        r.addSum(QStringLiteral("totValor_Margem"), [](const ReportContext &c) {
            return QVariant((valorLucr(c, "Valor_Total_Liquido") - valorLucr(c, "Custo_Aquisicao")).toString());
        });
        r.addSum(QStringLiteral("totResultado"), [](const ReportContext &c) { return QVariant(resultadoLucr(c).toString()); });
    }
    // Where the quantity, the value and the rest print.
    const auto x = [resumido](const char *nome) { return resumido ? esquerdaLucr(kSintetico, nome) : esquerdaLucr(kAnalitico, nome); };
    const auto w = [resumido](const char *nome) { return resumido ? larguraLucr(kSintetico, nome) : larguraLucr(kAnalitico, nome); };
    const char *const custo = "Custo_Aquisicao";
    const char *const margem = "Margem";

    Band &b = r.summary();
    b.setHeight(27);
    b.addHorizontalLine(QStringLiteral("qrsResumo"), 0, 0.5, largura_);
    // Prints the caption, quantity and value of one summary line and returns its top, so that the
    // caller can put more items on it. It captures locals by reference and is usable just inside
    // this method; the expressions it hands to the report must hold what they need by value or
    // through this.
    const auto linha = [&](int i, const QString &sufixo, const QString &titulo, Expression quantidade, Expression valor) {
        // Lines are 5.2 apart, so the fifth one starts at 1 + 4 x 5.2 = 21.8 and ends at 26.3,
        // inside the band's 27. A sixth line would need a taller band.
        const double y = 1 + i * 5.2;
        b.addText(QStringLiteral("qrlTitulo_") + sufixo, {x("Quantidade_Item_Fat") - 45, y, 44, 4.5}, titulo).setBold(true).setAlignment(kDireita_Lucr);
        b.addText(QStringLiteral("qrl") + sufixo + QStringLiteral("_Quantidade"), {x("Quantidade_Item_Fat"), y, w("Quantidade_Item_Fat") - 0.5, 4.5})
            .setExpression(std::move(quantidade))
            .setDisplayFormat(kQtde_Lucr)
            .setBold(true)
            .setAlignment(kDireita_Lucr);
        b.addText(QStringLiteral("qrl") + sufixo + QStringLiteral("_Valor"), {x("Valor_Total_Liquido"), y, w("Valor_Total_Liquido") - 0.5, 4.5})
            .setExpression(std::move(valor))
            .setDisplayFormat(kValor_Lucr)
            .setBold(true)
            .setAlignment(kDireita_Lucr);
        return y;
    };
    // The expression stores just the pointer to the name. That holds because the callers pass
    // string literals, which live as long as the program; a pointer into a temporary string would
    // dangle by the time the report is laid out.
    const auto total = [](const char *nome) {
        return Expression([nome](const ReportContext &c) { return QVariant(c.total(QString::fromLatin1(nome)).toString()); });
    };
    // The totals dataset is read when the expression runs and not here, so it can be opened after
    // the report has been constructed.
    const auto fixo = [this](const char *campo) {
        return Expression([this, campo](const ReportContext &) { return QVariant(totalizador(cdsTotalizador, campo).toString()); });
    };
    const double y = linha(0, QStringLiteral("Total_Vendas"), QStringLiteral("TOTAL VENDAS:"), total("totQuantidade_Item_Fat"), total("totValor_Total_Liquido"));
    b.addText(QStringLiteral("qrlTotal_Vendas_Custo"), {x(custo), y, w(custo) - 0.5, 4.5})
        .setTotal(QStringLiteral("totCusto_Aquisicao"))
        .setDisplayFormat(kValor_Lucr)
        .setBold(true)
        .setAlignment(kDireita_Lucr);
    b.addText(QStringLiteral("qrlTotal_Vendas_Margem"), {x(margem), y, w(margem) - 0.5, 4.5})
        .setExpression([](const ReportContext &c) {
            // The margin comes from the summed cost and net value, not from averaging the rows.
            // Costs of 50 on 100 and 270 on 300 give 320 on 400, a margin of 20.00, where the
            // average of 50 and 10 would be 30.
            return margemLucr(c.total(QStringLiteral("totCusto_Aquisicao")), c.total(QStringLiteral("totValor_Total_Liquido")));
        })
        .setBold(true)
        .setAlignment(kDireita_Lucr);
    // These columns exist in the condensed table alone, and their "tot" sums were added above
    // under the same flag.
    if (resumido)
        for (const char *campo : {"Valor_Margem", "Qtde_Devolvida", "Valor_Devolvido", "Custo_Devolucao", "Resultado"})
            b.addText(QStringLiteral("qrlTotal_Vendas_") + QString::fromLatin1(campo), {esquerdaLucr(kSintetico, campo), y, larguraLucr(kSintetico, campo) - 0.5, 4.5})
                .setTotal(QStringLiteral("tot") + QString::fromLatin1(campo))
                .setDisplayFormat(qstrcmp(campo, "Qtde_Devolvida") == 0 ? kQtde_Lucr : kValor_Lucr)
                .setBold(true)
                .setAlignment(kDireita_Lucr);
    linha(1, QStringLiteral("Troca"), QStringLiteral("TROCA:"), fixo("Quantidade_Trocas"), fixo("Valor_Item_Fat_Trocas"));
    linha(2, QStringLiteral("Beneficiamento"), QStringLiteral("BENEFICIAMENTO:"), fixo("Quantidade_Beneficiamento"),
          fixo("Valor_Item_Fat_Beneficiamento"));
    linha(3, QStringLiteral("Devolucoes"), QStringLiteral("DEVOLUÇÕES:"), fixo("Quantidade_Devolucoes"), fixo("Valor_Item_Fat_Devolucoes"));
    // Sales, exchanges and processing less the returns (their value as received).
    linha(
        4, QStringLiteral("Total_Geral"), QStringLiteral("TOTAL GERAL:"),
        [this](const ReportContext &c) {
            // Sales of 100 with 5 exchanged, 10 processed and 3 returned give 112. The returns
            // come from cdsTotalizador in both layouts, not from the Qtde_Devolvida sum that the
            // condensed one prints on its first line.
            return QVariant((c.total(QStringLiteral("totQuantidade_Item_Fat")) + totalizador(cdsTotalizador, "Quantidade_Trocas")
                             + totalizador(cdsTotalizador, "Quantidade_Beneficiamento") - totalizador(cdsTotalizador, "Quantidade_Devolucoes"))
                                .toString());
        },
        [this](const ReportContext &c) {
            return QVariant((c.total(QStringLiteral("totValor_Total_Liquido")) + totalizador(cdsTotalizador, "Valor_Item_Fat_Trocas")
                             + totalizador(cdsTotalizador, "Valor_Item_Fat_Beneficiamento")
                             - totalizador(cdsTotalizador, "Valor_Item_Fat_Devolucoes"))
                                .toString());
        });
}

// Called by the derived constructors. The time and the user are read through this at layout, so
// the values set by Preparar appear and not those present at construction.
void TrptGER_Lucratividade_Base::Montar_Rodape()
{
    Band &rodape = qrpRelatorio.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura_);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 1.5, 60, 4.5}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), impressao_));
    });
    rodape.addText(QStringLiteral("qrlResponsavel"), {65, 1.5, 150, 4.5}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_);
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura_ - 40, 1.5, 40, 4.5}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(kDireita_Lucr);
}

PageModel TrptGER_Lucratividade_Base::Preparar()
{
    // Both values must be set before layout(), because the page footer's expressions print them.
    // The time is taken once per call, so the pages of one run show the same stamp.
    impressao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    return qrpRelatorio.layout();
}

void TrptGER_Lucratividade_Base::Visualizar()
{
    // Each preview lays the report out again from the datasets' present content. The window is
    // local and stays alive until the modal call returns.
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}

TrptGER_Lucratividade_Cliente_Produto::TrptGER_Lucratividade_Cliente_Produto(QWidget *owner)
    : TrptGER_Lucratividade_Base(owner, QStringLiteral("Lucratividade - Cliente/Produto - Analítico"), false)
{
    Report &r = qrpRelatorio;
    Group &cliente = r.addGroup(QStringLiteral("qrgCliente"));
    cliente.setKeyField(QStringLiteral("Nome_Fantasia"));
    Band &gh = cliente.header();
    gh.setHeight(17);
    gh.addText(QStringLiteral("qrlProprietario_Lote"), {0, 1, 200, 5})
        .setExpression([this](const ReportContext &) { return QVariant(Proprietario_Lote); })
        .setBold(true);
    // Refreshes Proprietario_Lote from the row at hand before the band prints. The heading item
    // above reads the member in its expression, so the text has to be in place by then.
    gh.beforePrint = [this](BandEvent &e) { Proprietario_Lote = QStringLiteral("Cliente: ") + e.context.text(QStringLiteral("Nome_Fantasia")); };
    titulosLucr(gh, kAnalitico, 7);
    gh.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 16.5, largura_);

    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    double x = 0;
    for (const Coluna_Lucr &c : kAnalitico) {
        const QString nome = QString::fromLatin1(c.nome);
        const QRectF lugar(x + 0.5, 0, c.largura - 1, 4.5);
        // These two columns have no field to bind to. They are created as empty text under the
        // "qrdb" name, by which they are found after the loop to receive their expressions.
        TextItem &item = nome == QLatin1String("Empresa") || nome == QLatin1String("Margem")
                             ? detalhe.addText(QStringLiteral("qrdb") + nome, lugar)
                             : detalhe.addField(QStringLiteral("qrdb") + nome, lugar, nome);
        if (*c.formato)
            item.setDisplayFormat(QString::fromLatin1(c.formato));
        if ((*c.formato && qstrcmp(c.formato, "dd/mm/yyyy") != 0) || nome == QLatin1String("Margem"))
            item.setAlignment(kDireita_Lucr);
        x += c.largura;
    }
    detalhe.text(QStringLiteral("qrdbEmpresa")).setExpression([this](const ReportContext &c) {
        // The row carries just the company's ID; the name is looked up through the method's cache.
        return QVariant(Empresa_do_Item(c.value(QStringLiteral("ID_Empresa")).toInt()));
    });
    detalhe.text(QStringLiteral("qrdbMargem")).setExpression([](const ReportContext &c) {
        return margemLucr(valorLucr(c, "Custo_Aquisicao"), valorLucr(c, "Valor_Total_Liquido"));
    });

    for (const char *campo : {"Quantidade_Item_Fat", "Valor_Total_Liquido", "Custo_Aquisicao", "Margem_Reposicao"})
        r.addSum(QStringLiteral("grp") + QString::fromLatin1(campo), QString::fromLatin1(campo), TotalScope::Group, &cliente);
    // The row count is the divisor for the average replacement margin in the customer's footer.
    r.addCount(QStringLiteral("grpLinhas"), TotalScope::Group, &cliente);
    Band &gf = cliente.footer();
    gf.setHeight(6);
    gf.addText(QStringLiteral("qrlTitulo_Total_Cliente"), {esquerdaLucr(kAnalitico, "Quantidade_Item_Fat") - 20, 1, 19, 4.5}, QStringLiteral("TOTAL:"))
        .setBold(true)
        .setAlignment(kDireita_Lucr);
    for (const char *campo : {"Quantidade_Item_Fat", "Valor_Total_Liquido", "Custo_Aquisicao"})
        gf.addText(QStringLiteral("qrl") + QString::fromLatin1(campo) + QStringLiteral("_Cliente"),
                   {esquerdaLucr(kAnalitico, campo) + 0.5, 1, larguraLucr(kAnalitico, campo) - 1, 4.5})
            .setTotal(QStringLiteral("grp") + QString::fromLatin1(campo))
            .setDisplayFormat(qstrcmp(campo, "Quantidade_Item_Fat") == 0 ? kQtde_Lucr : kValor_Lucr)
            .setBold(true)
            .setAlignment(kDireita_Lucr);
    gf.addText(QStringLiteral("qrlMargem_Cliente"), {esquerdaLucr(kAnalitico, "Margem") + 0.5, 1, larguraLucr(kAnalitico, "Margem") - 1, 4.5})
        .setExpression([](const ReportContext &c) {
            return margemLucr(c.total(QStringLiteral("grpCusto_Aquisicao")), c.total(QStringLiteral("grpValor_Total_Liquido")));
        })
        .setBold(true)
        .setAlignment(kDireita_Lucr);
    gf.addText(QStringLiteral("qrlMargem_Reposicao_Cliente"),
               {esquerdaLucr(kAnalitico, "Margem_Reposicao") + 0.5, 1, larguraLucr(kAnalitico, "Margem_Reposicao") - 1, 4.5})
        .setExpression([](const ReportContext &c) {
            const vx::Decimal linhas = c.total(QStringLiteral("grpLinhas"));
            // With no rows the item stays empty, which also keeps 0 out of the division.
            if (linhas.isZero())
                return QVariant(QString());
            // A plain average over the rows, unlike the acquisition margin beside it, which is
            // weighted by value. Rows of 10, 20 and 60 give 90 / 3 = 30.00, whatever their
            // amounts.
            return QVariant(vx::formatFloat(kValor_Lucr, c.total(QStringLiteral("grpMargem_Reposicao")).divide(linhas, 6)));
        })
        .setBold(true)
        .setAlignment(kDireita_Lucr);

    Montar_Resumo(false);
    Montar_Rodape();
}

// Finds the company's trade name, going through its CNPJ entry the first time and through
// empresas_ afterwards. This runs for each detail row, so the cache saves repeating two lookups
// per line.
QString TrptGER_Lucratividade_Cliente_Produto::Empresa_do_Item(int ID_Empresa)
{
    const auto achado = empresas_.constFind(ID_Empresa);
    if (achado != empresas_.constEnd())
        return *achado;
    const QString nome = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_por_CNPJ_Empresa(ID_Empresa)).trimmed();
    // An empty name is stored as well and is not looked up again. This method never replaces an
    // entry, so a name changed later keeps its earlier text here.
    empresas_.insert(ID_Empresa, nome);
    return nome;
}

// Builds both condensed layouts. With porCliente the first column also shows the customer and each
// company gets a footer with totals; without it the rows are followed directly by the closing
// summary.
TrptGER_Lucratividade_Sintetico::TrptGER_Lucratividade_Sintetico(QWidget *owner, const QString &titulo, bool porCliente)
    : TrptGER_Lucratividade_Base(owner, titulo, true)
{
    Report &r = qrpRelatorio;
    // The titles go into the page header, below the period, and rely on the taller header that the
    // base sets for condensed reports.
    titulosLucr(r.pageHeader(), kSintetico, 13);
    r.pageHeader().addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 21.5, largura_);

    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    double x = 0;
    for (const Coluna_Lucr &c : kSintetico) {
        const QString nome = QString::fromLatin1(c.nome);
        const QRectF lugar(x + 0.5, 0, c.largura - 1, 4.5);
        // These three are worked out from the row and get their expressions below; the other
        // columns bind to the field of the same name.
        const bool calculado = nome == QLatin1String("Margem") || nome == QLatin1String("Valor_Margem") || nome == QLatin1String("Resultado");
        TextItem &item = calculado ? detalhe.addText(QStringLiteral("qrdb") + nome, lugar) : detalhe.addField(QStringLiteral("qrdb") + nome, lugar, nome);
        if (*c.formato)
            item.setDisplayFormat(QString::fromLatin1(c.formato));
        if (nome != QLatin1String("Nome_Fantasia_Empresa"))
            item.setAlignment(kDireita_Lucr);
        x += c.largura;
    }
    if (porCliente) {
        // The company's trade name with the customer's beside it.
        detalhe.text(QStringLiteral("qrdbNome_Fantasia_Empresa")).setGeometry({0.5, 0, 25, 4.5});
        detalhe.addField(QStringLiteral("qrdbNome_Fantasia"), {26, 0, 34, 4.5}, QStringLiteral("Nome_Fantasia"));
    }
    detalhe.text(QStringLiteral("qrdbMargem")).setExpression([](const ReportContext &c) {
        return margemLucr(valorLucr(c, "Custo_Aquisicao"), valorLucr(c, "Valor_Total_Liquido"));
    });
    detalhe.text(QStringLiteral("qrdbValor_Margem")).setExpression([](const ReportContext &c) {
        return QVariant((valorLucr(c, "Valor_Total_Liquido") - valorLucr(c, "Custo_Aquisicao")).toString());
    });
    detalhe.text(QStringLiteral("qrdbResultado")).setExpression([](const ReportContext &c) { return QVariant(resultadoLucr(c).toString()); });

    if (porCliente) {
        Group &empresa = r.addGroup(QStringLiteral("qrgEmpresa"));
        empresa.setKeyField(QStringLiteral("ID_Empresa"));
        empresa.header().setHeight(0.5);
        // The footer below builds each total's name as "grp" plus the column's name. A new column
        // in kSintetico therefore needs a sum here too, unless it is handled apart like "Margem".
        for (const char *campo : {"Quantidade_Item_Fat", "Valor_Total_Liquido", "Custo_Aquisicao", "Qtde_Devolvida", "Valor_Devolvido", "Custo_Devolucao"})
            r.addSum(QStringLiteral("grp") + QString::fromLatin1(campo), QString::fromLatin1(campo), TotalScope::Group, &empresa);
        r.addSum(QStringLiteral("grpValor_Margem"),
                 [](const ReportContext &c) { return QVariant((valorLucr(c, "Valor_Total_Liquido") - valorLucr(c, "Custo_Aquisicao")).toString()); },
                 TotalScope::Group, &empresa);
        r.addSum(QStringLiteral("grpResultado"), [](const ReportContext &c) { return QVariant(resultadoLucr(c).toString()); }, TotalScope::Group,
                 &empresa);
        Band &gf = empresa.footer();
        gf.setHeight(6);
        gf.addText(QStringLiteral("qrlTotal_Empresa"), {0, 1, 60, 4.5})
            .setExpression([](const ReportContext &c) {
                return QVariant(QStringLiteral("Total ") + c.text(QStringLiteral("Nome_Fantasia_Empresa")) + QStringLiteral(": "));
            })
            .setBold(true);
        double gx = 0;
        for (const Coluna_Lucr &c : kSintetico) {
            const QString nome = QString::fromLatin1(c.nome);
            const QRectF lugar(gx + 0.5, 1, c.largura - 1, 4.5);
            // The position moves on before the skip below, so that the first column's width still
            // counts and the quantity lands at 60, under its title.
            gx += c.largura;
            if (nome == QLatin1String("Nome_Fantasia_Empresa"))
                continue;
            TextItem &item = gf.addText(QStringLiteral("qrl") + nome + QStringLiteral("_Empresa"), lugar).setBold(true).setAlignment(kDireita_Lucr);
            // The percentage is recomputed from the company's summed cost and net value, since
            // adding the rows' percentages would mean nothing.
            if (nome == QLatin1String("Margem"))
                item.setExpression([](const ReportContext &x) {
                    return margemLucr(x.total(QStringLiteral("grpCusto_Aquisicao")), x.total(QStringLiteral("grpValor_Total_Liquido")));
                });
            else
                item.setTotal(QStringLiteral("grp") + nome).setDisplayFormat(QString::fromLatin1(c.formato));
        }
    }
    // The summary is built with the condensed table's positions and sums; true here must agree
    // with the true passed to the base constructor.
    Montar_Resumo(true);
    Montar_Rodape();
}

// Passes true, so each row shows company and customer, and the rows are totalled by company.
TrptGER_Lucratividade_Cliente_Produto_Sintetico_Cliente_Empresa::TrptGER_Lucratividade_Cliente_Produto_Sintetico_Cliente_Empresa(QWidget *owner)
    : TrptGER_Lucratividade_Sintetico(owner, QStringLiteral("Lucratividade - Cliente/Produto - Sintético Cliente/Empresa"), true)
{
}

// Passes false, so the first column holds the company alone and no company group is added.
TrptGER_Lucratividade_Cliente_Produto_Sintetico_Empresa_Filial::TrptGER_Lucratividade_Cliente_Produto_Sintetico_Empresa_Filial(QWidget *owner)
    : TrptGER_Lucratividade_Sintetico(owner, QStringLiteral("Lucratividade - Cliente/Produto - Sintético Empresa/Filial"), false)
{
}
