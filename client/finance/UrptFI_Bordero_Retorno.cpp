/*
 * Lays out the items of a bank return grouped by occurrence, with sums closing each group. The
 * constructor sets up the whole layout once, while the data set is still empty; the rows and the
 * title are read when the report is laid out, so both must be in place before Paginas or
 * Visualizar is called. One list of columns feeds the titles, the item lines and the sums, which
 * keeps the three in step.
 */
#include "client/finance/UrptFI_Bordero_Retorno.h"

#include "client/finance/UrptFI_Relatorio_de_Titulos.h"

#include "platform/report/Listing.h"

#include <QDate>

using namespace vx::report;

// Named: the unity build puts other report files beside this one.
namespace Retorno_de_Bordero {

const QString kValor_Retorno = QStringLiteral("###,###,##0.00");
constexpr Qt::Alignment kDireita_Retorno = Qt::AlignRight | Qt::AlignVCenter;

ListingColumn texto(const char *campo, const char *titulo, double largura) { return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura}; }
// Amounts align right and use the same format that is later handed to the sums, so items and
// totals read alike.
ListingColumn valor(const char *campo, const char *titulo, double largura)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, kDireita_Retorno, kValor_Retorno};
}
// A date the bank left in zeros prints blank.
ListingColumn data(const char *campo, const char *titulo, double largura)
{
    const QString nome = QString::fromLatin1(campo);
    // The expression runs at layout, long after this function has returned, so it holds its own
    // copy of the field name.
    return {nome, QString::fromUtf8(titulo), largura, Qt::AlignLeft, {}, [nome](const ReportContext &c) {
                const QDate d = c.value(nome).toDate();
                // Day zero of the TDateTime count, 30/12/1899, is a valid QDate, so isValid alone
                // would let it print; the first date that prints is 31/12/1899.
                return QVariant(d.isValid() && d > QDate(1899, 12, 30) ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            }};
}

} // namespace Retorno_de_Bordero

// rows_ is declared after the data set in the class, so the data set already exists when rows_ is
// bound to it. The report then points at rows_ and the title expression at this object, so the
// object must stay where it was built.
TrptFI_Bordero_Retorno::TrptFI_Bordero_Retorno(QWidget *owner) : owner_(owner), rows_(cdsFI_Retorno_Bordero)
{
    using namespace Retorno_de_Bordero;
    Report &r = QrptFI_Bordero_Retorno;
    r.setTitle(QStringLiteral("Relatório de Retorno de Borderô"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    QFont fonte = r.defaultFont();
    fonte.setPointSizeF(6.5);
    r.setDefaultFont(fonte);
    // Read after the margins are set: a 297 mm page less 8 on each side leaves 281, and the column
    // widths below add up to 258.
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlTitulo_Relatorio"), {0, 1, largura, 6}).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Titulo_Relatorio); });
    cabecalho.addText(QStringLiteral("qrlArquivo"), {0, 8, 14, 4}, QStringLiteral("Arquivo:")).setBold(true);
    cabecalho.addField(QStringLiteral("qrdbNome_Arquivo"), {14, 8, 120, 4}, QStringLiteral("Nome_Arquivo"));

    Group &ocorrencia = r.addGroup(QStringLiteral("Grupo_Ocorrencia"));
    // Nothing here sorts the rows, so the items of one occurrence should already be adjacent in
    // the data set.
    ocorrencia.setKeyField(QStringLiteral("Codigo_da_Ocorrencia"));
    Band &cab = ocorrencia.header().setHeight(5);
    cab.addText(QStringLiteral("qrlOcorrencia"), {0, 0.5, 18, 4}, QStringLiteral("Ocorrência:")).setBold(true);
    cab.addField(QStringLiteral("qrdbCodigo_da_Ocorrencia"), {18, 0.5, 10, 4}, QStringLiteral("Codigo_da_Ocorrencia")).setBold(true);
    cab.addField(QStringLiteral("qrdbDescr_Instrucao_Bancaria"), {30, 0.5, 100, 4}, QStringLiteral("Descr_Instrucao_Bancaria")).setBold(true);

    const std::vector<ListingColumn> colunas = {
        texto("Numero_Bancario", "Nr. Bancário/Autenticação", 30), texto("Numero_Titulo", "Título", 16), texto("Razao_Social", "Razão Social", 40),
        data("Data_de_Vencimento", "Vencimento", 14), valor("Valor_do_Titulo", "Valor Título", 16), valor("Valor_do_Abatimento", "Abatimento", 14),
        valor("Valor_do_Desconto", "Desconto", 14), valor("Juros_Cobrado", "Juros Cobr.", 14), valor("Outras_Despesas", "Outras Desp", 14),
        valor("Outros_Creditos", "Outros Cred.", 14), valor("Mora_Pago", "Mora Pago", 14), valor("Tarifa_de_Cobranca", "Tarifa Cobr", 14),
        valor("Valor_Pago", "Valor Pago", 16), data("Data_de_Credito", "Crédito", 14), data("Data_de_Pagamento", "Pagamento", 14),
    };
    Band &banda = r.detail();
    banda.setHeight(3.8);
    // The column titles hang from the group's header, so they come with each occurrence rather
    // than from the page header.
    Band &titulos = cab.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    const std::vector<double> esquerdas = addColumns(titulos, banda, colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);
    // The sums have group scope and go in the occurrence's footer; no total of the whole report is
    // added.
    Somas_de_Titulos(r, ocorrencia.footer(), QStringLiteral("Ocorrencia"), QStringLiteral("Total da Ocorrência:"), colunas, esquerdas, TotalScope::Group,
                     &ocorrencia, kValor_Retorno);
}

PageModel TrptFI_Bordero_Retorno::Paginas() { return QrptFI_Bordero_Retorno.layout(); }

void TrptFI_Bordero_Retorno::Visualizar() { Mostrar_Relatorio_de_Titulos(QrptFI_Bordero_Retorno, owner_, QStringLiteral("Relatório de Retorno de Borderô")); }
