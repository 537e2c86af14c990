/*
 * Lays out and previews a landscape commission statement whose rows are grouped by representative
 * name, by name plus CNPJ, and by customer. The constructor builds all the bands once, and a
 * single column table gives the titles, the rows and the footers the same positions. Results and
 * percentages are worked out in expressions, from the row's fields in the detail and from group
 * totals in the footers. The caller fills cdsExtrato_Rel, Empresa and Periodo first and then calls
 * Visualizar, which goes through Preparar.
 */
#include "client/management/UrptExtrato_de_Comissoes_por_Representante.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

const QString kValor_Extrato = QStringLiteral("#,###,##0.00");
const QString kPeso_Extrato = QStringLiteral("#,###,##0.000");
const QString kTaxa_Extrato = QStringLiteral("##0.00");
constexpr Qt::Alignment kDireita_Extrato = Qt::AlignRight | Qt::AlignVCenter;

vx::Decimal decimalDe(const ReportContext &c, const char *campo) { return c.decimal(QString::fromLatin1(campo)); }

// Net value less net cost and both commissions.
vx::Decimal resultado(const ReportContext &c)
{
    // A net value of 1000 with a cost of 700 and commissions of 10 and 30 gives 260. The detail
    // line and the group sums both call this function, so a footer adds up what its rows show.
    return decimalDe(c, "Valor_Liquido") - decimalDe(c, "Custo_Liquido") - decimalDe(c, "Valor_Comissao_Comprador")
           - decimalDe(c, "Valor_Comissao_Venda");
}

// Parte / Todo x 100, empty for a whole of 0.
QVariant percentual(const vx::Decimal &parte, const vx::Decimal &todo)
{
    // The check comes before the division, so a whole of 0 never becomes a divisor.
    if (todo.isZero())
        return QVariant(QString());
    // With a part of 260 and a whole of 1000 this gives 26.00. The text is already formatted,
    // which is why the "% Res." column carries no display format.
    return QVariant(vx::formatFloat(kValor_Extrato, (parte * vx::Decimal(100)).divide(todo, 4)));
}

struct Coluna_Rel_Extrato {
    const char *nome;   // the item's name after qrdb / the field
    const char *titulo; // the column title
    double largura;
    const char *formato;
    const char *soma; // the total's name in the footers (empty: none)
};
// The order matters: columns 0 to 3 hold dates and text, and from index 4 on they hold figures.
// The titles and rows right-align from 4, and the footers put their caption in the space of the
// first four, so a column inserted before "Peso" means changing those indexes too.
const Coluna_Rel_Extrato kColunas_Rel_Extrato[] = {
    {"Data_Emissao_NF_Fat", "Emissão", 16, "dd/mm/yyyy", ""},
    {"PV_Item", "PV/Item", 17, "", ""},
    {"Historico", "Histórico", 16, "", ""},
    {"Descricao_Resu_Tipo_Produto", "Tipo", 22, "", ""},
    {"Peso_Total_Liquido_NF_Fat", "Peso", 15, "#,###,##0.000", "Peso"},
    {"Valor_Bruto", "Valor Bruto", 18, "#,###,##0.00", "Bruto"},
    {"ICMS_Valor_Total_Fat", "Vl ICMS", 16, "#,###,##0.00", "ICMS"},
    {"Valor_Liquido", "Vl Líquido", 18, "#,###,##0.00", "Liquido"},
    {"Custo_Liquido", "Custo Liq.", 18, "#,###,##0.00", "Custo"},
    {"Margem_Aquisicao", "% Mar Aq.", 13, "#,###,##0.00", ""},
    {"Percentual_Comissao_Comprador", "% Compr.", 11, "##0.00", ""},
    {"Valor_Comissao_Comprador", "Vlr. Compr", 14, "##0.00", "Comprador"},
    {"Percentual_Comissao_Venda", "% Comiss.", 11, "##0.00", ""},
    {"Valor_Comissao_Venda", "Vlr Comiss.", 15, "##0.00", "Venda"},
    {"Resultado", "Resultado", 19, "###,###,##0.00", "Resultado"},
    {"Perc_Resultado", "% Res.", 11, "", ""},
};

// The left edge is the sum of the widths before the column, so changing one width moves every
// column to its right. For index 4 it is 16 + 17 + 16 + 22 = 71.
double esquerdaRelExtrato(int indice)
{
    double x = 0;
    for (int i = 0; i < indice; ++i)
        x += kColunas_Rel_Extrato[i].largura;
    return x;
}

// A footer's sums under their columns, "% Res." and the group's acquisition margin.
void rodapeExtrato(Report &r, Group &g, const QString &sufixo, const QString &titulo)
{
    Band &b = g.footer();
    b.setHeight(6);
    // The suffix keeps the two footers' totals apart within one report, for instance
    // totBruto_Terceiro and totBruto_Representante. The lambda holds its own copy of the suffix
    // because the stored expressions below keep a copy of the lambda after this function returns.
    const auto nome = [sufixo](const char *soma) { return QStringLiteral("tot") + QString::fromLatin1(soma) + sufixo; };
    for (const Coluna_Rel_Extrato &c : kColunas_Rel_Extrato) {
        if (!*c.soma)
            continue;
        const QString campo = QString::fromLatin1(c.nome);
        // "Resultado" is not read as a field but computed for each row, so its sum needs an
        // expression instead of a field name.
        if (campo == QLatin1String("Resultado"))
            r.addSum(nome(c.soma), [](const ReportContext &x) { return QVariant(resultado(x).toString()); }, TotalScope::Group, &g);
        else
            r.addSum(nome(c.soma), campo, TotalScope::Group, &g);
    }
    // The net value at cost of acquisition: each row's net value less its margin.
    r.addSum(nome("Aquisicao"),
             [](const ReportContext &x) {
                 const vx::Decimal margem = decimalDe(x, "Margem_Aquisicao");
                 // A net value of 200 with a margin of 20 adds 200 x (1 - 0.20) = 160.
                 return QVariant((decimalDe(x, "Valor_Liquido") * (vx::Decimal(1) - margem.divide(vx::Decimal(100), 8))).toString());
             },
             TotalScope::Group, &g);

    b.addHorizontalLine(QStringLiteral("qrsTotal") + sufixo, esquerdaRelExtrato(4), 0.5, 277 - esquerdaRelExtrato(4));
    b.addText(QStringLiteral("qrlTitulo") + sufixo, {0, 1.2, esquerdaRelExtrato(4) - 1, 4.5}, titulo).setBold(true).setAlignment(kDireita_Extrato);
    for (int i = 0; i < int(std::size(kColunas_Rel_Extrato)); ++i) {
        const Coluna_Rel_Extrato &c = kColunas_Rel_Extrato[i];
        const QString campo = QString::fromLatin1(c.nome);
        const QRectF lugar(esquerdaRelExtrato(i) + 0.5, 1.2, c.largura - 1, 4.5);
        // Columns with a total show it under the same left edge as their rows. Of the others, just
        // the result percentage and the acquisition margin get a footer item, both recomputed from
        // totals because percentages can't be added up.
        if (*c.soma) {
            b.addText(QStringLiteral("qrl") + campo + sufixo, lugar).setTotal(nome(c.soma)).setDisplayFormat(QString::fromLatin1(c.formato))
                .setBold(true).setAlignment(kDireita_Extrato);
        } else if (campo == QLatin1String("Perc_Resultado")) {
            b.addText(QStringLiteral("qrl") + campo + sufixo, lugar)
                .setExpression([nome](const ReportContext &x) { return percentual(x.total(nome("Resultado")), x.total(nome("Liquido"))); })
                .setBold(true).setAlignment(kDireita_Extrato);
        } else if (campo == QLatin1String("Margem_Aquisicao")) {
            b.addText(QStringLiteral("qrl") + campo + sufixo, lugar)
                .setExpression([nome](const ReportContext &x) {
                    const vx::Decimal liquido = x.total(nome("Liquido"));
                    if (liquido.isZero())
                        return QVariant(QString());
                    // This weights the margin by value. Rows of 100 at 20% and 300 at 40% sum to
                    // 80 + 180 = 260, which is 65% of 400, so the group shows 35.00 and not the
                    // plain average of 30.
                    const vx::Decimal aquisicao = (x.total(nome("Aquisicao")) * vx::Decimal(100)).divide(liquido, 4);
                    return QVariant(vx::formatFloat(kValor_Extrato, vx::Decimal(100) - aquisicao));
                })
                .setBold(true).setAlignment(kDireita_Extrato);
        }
    }
}

} // namespace

// The lambdas stored here capture this, so the object must stay at the same address for as long as
// the report is used. They read Empresa, Periodo and the print data when they run, which lets the
// caller set those after construction.
TrptExtrato_de_Comissoes_por_Representante::TrptExtrato_de_Comissoes_por_Representante(QWidget *owner)
    : owner_(owner), linhas_(cdsExtrato_Rel)
{
    // Connected before the dataset is used, so that the calculated commission fields are filled by
    // the same calculo_ that Preparar resets.
    cdsExtrato_Rel.onCalcFields = [this](vx::ClientDataSet &ds) { calculo_.Calcular(ds); };

    Report &r = qrpExtrato;
    r.setTitle(QStringLiteral("Extrato de Comissões por Representante"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&linhas_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(19);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 6})
        .setExpression([this](const ReportContext &) { return QVariant(Empresa); })
        .setFontSize(11)
        .setBold(true);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 6.5, largura, 6}, QStringLiteral("Extrato de Comissões por Representante"))
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 13, largura, 5})
        .setExpression([this](const ReportContext &) { return QVariant(Periodo); })
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // This group prints just the name heading. The representative's totals hang on the next group,
    // which also breaks on the CNPJ.
    Group &representante = r.addGroup(QStringLiteral("qrgRepresentante"));
    representante.setKeyField(QStringLiteral("Nome_do_Representante"));
    representante.header().setHeight(6);
    representante.header().addText(QStringLiteral("qrlRepresentante"), {0, 1, 28, 5}, QStringLiteral("Representante:")).setBold(true);
    representante.header()
        .addField(QStringLiteral("qrdbNome_do_Representante"), {28, 1, 200, 5}, QStringLiteral("Nome_do_Representante"))
        .setBold(true);

    Group &cnpj = r.addGroup(QStringLiteral("qrgRepresentante_CNPJ"));
    cnpj.setKey([](const ReportContext &c) {
        // Joining name and CNPJ makes the key change when either does, so two representatives with
        // the same name but different CNPJs get separate totals under one heading.
        return QVariant(c.text(QStringLiteral("Nome_do_Representante")) + QLatin1Char('|') + c.text(QStringLiteral("CNPJ_CPF_do_Representante")));
    });

    Group &terceiro = r.addGroup(QStringLiteral("qrgTerceiro"));
    terceiro.setKeyField(QStringLiteral("CNPJ_CPF_Terceiro"));
    Band &gh = terceiro.header();
    gh.setHeight(12);
    gh.addText(QStringLiteral("qrlTerceiro"), {0, 1, 18, 5}, QStringLiteral("Terceiro:")).setBold(true);
    gh.addField(QStringLiteral("qrdbRazao_Cliente"), {18, 1, 200, 5}, QStringLiteral("Razao_Cliente")).setBold(true);
    for (int i = 0; i < int(std::size(kColunas_Rel_Extrato)); ++i) {
        const Coluna_Rel_Extrato &c = kColunas_Rel_Extrato[i];
        gh.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(c.nome), {esquerdaRelExtrato(i) + 0.5, 7, c.largura - 1, 4.5},
                   QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment((i >= 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    gh.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 11.5, largura);

    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    for (int i = 0; i < int(std::size(kColunas_Rel_Extrato)); ++i) {
        const Coluna_Rel_Extrato &c = kColunas_Rel_Extrato[i];
        const QString campo = QString::fromLatin1(c.nome);
        const QRectF lugar(esquerdaRelExtrato(i) + 0.5, 0, c.largura - 1, 4.5);
        // The two result columns are not dataset fields. They start as empty text items and get
        // their expressions after the loop, where they are looked up by the "qrdb" name given
        // here.
        TextItem &item = campo == QLatin1String("Resultado") || campo == QLatin1String("Perc_Resultado")
                             ? detalhe.addText(QStringLiteral("qrdb") + campo, lugar)
                             : detalhe.addField(QStringLiteral("qrdb") + campo, lugar, campo);
        if (*c.formato)
            item.setDisplayFormat(QString::fromLatin1(c.formato));
        if (i >= 4)
            item.setAlignment(kDireita_Extrato);
    }
    detalhe.text(QStringLiteral("qrdbResultado")).setExpression([](const ReportContext &c) { return QVariant(resultado(c).toString()); });
    detalhe.text(QStringLiteral("qrdbPerc_Resultado")).setExpression([](const ReportContext &c) {
        return percentual(resultado(c), decimalDe(c, "Valor_Liquido"));
    });

    // The same builder serves both levels. Each call needs its own suffix, since it names both the
    // totals and the printed items.
    rodapeExtrato(r, terceiro, QStringLiteral("_Terceiro"), QStringLiteral("Totais por Terceiro"));
    rodapeExtrato(r, cnpj, QStringLiteral("_Representante"), QStringLiteral("Totais por Representante:"));

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1.5, 50, 4.5})
        .setExpression([this](const ReportContext &) { return QVariant(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), impressao_)); });
    rodape.addText(QStringLiteral("qrlResponsavel"), {60, 1.5, 150, 4.5})
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_); });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 40, 1.5, 40, 4.5}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(kDireita_Extrato);
}

PageModel TrptExtrato_de_Comissoes_por_Representante::Preparar()
{
    // The time, the user and the reset of the calculation come before layout(), because the footer
    // expressions read impressao_ and responsavel_ and the rows' commissions go through calculo_.
    // Each call takes a new time stamp.
    impressao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    calculo_.Limpar();
    return qrpExtrato.layout();
}

void TrptExtrato_de_Comissoes_por_Representante::Visualizar()
{
    // The pages are laid out before the window opens. The preview is a local object, which works
    // because the modal call returns once the window has closed.
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}
