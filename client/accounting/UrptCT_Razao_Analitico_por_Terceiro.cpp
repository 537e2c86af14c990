/*
 * Prints one flat select as a ledger by company and third party, borrowing the column and text
 * helpers of the analytic ledger. The constructor fixes the bands, expressions and sums; Abrir
 * loads the rows; Paginas and Visualizar lay them out after Preparar has filled the footer. Each
 * row carries what its line and its group header show, so nothing more is read per group. Periodo
 * is printed exactly as the caller left it, so it must be set before printing.
 */
#include "client/accounting/UrptCT_Razao_Analitico_por_Terceiro.h"

#include "client/accounting/UrptCT_Razao_Analitico.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace {

const QString kValor_Terceiro = QStringLiteral("#,###,###,##0.00");

// The lines' columns: name, heading, left edge and width in mm.
const Coluna_do_Razao kColunasTerceiro[] = {
    {"Lote", "Lote", 0, 30, false},
    {"Lancamento", "Lançamento", 31, 17, false},
    {"Serie", "Série", 49, 9, false},
    {"Documento", "Doc.", 59, 18, false},
    {"Conta", "C. Contábil", 78, 60, false},
    {"Historico", "Historico", 139, 91, false},
    {"Valor_Debito", "Valor Débito", 231, 22, true},
    {"Valor_Credito", "Valor Crédito", 254, 23, true},
};

// An unknown name falls back to the "Lote" column at the left edge.
const Coluna_do_Razao &Coluna_Terceiro(const char *nome) { return Coluna_Nomeada(kColunasTerceiro, nome); }

// The debit and credit sums of a footer line under their columns.
void Somas(Band &banda, const QString &prefixo, const QString &debito, const QString &credito)
{
    // The sums are looked up by name, so the names passed in must match those registered with
    // addSum.
    for (const auto &[coluna, total] : {std::pair{"Valor_Debito", debito}, std::pair{"Valor_Credito", credito}}) {
        const Coluna_do_Razao &c = Coluna_Terceiro(coluna);
        // The item's name joins the prefix to what follows the first underscore of the column:
        // "qrlSubTotal" and "Valor_Debito" give "qrlSubTotal_Debito".
        banda.addText(prefixo + QLatin1Char('_') + QString::fromLatin1(coluna).section(QLatin1Char('_'), 1), {c.esquerda, 1.5, c.largura, 4})
            .setTotal(total)
            .setDisplayFormat(kValor_Terceiro)
            .setAlignment(Qt::AlignRight)
            .setBold(true);
    }
}

} // namespace

TrptCT_Razao_Analitico_por_Terceiro::TrptCT_Razao_Analitico_por_Terceiro(QWidget *owner) : owner_(owner), rows_(cdsCT_Lancamento)
{
    Report &r = qrpRazao_Analitico_por_Terceiro;
    r.setTitle(QStringLiteral("Relatório Razão Analítico por Cliente/Fornecedor"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape));
    r.pageSetup().margins = QMarginsF(10, 8, 10, 8);
    r.setSource(&rows_);
    r.setPrintIfEmpty(false);
    // With 10 mm margins A4 landscape leaves 277 mm, which the columns use up entirely (254 + 23
    // for the credit).
    const double largura = r.pageSetup().printableRect().width();

    Band &titulo = r.titleBand();
    titulo.setHeight(12);
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 6}, QStringLiteral("Relatório Analítico por Cliente/Fornecedor"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Read through an expression because Periodo is still empty when the constructor runs.
    titulo.addText(QStringLiteral("qrlPeriodo"), {0, 7, largura, 4.5}).setAlignment(Qt::AlignHCenter).setExpression([this](const ReportContext &) {
        return Periodo;
    });

    Group &terceiro = r.addGroup(QStringLiteral("qrgTerceiro"));
    // The same third party in two companies makes two groups. The name is not part of the key, so
    // consecutive rows with one CNPJ_CPF under different names stay together, as do a company's
    // rows where it is blank.
    terceiro.setKey([](const ReportContext &c) { return QVariant(Texto_do_Razao(c, "ID_Empresa") + QLatin1Char('|') + Texto_do_Razao(c, "CNPJ_CPF")); });
    terceiro.setNewPage(true);
    Band &topo = terceiro.header();
    topo.setHeight(16);
    topo.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 4.5}).setFontSize(9).setExpression([](const ReportContext &c) {
        return Empresa_do_Razao(c);
    });
    topo.addText(QStringLiteral("qrlTerceiro"), {0, 5, largura, 4.5}).setBold(true).setExpression([](const ReportContext &c) {
        return Texto_do_Razao(c, "Razao_Social_Terceiro") + QStringLiteral(" - ") + QStringLiteral("CNPJ : ")
               + Formatar_CNPJ_CPF(Texto_do_Razao(c, "CNPJ_CPF"));
    });
    Titulos_das_Colunas(topo, kColunasTerceiro, 11);
    topo.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 15.5, largura);

    Band &linha = r.detail();
    linha.setHeight(4);
    // Several column names here are not dataset fields: "Lote" shows Descricao_Lote and
    // "Lancamento" shows Data_do_Lancamento. That is why the items below each get their own
    // expression, and why a new column needs one too.
    Itens_das_Colunas(linha, kColunasTerceiro);
    linha.text(QStringLiteral("qrdbLote")).setExpression([](const ReportContext &c) { return Texto_do_Razao(c, "Descricao_Lote"); });
    linha.text(QStringLiteral("qrdbLancamento")).setExpression([](const ReportContext &c) {
        return vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), c.value(QStringLiteral("Data_do_Lancamento")).toDateTime());
    });
    // A series prints only when filled and above 0.
    linha.text(QStringLiteral("qrdbSerie")).setExpression([](const ReportContext &c) {
        // The conversion gives 0 for empty text and for anything that is not a whole number, so
        // those print blank just like "0". A series such as "001" passes and prints as stored,
        // zeros included.
        const QString serie = Texto_do_Razao(c, "Documento_Serie");
        return serie.toLongLong() > 0 ? serie : QString();
    });
    linha.text(QStringLiteral("qrdbDocumento")).setExpression([](const ReportContext &c) { return Texto_do_Razao(c, "Documento"); });
    linha.text(QStringLiteral("qrdbConta")).setExpression([](const ReportContext &c) {
        return Texto_do_Razao(c, "ID_Conta_Contabil") + QStringLiteral(" - ") + Texto_do_Razao(c, "Descricao_Conta_Contabil");
    });
    linha.text(QStringLiteral("qrdbHistorico")).setExpression([](const ReportContext &c) { return Texto_do_Razao(c, "Historico_do_Lancamento"); });
    // These two columns do bear the names of their fields, so they are bound directly and keep a
    // numeric value for the format.
    for (const char *valor : {"Valor_Debito", "Valor_Credito"})
        linha.text(QStringLiteral("qrdb") + QLatin1String(valor)).setField(QString::fromLatin1(valor)).setDisplayFormat(kValor_Terceiro);
    // Two pairs of sums run over the same amounts. The "sub" pair restarts with each group and the
    // "tot" pair runs through the report: groups with debits of 100 and 250 print those as
    // subtotals and 350 as the general total.
    r.addSum(QStringLiteral("subDebito"), QStringLiteral("Valor_Debito"), TotalScope::Group, &terceiro);
    r.addSum(QStringLiteral("subCredito"), QStringLiteral("Valor_Credito"), TotalScope::Group, &terceiro);
    r.addSum(QStringLiteral("totDebito"), QStringLiteral("Valor_Debito"));
    r.addSum(QStringLiteral("totCredito"), QStringLiteral("Valor_Credito"));

    Band &fim = terceiro.footer();
    fim.setHeight(6);
    fim.addHorizontalLine(QStringLiteral("qrsSubTotal"), 0, 0.5, largura);
    // The label starts at the "Historico" column, leaving the debit and credit columns free for
    // the sums that Somas adds on the same line.
    fim.addText(QStringLiteral("qrlSubTotal"), {Coluna_Terceiro("Historico").esquerda, 1.5, 40, 4}, QStringLiteral("SubTotal:")).setBold(true);
    Somas(fim, QStringLiteral("qrlSubTotal"), QStringLiteral("subDebito"), QStringLiteral("subCredito"));

    Band &resumo = r.summary();
    resumo.setHeight(6);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal_Geral"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {Coluna_Terceiro("Historico").esquerda, 1.5, 40, 4}, QStringLiteral("Total Geral:")).setBold(true);
    Somas(resumo, QStringLiteral("qrlTotal_Geral"), QStringLiteral("totDebito"), QStringLiteral("totCredito"));

    Band &rodape = r.pageFooter();
    rodape.setHeight(6);
    rodape.addHorizontalLine(QStringLiteral("qrsRodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 1.5, 28, 4}, QStringLiteral("Data da Impressão:"));
    rodape.addText(QStringLiteral("qrlData"), {28, 1.5, 20, 4});
    rodape.addText(QStringLiteral("qrlImpresso_por"), {60, 1.5, 20, 4}, QStringLiteral("Impresso por : "));
    // This item and "qrlData" have no text yet; Preparar looks both up by these names, so renaming
    // one means changing it there as well.
    rodape.addText(QStringLiteral("qrlUsuario"), {80, 1.5, 80, 4});
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 30, 1.5, 14, 4}, QStringLiteral("Página:"));
    rodape.addText(QStringLiteral("qrlNumero_Pagina"), {largura - 16, 1.5, 16, 4}).setPageNumber(QStringLiteral("%1"));
}

void TrptCT_Razao_Analitico_por_Terceiro::Abrir(const QString &Sentenca)
{
    // Closing first drops the rows of an earlier select before the new one is requested.
    cdsCT_Lancamento.close();
    Mensagem_Aguarde aguarde;
    Abrir_Tabela(cdsCT_Lancamento, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"), Sentenca);
}

// The print date and the user who prints.
void TrptCT_Razao_Analitico_por_Terceiro::Preparar()
{
    Band &rodape = qrpRazao_Analitico_por_Terceiro.pageFooter();
    rodape.text(QStringLiteral("qrlData")).setText(vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), vx::today()));
    // The name is queried at each print and not in the constructor, so a report object that is
    // kept still shows the current user. This needs the main form to exist and costs one query per
    // call of Paginas or Visualizar.
    rodape.text(QStringLiteral("qrlUsuario"))
        .setText(Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_Entidade  From CA_Entidade  Where ID_Entidade = ") + vx::sqlNumber(frmMain->Entidade_Atual))
                     .trimmed());
}

PageModel TrptCT_Razao_Analitico_por_Terceiro::Paginas()
{
    Preparar();
    return qrpRazao_Analitico_por_Terceiro.layout();
}

void TrptCT_Razao_Analitico_por_Terceiro::Visualizar()
{
    // The footer has to be filled before the preview lays out the pages.
    Preparar();
    preview(qrpRazao_Analitico_por_Terceiro, owner_);
}
