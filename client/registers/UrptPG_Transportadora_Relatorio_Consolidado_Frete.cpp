/*
 * Prints the freight reconciliation of shipments as a landscape table with totals on the last
 * band. One column table drives the headings, the detail fields and the totals, which keeps the
 * three aligned. The constructor binds cdsFA_Carregamento_Relatorio to its provider but does not
 * open it; its rows feed the detail band. Preparar() reads the company name and lays out the
 * pages, and Visualizar() shows them in a modal preview.
 */
#include "client/registers/UrptPG_Transportadora_Relatorio_Consolidado_Frete.h"

#include "client/registers/UrptPG_Transportadora_Valor_Frete.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

// campo serves both as the dataset field and as the ending of the item names, so it has to match a
// field of cdsFA_Carregamento_Relatorio. mascara also decides alignment: columns with a mask go to
// the right, texts to the left.
struct Coluna_Consolidado {
    const char *campo;
    const char *titulo;
    double esquerda, largura;
    const char *mascara; // empty: a text
};
// Positions are written out, not computed: a column starts at or after the end of the one before,
// as 55 + 58 = 113 for Tipo_Veiculo. Widening one means moving those to its right, and the last
// ends at 255 + 22 = 277, which has to fit the printable width.
const Coluna_Consolidado kColunas_Consolidado[] = {
    {"Nome_Razao_Transportadora", "Transportadora", 0, 55, ""},
    {"Razao_Social_Terceiro", "Terceiro", 55, 58, ""},
    {"Tipo_Veiculo", "Tipo Veículo", 113, 30, ""},
    {"Peso_Liquido", "Peso Líquido", 143, 26, "#,##0.000"},
    {"Peso_Bruto", "Peso Bruto", 169, 26, "#,##0.000"},
    {"Frete_Tonelada", "Frete Tonelada", 195, 28, "#,###,##0.00"},
    {"Outras_Despesas_Acessorias", "Outras Despesas", 223, 30, "#,###,##0.00"},
    {"Tipo", "Tipo", 255, 22, ""},
};

} // namespace

TrptPG_Transportadora_Relatorio_Consolidado_Frete::TrptPG_Transportadora_Relatorio_Consolidado_Frete(QWidget *owner)
    : owner_(owner), linhas_(cdsFA_Carregamento_Relatorio)
{
    // Needs the main window and its connection, so the report cannot be created before frmMain
    // exists.
    cdsFA_Carregamento_Relatorio.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"));

    Report &r = qrpRelatorio_Consolidado_Frete;
    r.setTitle(QStringLiteral("Relatório de Conciliação de Frete"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.setSource(&linhas_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(24);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 7}, QStringLiteral("Relatório de Conciliação de Frete"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // An expression instead of a fixed text, because empresa_ is still empty here and is read
    // later, in Preparar().
    cabecalho.addText(QStringLiteral("qrlNome_Empresa"), {0, 8, largura, 6})
        .setExpression([this](const ReportContext &) { return empresa_; })
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addBox(QStringLiteral("qrsCabecalho"), {0, 16, largura, 7});
    for (const Coluna_Consolidado &c : kColunas_Consolidado)
        cabecalho.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(c.campo), {c.esquerda + 1, 17, c.largura - 2, 5},
                          QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment((*c.mascara ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Uses the same inset as the headings: Peso_Liquido spans 143 to 169, and its text runs from
    // 144 to 168.
    for (const Coluna_Consolidado &c : kColunas_Consolidado) {
        TextItem &item = detalhe.addField(QStringLiteral("qrdb") + QString::fromLatin1(c.campo), {c.esquerda + 1, 0, c.largura - 2, 5},
                                          QString::fromLatin1(c.campo));
        if (*c.mascara)
            item.setDisplayFormat(QString::fromLatin1(c.mascara)).setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    // The freight per ton has no total.
    Band &total = r.summary();
    total.setHeight(7);
    total.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    total.addText(QStringLiteral("qrlTotal"), {1, 1.5, 40, 5}, QStringLiteral("TOTAL")).setBold(true);
    for (const Coluna_Consolidado &c : kColunas_Consolidado) {
        const QString campo = QString::fromLatin1(c.campo);
        // Tests names rather than masks, since Frete_Tonelada is numeric too but adding up rates
        // per ton would mean nothing.
        if (campo != QLatin1String("Peso_Liquido") && campo != QLatin1String("Peso_Bruto")
            && campo != QLatin1String("Outras_Despesas_Acessorias"))
            continue;
        // The sum and the item showing it are linked by name, such as totPeso_Liquido, so both
        // must be built the same way.
        r.addSum(QStringLiteral("tot") + campo, campo);
        total.addText(QStringLiteral("qrlTotal_") + campo, {c.esquerda + 1, 1.5, c.largura - 2, 5})
            .setTotal(QStringLiteral("tot") + campo)
            .setDisplayFormat(QStringLiteral("#,###,0.000"))
            .setBold(true)
            .setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    Rodape_Relatorio_Frete(r);
}

PageModel TrptPG_Transportadora_Relatorio_Consolidado_Frete::Preparar()
{
    // Must come before layout(), which evaluates the heading's expression. Reading it on each call
    // keeps the name in step with the current company.
    empresa_ = Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                           + vx::sqlNumber(frmMain->Empresa_Atual));
    return qrpRelatorio_Consolidado_Frete.layout();
}

void TrptPG_Transportadora_Relatorio_Consolidado_Frete::Visualizar()
{
    // The pages are complete before the window opens, so the preview shows the rows as they were
    // at this moment.
    ReportPreview janela(Preparar(), owner_);
    vx::showModal(janela);
}
