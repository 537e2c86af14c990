/*
 * Prints the chart of accounts, one line per row of cdsCT_Plano_Conta. The constructor places
 * captions and fields from one table of columns, then gives each field an expression that turns
 * the row's codes into readable words. Paginas and Visualizar both run Preparar_Dados first, which
 * fills in the company's name and the date. None of these functions opens the dataset, so its rows
 * must be loaded beforehand.
 */
#include "client/accounting/UrptCT_Plano_Conta.h"

#include "client/accounting/Conta_Contabil.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace {

// The columns of the listing: heading, left edge and width in mm.
struct ColunaPlanoConta {
    // Links the table to the items: "qrl" plus this names the caption and "qrdb" plus this the
    // field, which the expressions below look up.
    const char *nome;
    const char *titulo;
    double esquerda;
    double largura;
};

// Each column leaves 1 mm before the next, and the last ends at 161 + 29 = 190 mm. Moving one edge
// means shifting the columns to its right.
const ColunaPlanoConta kColunasPlanoConta[] = {
    {"Conta", "Conta Contábil", 0, 26},        {"Tipo", "Tipo", 27, 16},
    {"Descricao", "Descrição", 44, 62},        {"Lancamento", "Lanc./Tot.", 107, 20},
    {"Totalizadora", "Conta Totalizadora", 128, 32}, {"Referenciada", "Referenciada", 161, 29},
};

} // namespace

TrptCT_Plano_Conta::TrptCT_Plano_Conta(QWidget *owner) : owner_(owner), rows_(cdsCT_Plano_Conta)
{
    Report &r = qrpPlano_Conta;
    r.setTitle(QStringLiteral("Impressão do Plano de Contas"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(16);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 7}, QStringLiteral("Plano de Contas"))
        .setFontSize(14)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titulo.addText(QStringLiteral("qrlRazao_Social_Empresa"), {0, 8, largura, 6})
        .setFontSize(10)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &cabecalho = r.columnHeader();
    cabecalho.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Caption and field share the same edge and width, so they stay aligned when the table
    // changes.
    for (const ColunaPlanoConta &c : kColunasPlanoConta) {
        const QString nome = QString::fromLatin1(c.nome);
        cabecalho.addText(QStringLiteral("qrl") + nome, {c.esquerda, 0, c.largura, 5}, QString::fromUtf8(c.titulo)).setBold(true);
        detalhe.addText(QStringLiteral("qrdb") + nome, {c.esquerda, 0, c.largura, 5});
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 5.5, largura);

    // The expressions run during layout, long after the constructor has returned, so they take
    // this local helper by copy; a reference to it would be dangling by then.
    const auto texto = [](const ReportContext &c, const char *campo) { return c.text(QString::fromLatin1(campo)).trimmed(); };
    detalhe.text(QStringLiteral("qrdbConta")).setExpression([=](const ReportContext &c) {
        return Conta_Contabil_Inteira(texto(c, "ID_Conta_Contabil"));
    });
    detalhe.text(QStringLiteral("qrdbTipo")).setExpression([=](const ReportContext &c) {
        // Only "C" is told apart: an empty or unknown type also prints as "Devedora".
        return texto(c, "Tipo_de_Conta_Contabil") == QLatin1String("C") ? QStringLiteral("Credora") : QStringLiteral("Devedora");
    });
    detalhe.text(QStringLiteral("qrdbDescricao")).setExpression([=](const ReportContext &c) { return texto(c, "Descricao_Conta_Contabil"); });
    detalhe.text(QStringLiteral("qrdbLancamento")).setExpression([=](const ReportContext &c) {
        // Any code but "L" reads "Totalizadora", whereas the bold below asks for exactly "T".
        return texto(c, "Lancamento_ou_Totalizadora") == QLatin1String("L") ? QStringLiteral("Lançamento") : QStringLiteral("Totalizadora");
    });
    detalhe.text(QStringLiteral("qrdbTotalizadora")).setExpression([=](const ReportContext &c) { return texto(c, "ID_Conta_Totalizadora"); });
    detalhe.text(QStringLiteral("qrdbReferenciada")).setExpression([=](const ReportContext &c) { return texto(c, "ECD_COD_CTA_REF"); });
    // A totalling account's code and name stand out.
    detalhe.beforePrint = [=](BandEvent &e) {
        // Bold is set both ways on each row because the same two items print the next account.
        const bool totalizadora = texto(e.context, "Lancamento_ou_Totalizadora") == QLatin1String("T");
        e.band.text(QStringLiteral("qrdbConta")).setBold(totalizadora);
        e.band.text(QStringLiteral("qrdbDescricao")).setBold(totalizadora);
    };

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addText(QStringLiteral("qrlData_Emissao"), {0, 1, 28, 4}, QStringLiteral("Data da Emissão:"));
    rodape.addText(QStringLiteral("qrlData"), {28, 1, 30, 4});
    // Placed from the right edge: the caption ends at largura − 15 and the number starts 1 mm
    // later, at largura − 14.
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1, 15, 4}, QStringLiteral("Página:")).setAlignment(Qt::AlignRight);
    rodape.addText(QStringLiteral("qrlNumero_Pagina"), {largura - 14, 1, 14, 4}).setPageNumber(QStringLiteral("%1"));
}

// The company's legal name and the day of issue.
void TrptCT_Plano_Conta::Preparar_Dados()
{
    // Asked from the server on each run, for the company current in frmMain at that moment; the
    // main window must therefore exist.
    qrpPlano_Conta.titleBand().text(QStringLiteral("qrlRazao_Social_Empresa"))
        .setText(Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                             + vx::sqlNumber(frmMain->Empresa_Atual))
                     .trimmed());
    qrpPlano_Conta.pageFooter().text(QStringLiteral("qrlData")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::today()));
}

PageModel TrptCT_Plano_Conta::Paginas()
{
    Preparar_Dados();
    return qrpPlano_Conta.layout();
}

void TrptCT_Plano_Conta::Visualizar()
{
    // The name and the date are plain texts held by the bands, so they are renewed before each
    // preview, as Paginas does before its layout.
    Preparar_Dados();
    preview(qrpPlano_Conta, owner_);
}
