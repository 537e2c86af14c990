/*
 * Lays out the gate's entry and exit report and shows it in a preview. The constructor defines the
 * page, the columns and a nested band of invoices, with no data read yet. The caller then fills
 * cdsPT_Entrada_Saida and the two period dates and calls Visualizar, which produces the pages. For
 * each master row the nested band calls cdsPT_Entrada_SaidaAfterScroll, which reloads
 * cdsPT_Entrada_Saida_Item for the current entry. The dates serve the title alone; they do not
 * filter the rows.
 */
#include "client/gate/UrptPT_Relatorio_de_Entrada_e_Saida_Portaria.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>

using namespace vx::report;

namespace Relatorio_Entrada_Saida_Portaria {

constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter, kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kToneladas = QStringLiteral("#,###,##0.000");

// Left to right, the captions over the detail's fields (widths in mm).
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Nome_Razao_Transportadora"), QStringLiteral("Transportadora"), 36, kEsquerda},
    {QStringLiteral("Placa"), QStringLiteral("Placa"), 14, kEsquerda},
    {QStringLiteral("Descricao_Tipo_Caminhao"), QStringLiteral("Tipo Caminhão"), 22, kEsquerda},
    {QStringLiteral("Data_Chegada"), QStringLiteral("Chegada"), 24, kEsquerda},
    {QStringLiteral("Data_Entrada"), QStringLiteral("Entrada"), 24, kEsquerda},
    {QStringLiteral("Data_Saida"), QStringLiteral("Saída"), 24, kEsquerda},
    {QStringLiteral("Tipo_Processo"), QStringLiteral("Tipo Proc."), 19, kEsquerda, {},
     [](const ReportContext &c) {
         // Whatever is not E, an empty value included, is shown as Carregamento.
         // cdsPT_Entrada_SaidaAfterScroll makes the same trimmed test to pick its select, so the
         // two must change together.
         return QVariant(c.text(QStringLiteral("Processo_de_Entrada_ou_Saida")).trimmed() == QLatin1String("E") ? QStringLiteral("Descarga")
                                                                                                            : QStringLiteral("Carregamento"));
     }},
    {QStringLiteral("Qtde_Total"), QStringLiteral("Qtde Total"), 18, kDireita, kToneladas},
    {QStringLiteral("Responsavel_Frete"), QStringLiteral("Resp. frete"), 18, kEsquerda},
    {QStringLiteral("Custo_Frete"), QStringLiteral("Custo Frete"), 18, kDireita, QStringLiteral("#,###,##0.00")},
    {QStringLiteral("Capacidade_Total_de_Carga"), QStringLiteral("Capacidade"), 17, kDireita, kToneladas},
    {QStringLiteral("Municipio"), QStringLiteral("Município"), 22, kEsquerda},
    {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 12, kEsquerda},
};

} // namespace Relatorio_Entrada_Saida_Portaria

// The two row sources refer to the member datasets, which the class declares before them and which
// therefore already exist when they are bound. The master dataset may still be empty at this
// point; what depends on the caller is written as an expression and worked out when the pages are
// made.
TrptPT_Relatorio_de_Entrada_e_Saida_Portaria::TrptPT_Relatorio_de_Entrada_e_Saida_Portaria(QWidget *owner)
    : owner_(owner), rows_(cdsPT_Entrada_Saida), itens_(cdsPT_Entrada_Saida_Item)
{
    namespace R = Relatorio_Entrada_Saida_Portaria;
    Report &r = qrptPT_Relatorio_de_Entrada_e_Saida_Portaria;
    r.setTitle(QStringLiteral("Entrada e Saída Portaria"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    // A4 landscape is 297 mm wide, so margins of 8 on both sides leave 281. The widths in kColunas
    // add up to 268, which leaves 13 mm before a wider or an extra column runs off the page.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura - 60, 5}).setBold(true).setExpression([](const ReportContext &) {
        return QVariant(frmMain->Nome_Empresa_Atual);
    });
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 60, 0, 60, 5}).setPageNumber(QStringLiteral("Pág.: %1")).setAlignment(R::kDireita);
    // The period has to be an expression: the caller sets both dates after construction, and a
    // fixed text would hold empty ones.
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 6, largura - 60, 6}).setFontSize(11).setBold(true).setExpression(
        [this](const ReportContext &) {
            return QVariant(QStringLiteral("Entrada e Saída Portaria - Período ") + Data_Saida_Inicial.toString(QStringLiteral("dd/MM/yyyy"))
                            + QStringLiteral(" até ") + Data_Saida_Final.toString(QStringLiteral("dd/MM/yyyy")));
        });
    // Taken once, so the pages agree on the time. It is the moment the report object was built,
    // not the moment it is previewed.
    const QDateTime impresso = vx::now();
    cabecalho.addText(QStringLiteral("qrlData_Hora"), {largura - 60, 6, 60, 5}, impresso.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
        .setAlignment(R::kDireita);

    Band &colunas = r.columnHeader();
    colunas.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Captions and fields come from one list, which keeps each caption over its field.
    addColumns(colunas, detalhe, R::kColunas);
    colunas.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 5.5, largura);

    SubDetail &notas = r.addSubDetail(QStringLiteral("qrsdPT_Entrada_Saida_Item"), &itens_);
    // The items must be loaded before the emptiness test, or the band would be switched by the
    // previous entry's rows. Disabling it keeps an entry without invoices from printing a blank
    // band. The lambda holds notas by reference, so the sub-detail must stay in place as long as
    // the report.
    notas.onMasterRow = [this, &notas](const ReportContext &) {
        cdsPT_Entrada_SaidaAfterScroll();
        notas.band().setEnabled(!cdsPT_Entrada_Saida_Item.isEmpty());
    };
    Band &nota = notas.band();
    nota.setHeight(5);
    double x = 10;
    // Places a bold label and its field side by side and moves x past them plus a gap of 3.
    // Starting at 10, Terceiro takes 15 + 70 and puts NF at 98; Qtde follows at 124, Município at
    // 156 and CFOP at 220, ending at 250 of the 281 available. A display format also aligns the
    // field to the right.
    const auto par = [&nota, &x](const char *rotulo, const char *campo, double larguraRotulo, double larguraCampo, const QString &formato = {}) {
        // The label is read as UTF-8 because of accents such as the one in Município; field names
        // are plain ASCII.
        nota.addText(QStringLiteral("qrlItem_") + QString::fromLatin1(campo), {x, 0, larguraRotulo, 4}, QString::fromUtf8(rotulo)).setBold(true);
        auto &item = nota.addField(QStringLiteral("qrdbItem_") + QString::fromLatin1(campo), {x + larguraRotulo, 0, larguraCampo, 4},
                                   QString::fromLatin1(campo));
        if (!formato.isEmpty())
            item.setDisplayFormat(formato).setAlignment(Relatorio_Entrada_Saida_Portaria::kDireita);
        x += larguraRotulo + larguraCampo + 3;
    };
    par("Terceiro:", "Razao_Social", 15, 70);
    par("NF:", "Numero_NF", 7, 16);
    par("Qtde:", "Quantidade_NF", 9, 20, R::kToneladas);
    par("Município:", "Nome_Municipio", 16, 45);
    par("CFOP:", "CFOP", 10, 20);
}

// Loads the invoices of the entry the master dataset stands on. The joins to the receipt or
// billing table are inner ones, so an item without a matching document in the required status
// drops out, while the left join keeps an issuer that has no municipality. PG_Terceiro must stay
// last in the From list, because the Left Join binds to the table right before it.
void TrptPT_Relatorio_de_Entrada_e_Saida_Portaria::cdsPT_Entrada_SaidaAfterScroll()
{
    const qint64 entrada = cdsPT_Entrada_Saida.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->asInteger();
    // Both selects return the same column names, with the fiscal code aliased as CFOP, so one band
    // serves unloading and loading alike.
    const bool descarga = cdsPT_Entrada_Saida.fieldByName(QStringLiteral("Processo_de_Entrada_ou_Saida"))->asString().trimmed() == QLatin1String("E");
    // The rows of the entry with their issuer, its municipality and the document each reached.
    QString sql = descarga
                      ? QStringLiteral("Select I.Numero_NF, IsNull(I.Quantidade_NF, 0) as Quantidade_NF, TR.Razao_Social, M.Nome_Municipio, "
                                       "R.CFOPS_NF_Receb as CFOP, I.Tipo_Entrada_Saida, I.ID_PT_Entrada_Saida_Item "
                                       "From PT_Entrada_Saida A, PT_Entrada_Saida_Item I, CO_Recebimento R, PG_Terceiro TR "
                                       "Left Join PG_Municipio M On M.ID_Pais = TR.ID_Pais and M.Codigo_Estado = TR.Codigo_Estado "
                                       "and M.ID_Municipio = TR.ID_Municipio Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida "
                                       "and TR.ID_Terceiro = I.ID_Terceiro and R.ID_Empresa = A.ID_Empresa "
                                       "and IsNull(R.Serie_Nota_Fiscal_Receb, '') = IsNull(I.Serie_NF, '') and R.Nota_Fiscal_Receb = I.Numero_NF "
                                       "and R.ID_Terceiro = I.ID_Terceiro and R.ID_Status_Recebimento = 2")
                      : QStringLiteral("Select I.Numero_NF, IsNull(I.Quantidade_NF, 0) as Quantidade_NF, TR.Razao_Social, M.Nome_Municipio, "
                                       "F.CFOPS_NF_Fat as CFOP, I.Tipo_Entrada_Saida, I.ID_PT_Entrada_Saida_Item "
                                       "From PT_Entrada_Saida A, PT_Entrada_Saida_Item I, FA_Nota_Fiscal F, PG_Terceiro TR "
                                       "Left Join PG_Municipio M On M.ID_Pais = TR.ID_Pais and M.Codigo_Estado = TR.Codigo_Estado "
                                       "and M.ID_Municipio = TR.ID_Municipio Where I.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida "
                                       "and TR.ID_Terceiro = I.ID_Terceiro and F.ID_Empresa = A.ID_Empresa "
                                       "and F.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida and F.ID_Nota_Fiscal = I.Numero_NF "
                                       "and F.ID_Terceiro = I.ID_Terceiro and F.ID_Status_Faturamento = 3");
    // Both selects end inside their Where clause, so this condition and the ordering can simply be
    // appended.
    sql += QStringLiteral(" and A.ID_PT_Entrada_Saida = ") + vx::sqlNumber(entrada);
    sql += QStringLiteral(" Order By I.Tipo_Entrada_Saida, I.ID_PT_Entrada_Saida_Item");
    // On the first master row the dataset has no connection yet and is opened with its module and
    // provider names. Later rows reuse that connection and change just the select.
    if (cdsPT_Entrada_Saida_Item.connection())
        Reabrir_Tabela(cdsPT_Entrada_Saida_Item, sql);
    else
        Abrir_Tabela(cdsPT_Entrada_Saida_Item, QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida_Item"), sql);
}

// The layout is computed here, so the rows and dates must already be set. The preview is a local
// object and lives while showModal runs.
void TrptPT_Relatorio_de_Entrada_e_Saida_Portaria::Visualizar()
{
    ReportPreview janela(qrptPT_Relatorio_de_Entrada_e_Saida_Portaria.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.cbZoom->setCurrentText(QStringLiteral("Página inteira"));
    vx::showModal(janela);
}
