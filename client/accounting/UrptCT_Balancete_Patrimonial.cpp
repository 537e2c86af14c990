/*
 * Lays out the trial balance and prints one line per row of RxMDBalancete_Patrimonial_Relatorio.
 * The constructor creates that dataset empty and builds the bands; their expressions read the
 * public fields only while pages are laid out, so the caller sets fields and rows after
 * construction and before Paginas or Visualizar. Both of these pass through Preparar and then
 * layout(). During layout the sub-detail calls Abrir_Centros_de_Custo for the current account,
 * which refills a second dataset from the server for the band beneath that account.
 */
#include "client/accounting/UrptCT_Balancete_Patrimonial.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/FieldForm.h"

using namespace vx::report;

namespace Balancete_Patrimonial_Relatorio {

const QString kValor = QStringLiteral("#,###,###,##0.00");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Trimming matters beyond looks: the result is compared with one-letter codes such as "T" or "D",
// and a padded value would match none of them.
QString Texto(const ReportContext &c, const char *campo) { return c.text(QString::fromLatin1(campo)).trimmed(); }

// The company ids of a joined list, as numbers only: the list is spliced into the select.
QString Lista_de_Empresas(const QString &Empresas)
{
    // Each part passes through a number, so nothing but digits and separators reaches the select.
    // "3, 7,,x" gives "3, 7, 0": the empty part is skipped, and text that is no number converts to
    // 0.
    QStringList ids;
    for (const QString &e : Empresas.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << vx::sqlNumber(e.trimmed().toLongLong());
    // An empty list becomes "0" because In () is not valid SQL; the select then looks for company
    // 0 alone.
    return ids.isEmpty() ? QStringLiteral("0") : ids.join(QStringLiteral(", "));
}

} // namespace Balancete_Patrimonial_Relatorio

// rows_ and centros_ wrap datasets that the class declares before them, so those already exist
// here; keep that order of members. Several lambdas below capture this, so the object has to stay
// in place while its report is in use.
TrptCT_Balancete_Patrimonial::TrptCT_Balancete_Patrimonial(QWidget *owner)
    : owner_(owner), rows_(RxMDBalancete_Patrimonial_Relatorio), centros_(cdsBalancete_Por_Centro_de_Custo)
{
    namespace B = Balancete_Patrimonial_Relatorio;
    using FT = vx::FieldType;
    vx::declareFields(RxMDBalancete_Patrimonial_Relatorio, {{"ID_Conta_Contabil", "Cta Contábil", FT::String, 20},
                                                             {"Descricao_Conta_Contabil", "Descrição", FT::String, 60},
                                                             {"Tipo_de_Conta_Contabil", "Tipo", FT::String, 20},
                                                             {"Lancamento_ou_Totalizadora", "L/T", FT::String, 20},
                                                             {"Saldo_Inicial", "Saldo Anterior", FT::BCD, 18},
                                                             {"Total_de_Debitos", "Total de Débitos", FT::BCD, 18},
                                                             {"Total_de_Creditos", "Total de Créditos", FT::BCD, 18},
                                                             {"ECD_COD_CTA_REF", "Conta Referenciada", FT::String, 20}});
    // The three amounts get 18 digits with two decimals before createDataSet opens the dataset
    // with these fields.
    for (const char *campo : {"Saldo_Inicial", "Total_de_Debitos", "Total_de_Creditos"})
        RxMDBalancete_Patrimonial_Relatorio.fieldByName(QString::fromLatin1(campo))->setPrecision(18, 2);
    RxMDBalancete_Patrimonial_Relatorio.createDataSet();

    Report &r = qrpBalancete_Patrimonial;
    r.setTitle(QStringLiteral("Balancete Patrimonial"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    // Page 1 only: the company, the title, the period and the captions.
    Band &titulo = r.titleBand();
    titulo.setHeight(24);
    // An expression and not a fixed text, because Empresa is still empty when the constructor
    // runs; the title and the period are handled alike.
    titulo.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(Empresa);
    });
    titulo.addText(QStringLiteral("qrlTitulo"), {0, 6, largura, 6}).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter).setExpression(
        [this](const ReportContext &) {
            return QVariant(Somente_Contas_de_Lancamento ? QStringLiteral("Balancete Patrimonial - Lancamentos") : QStringLiteral("Balancete Patrimonial"));
        });
    titulo.addText(QStringLiteral("qrlPeriodo"), {0, 13, largura, 5}).setAlignment(Qt::AlignHCenter).setExpression([this](const ReportContext &) {
        return QVariant(Periodo);
    });
    // The widths add up to 24 + 62 + 8 + 4 × 24 = 190 mm, the printable width of a 210 mm page
    // with 10 mm margins, so widening one column means narrowing another. The first column can
    // show the referenced account instead of the account's own code, but the cost-centre lookup
    // keeps using ID_Conta_Contabil.
    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("ID_Conta_Contabil"), QStringLiteral("Cta Contábil"), 24, Qt::AlignLeft, {},
         [this](const ReportContext &c) { return QVariant(B::Texto(c, Listar_Contas_Referenciadas ? "ECD_COD_CTA_REF" : "ID_Conta_Contabil")); }},
        {QStringLiteral("Descricao_Conta_Contabil"), QStringLiteral("Descrição"), 62, Qt::AlignLeft, {},
         [](const ReportContext &c) { return QVariant(B::Texto(c, "Descricao_Conta_Contabil")); }},
        {QStringLiteral("Tipo_de_Conta_Contabil"), QStringLiteral("Tipo"), 8, Qt::AlignLeft},
        {QStringLiteral("Saldo_Inicial"), QStringLiteral("Saldo Anterior"), 24, B::kDireita, B::kValor},
        {QStringLiteral("Total_de_Debitos"), QStringLiteral("Total de Débitos"), 24, B::kDireita, B::kValor},
        {QStringLiteral("Total_de_Creditos"), QStringLiteral("Total de Créditos"), 24, B::kDireita, B::kValor},
        {QStringLiteral("Saldo_Final"), QStringLiteral("Saldo Final"), 24, B::kDireita, {},
         [](const ReportContext &c) {
             // The dataset has no Saldo_Final field: the value is worked out from the row's type
             // and three amounts. It arrives as formatted text, which is why this column carries
             // no display format.
             return QVariant(Saldo_Final(B::Texto(c, "Tipo_de_Conta_Contabil"), c.decimal(QStringLiteral("Saldo_Inicial")),
                                         c.decimal(QStringLiteral("Total_de_Debitos")), c.decimal(QStringLiteral("Total_de_Creditos"))));
         }},
    };
    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    Band &legendas = titulo.addChild(QStringLiteral("bndColunas"), 6);
    // The items made here are found again by name: the bold rule below asks for
    // qrdbDescricao_Conta_Contabil, so renaming that column means changing the lookup too.
    addColumns(legendas, detalhe, colunas);
    legendas.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 5.5, largura);
    // A totalling account's name in bold.
    detalhe.beforePrint = [](BandEvent &e) {
        // Set to true or false on each row, since the same item prints the next account and would
        // otherwise stay bold.
        e.band.text(QStringLiteral("qrdbDescricao_Conta_Contabil")).setBold(B::Texto(e.context, "Lancamento_ou_Totalizadora") == QLatin1String("T"));
    };

    SubDetail &centros = r.addSubDetail(QStringLiteral("qrsdCentro_Custo"), &centros_);
    centros_de_custo_ = &centros;
    // With the option on, this sends one select per account printed, so a long balance costs as
    // many trips to the server. With it off no select is sent, and Preparar disables the band.
    centros.onMasterRow = [this](const ReportContext &c) {
        if (Detalhar_Balancete_por_Centro_de_Custo)
            Abrir_Centros_de_Custo(B::Texto(c, "ID_Conta_Contabil"));
    };
    Band &centro = centros.band();
    centro.setHeight(4);
    centro.addField(QStringLiteral("qrdbCodigo_Centro_Custo"), {28, 0, 18, 3.5}, QStringLiteral("Codigo_Centro_Custo")).setFontSize(7);
    centro.addField(QStringLiteral("qrdbDescricao_CC"), {47, 0, 70, 3.5}, QStringLiteral("Descricao_CC")).setFontSize(7);
    centro.addField(QStringLiteral("qrdbValor_Debito"), {142, 0, 23, 3.5}, QStringLiteral("Valor_Debito"))
        .setFontSize(7)
        .setDisplayFormat(B::kValor)
        .setAlignment(B::kDireita);
    centro.addField(QStringLiteral("qrdbValor_Credito"), {166, 0, 23, 3.5}, QStringLiteral("Valor_Credito"))
        .setFontSize(7)
        .setDisplayFormat(B::kValor)
        .setAlignment(B::kDireita);

    // The name is looked up while the footer prints, so frmMain must exist by then.
    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlResponsavel"), [](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    });
    // The issue time is taken when a run starts, not when the object is built, so a second run
    // gets its own time.
    r.beforePrint = [this](Report &, bool) { emissao_ = vx::now(); };
}

// With an opening balance of 1000, debits of 300 and credits of 450, type D closes at 1000 + 300 −
// 450 = 850 and type C at 1000 + 450 − 300 = 1150. The type is compared exactly, so it must come
// in trimmed.
QString TrptCT_Balancete_Patrimonial::Saldo_Final(const QString &Tipo, const vx::Decimal &Inicial, const vx::Decimal &Debitos,
                                                  const vx::Decimal &Creditos)
{
    namespace B = Balancete_Patrimonial_Relatorio;
    if (Tipo == QLatin1String("D"))
        return vx::formatFloat(B::kValor, Inicial + Debitos - Creditos);
    if (Tipo == QLatin1String("C"))
        return vx::formatFloat(B::kValor, Inicial + Creditos - Debitos);
    return {};
}

// Adds up the entries of all selected companies per cost centre code and description. The inner
// join leaves out entries without a cost centre, so these lines can add up to less than the
// account's own debits and credits. All four values go into one arg call, which replaces the
// markers in a single pass; a "%" inside an account id is therefore not taken for a marker.
void TrptCT_Balancete_Patrimonial::Abrir_Centros_de_Custo(const QString &ID_Conta_Contabil)
{
    namespace B = Balancete_Patrimonial_Relatorio;
    // The whole month of the run, also when it printed a date range.
    const QString sql =
        QStringLiteral("Select C.Codigo_Centro_Custo,  C.Descricao_CC,"
                       "  Cast(Sum(A.Valor_Debito) as Decimal(18,2)) as Valor_Debito,  Cast(Sum(A.Valor_Credito) as Decimal(18,2)) as Valor_Credito"
                       "  From CT_Lancamento A  Inner Join PG_Centro_Custo C On C.ID_Centro_Custo = A.ID_Centro_Custo"
                       "  Where A.ID_Empresa In (%1)    and A.Ano = %2    and A.Mes = %3    and A.ID_Conta_Contabil = %4"
                       "  Group By C.Codigo_Centro_Custo, C.Descricao_CC  Order By C.Codigo_Centro_Custo")
            .arg(B::Lista_de_Empresas(Empresas_Selecionadas), vx::sqlNumber(Ano_Selecionado), vx::sqlNumber(Mes_Selecionado),
                 vx::sqlText(ID_Conta_Contabil));
    // The first account opens the dataset through the accounting module; later ones find its
    // connection set and only run the new select on it.
    if (cdsBalancete_Por_Centro_de_Custo.connection())
        Reabrir_Tabela(cdsBalancete_Por_Centro_de_Custo, sql);
    else
        Abrir_Tabela(cdsBalancete_Por_Centro_de_Custo, QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"), sql);
}

void TrptCT_Balancete_Patrimonial::Preparar()
{
    // Applied before each layout because the option is a public field that may change between
    // runs.
    centros_de_custo_->band().setEnabled(Detalhar_Balancete_por_Centro_de_Custo);
}

PageModel TrptCT_Balancete_Patrimonial::Paginas()
{
    Preparar();
    return qrpBalancete_Patrimonial.layout();
}

void TrptCT_Balancete_Patrimonial::Visualizar()
{
    Preparar();
    // All pages, with their cost-centre selects, are laid out before the window appears. The
    // window is a local object, which is enough because showModal holds this function until it
    // closes.
    ReportPreview janela(qrpBalancete_Patrimonial.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
