/*
 * Holds building blocks shared by finance listings and two reports made with them: the titles
 * report, with optional collection dates and write-off movements under each title, and the funding
 * request report grouped by date. The order of the calls matters: page setup, header and company
 * group, inner group and columns, then totals and footer, which need the column positions and both
 * groups. Some blocks keep references to the caller's title and issue time, so these must live as
 * long as the report. The reports read their public fields while pages are laid, so callers may
 * set them between construction and printing.
 */
#include "client/finance/UrptFI_Relatorio_de_Titulos.h"

#include "client/finance/Selecao_de_Titulos.h"
#include "client/shell/Abrir_Tabela.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QDate>

using namespace vx::report;

namespace Relatorio_de_Titulos {

const QString kEmpresa = QStringLiteral("###,###,##0.00");
// Value of Tipo_de_Relatorio that turns the second column of the titles report into the billing
// third party; any other value gives the document number.
constexpr int kReceber = 2;

// Headings hold accents and must be read as UTF-8: taken as Latin-1, "Espécie" would print
// garbled. Field names are plain ASCII.
ListingColumn coluna(const char *campo, const char *titulo, double largura) { return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura}; }
// The alignment kDireita is more than looks: Somas_de_Titulos totals the columns that have it.
ListingColumn valor(const char *campo, const char *titulo, double largura, const QString &mascara)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, kDireita, mascara};
}
ListingColumn data(const char *campo, const char *titulo, double largura)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, Qt::AlignLeft, kData};
}

// A notary date counts only after the zero date.
bool Tem_Data(const ReportContext &c, const char *campo)
{
    const QVariant v = c.value(QString::fromLatin1(campo));
    // Null and 30/12/1899, the day zero of Delphi dates, count as no date; 31/12/1899 is the first
    // that counts. A value that is no date converts to an invalid QDate and fails the comparison.
    return v.isValid() && !v.isNull() && v.toDate() > QDate(1899, 12, 30);
}

} // namespace Relatorio_de_Titulos

// Expects the page setup to be done, since the printable width is read from it, and linhas to
// outlive the report, which is given its address.
Group &Cabecalho_e_Empresa_de_Titulos(Report &r, RowSource &linhas, double pontos, const QString &titulo, const QString &campo_empresa,
                                      double largura_empresa)
{
    r.setPrintIfEmpty(true);
    r.setSource(&linhas);
    QFont fonte = r.defaultFont();
    fonte.setPointSizeF(pontos);
    r.setDefaultFont(fonte);
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(9);
    // The caller's string is captured by reference: a title set after construction is printed, but
    // a temporary passed here would dangle.
    cabecalho.addText(QStringLiteral("qrlTitulo_Relatorio"), {0, 1, largura, 6}).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter)
        .setExpression([&titulo](const ReportContext &) { return QVariant(titulo); });
    Group &empresa = r.addGroup(QStringLiteral("Grupo_Empresa"));
    // Keyed by ID and not by name, so two companies of the same name stay apart.
    empresa.setKeyField(QStringLiteral("ID_Empresa")).setNewPage(true);
    Band &cab_empresa = empresa.header().setHeight(6);
    cab_empresa.addText(QStringLiteral("qrlEmpresa"), {0, 1, 16, 4.5}, QStringLiteral("Empresa:")).setBold(true).setFontSize(9);
    // A width of zero or less lets the name run to the right margin; 120 stops it at 136 and
    // leaves room for another item on the line.
    cab_empresa.addField(QStringLiteral("qrdb") + campo_empresa, {16, 1, largura_empresa > 0 ? largura_empresa : largura - 16, 4.5}, campo_empresa)
        .setBold(true).setFontSize(9);
    return empresa;
}

// Totals the same columns for the inner group, the company and the report. The caller chooses the
// prefix, label and mask of the inner group, while company and report share one mask.
void Totais_e_Rodape_de_Titulos(Report &r, Group &atual, Group &empresa, const std::vector<ListingColumn> &colunas, const std::vector<double> &esquerdas,
                                const Totais_de_Titulos &t, QDateTime &emissao)
{
    Somas_de_Titulos(r, atual.footer(), t.Prefixo_Grupo, t.Rotulo_Grupo, colunas, esquerdas, TotalScope::Group, &atual, t.Mascara_Grupo);
    Somas_de_Titulos(r, empresa.footer(), QStringLiteral("Empresa"), QStringLiteral("Total por Empresa"), colunas, esquerdas, TotalScope::Group, &empresa,
                     t.Mascara_Totais);
    Somas_de_Titulos(r, r.summary(), QStringLiteral("Geral"), QStringLiteral("Total Geral"), colunas, esquerdas, TotalScope::Report, nullptr, t.Mascara_Totais);
    addIssueFooter(r.pageFooter(), r.pageSetup().printableRect().width(), emissao, t.Item_Quem, t.Quem);
    // Holds a reference to the caller's emissao, which must outlive the report. Assigning
    // beforePrint again later would drop this step and lose the issue time.
    r.beforePrint = [&emissao](Report &, bool) { emissao = vx::now(); };
}

// Totals the columns whose alignment is kDireita and skips the rest, so a new column with that
// alignment gets a sum whether wanted or not. esquerdas needs an entry for each column and at
// least one in all, because the label stands at esquerdas[0].
void Somas_de_Titulos(Report &r, Band &banda, const QString &prefixo, const QString &rotulo, const std::vector<ListingColumn> &colunas,
                      const std::vector<double> &esquerdas, TotalScope escopo, Group *grupo, const QString &mascara)
{
    banda.setHeight(7);
    banda.addText(QStringLiteral("qrlTotal_") + prefixo, {esquerdas[0], 1.5, 80, 4}, rotulo).setBold(true);
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (colunas[i].alignment != Relatorio_de_Titulos::kDireita)
            continue;
        // With prefix Geral and field Titulo_Valor the sum is Geral_Titulo_Valor and its item
        // qrlGeral_Titulo_Valor. A prefix used twice in one report would make the names clash.
        const QString nome = prefixo + QLatin1Char('_') + colunas[i].field;
        r.addSum(nome, colunas[i].field, escopo, grupo);
        addColumnTotal(banda, QStringLiteral("qrl") + nome, nome, esquerdas[i], colunas[i], mascara);
    }
}

void Mostrar_Relatorio_de_Titulos(Report &r, QWidget *dono, const QString &titulo)
{
    // The pages are laid out before the window exists, so any loading tied to the layout happens
    // here and the preview receives a finished model.
    ReportPreview janela(r.layout(), dono);
    janela.setWindowTitle(titulo);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    // janela lives on the stack, so the call has to block until the window closes; one that
    // returned at once would destroy it.
    vx::showModal(janela);
}

// Lighter start for listings with a fixed title: the text is set once and no group is added, which
// is left to the caller. The width returned is that between the margins, for placing the caller's
// bands.
double Pagina_de_Listagem_Financeira(Report &r, RowSource &fonte, const QString &titulo)
{
    r.setTitle(titulo);
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&fonte);
    QFont fonte_padrao = r.defaultFont();
    fonte_padrao.setPointSizeF(7);
    r.setDefaultFont(fonte_padrao);
    const double largura = r.pageSetup().printableRect().width();
    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(9);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, titulo).setFontSize(12).setBold(true).setAlignment(Qt::AlignHCenter);
    return largura;
}

// The movements are a second source, refilled for each title while the report is laid; the titles
// themselves must be loaded before printing.
TrptFI_Relatorio_de_Titulos::TrptFI_Relatorio_de_Titulos(QWidget *owner) : owner_(owner), rows_(cdsFI_Titulo), movimentos_(cdsFI_Movimento)
{
    namespace R = Relatorio_de_Titulos;
    Report &r = QrptFI_Relatorio_de_Titulos;
    r.setTitle(QStringLiteral("Relatório de Títulos"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    Group &empresa = Cabecalho_e_Empresa_de_Titulos(r, rows_, 6.5, Titulo_Relatorio, QStringLiteral("Razao_Social_Empresa"));
    const double largura = r.pageSetup().printableRect().width();

    Group &atual = r.addGroup(QStringLiteral("Grupo_Atual"));
    atual.setKeyField(QStringLiteral("Campo_para_Agrupamento"));
    Band &cab_atual = atual.header().setHeight(11);
    cab_atual.addText(QStringLiteral("qrlTipo_Agrupamento"), {0, 0.5, 25, 4}).setBold(true);
    cab_atual.addField(QStringLiteral("qrdbCampo_para_Agrupamento"), {25, 0.5, 160, 4}, QStringLiteral("Campo_para_Agrupamento")).setBold(true);
    cab_atual.addText(QStringLiteral("lblCidade"), {largura - 90, 0.5, 90, 4}).setAlignment(Qt::AlignRight);

    // Terc_Cobranca_ou_Num_Doc names a computed column: its callback picks one of two fields by
    // Tipo_de_Relatorio, and the name serves to find the heading again below.
    const std::vector<ListingColumn> colunas = {
        R::coluna("Razao_Social_Terceiro", "Razão Social", 34),
        {QStringLiteral("Terc_Cobranca_ou_Num_Doc"), QStringLiteral("Terceiro Cobrança"), 28, Qt::AlignLeft, {},
         [this](const ReportContext &c) {
             return Tipo_de_Relatorio == R::kReceber ? QVariant(c.text(QStringLiteral("Razao_Social_Terceiro_Cobranca")))
                                                     : QVariant(c.text(QStringLiteral("Numero_Documento")).trimmed());
         }},
        R::coluna("Descr_Especie_Titulo", "Espécie", 18),
        R::coluna("Numero_Titulo", "Título", 17),
        R::data("Data_Emissao", "Emissão", 13),
        R::data("Data_Vencimento", "Vencimento", 13),
        R::coluna("Nome_Razao_Representante", "Representante", 22),
        R::coluna("Numero_Bancario", "N.Bancário", 16),
        {QStringLiteral("Dav"), QStringLiteral("DAV"), 8, R::kDireita},
        R::coluna("Descr_Conta_Grupo", "Grupo", 16),
        R::coluna("Descr_Conta", "Conta", 18),
        R::valor("Titulo_Valor", "Valor", 16),
        R::valor("Titulo_Saldo", "Saldo", 16),
        R::valor("Juros_Saldo", "Juros", 13),
        R::valor("Multa_Saldo", "Multa", 13),
        R::valor("Abatimento_Valor", "Abatim.", 13),
    };
    Band &banda = r.detail();
    banda.setHeight(3.8);
    Band &titulos = cab_atual.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    const std::vector<double> esquerdas = addColumns(titulos, banda, colunas, 0.5);
    // Keeps the heading in step with the value chosen in the column's callback; both must test the
    // same condition.
    titulos.text(QStringLiteral("qrlTerc_Cobranca_ou_Num_Doc")).setExpression([this](const ReportContext &) {
        return QVariant(Tipo_de_Relatorio == R::kReceber ? QStringLiteral("Terceiro Cobrança") : QStringLiteral("Número Documento"));
    });
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);
    // Fills the two texts left empty above each time the header is printed. Outside the grouping
    // by third party the city is set to an empty text, so none is left from an earlier print.
    cab_atual.beforePrint = [this](BandEvent &e) {
        e.band.text(QStringLiteral("qrlTipo_Agrupamento")).setText(Descr_Tipo_Agrupamento);
        e.band.text(QStringLiteral("lblCidade")).setText(Agrupamento_por_Terceiro
                                                             ? QStringLiteral("Município: ") + e.context.text(QStringLiteral("Municipio_do_Cliente")).trimmed()
                                                             : QString());
    };

    Band &acompanhamento = banda.addChild(QStringLiteral("cbAcompanhamento_de_Cobranca"), 4);
    cbAcompanhamento_de_Cobranca_ = &acompanhamento;
    acompanhamento.addText(QStringLiteral("qrlData_Envio_Cartorio"), {10, 0, 30, 3.5}, QStringLiteral("Data Envio Cartório:")).setBold(true);
    acompanhamento.addField(QStringLiteral("qrdbData_Envio_Cartorio"), {40, 0, 20, 3.5}, QStringLiteral("Data_Envio_Cartorio")).setDisplayFormat(R::kData);
    acompanhamento.addText(QStringLiteral("qrlData_Protesto"), {65, 0, 22, 3.5}, QStringLiteral("Data Protesto:")).setBold(true);
    acompanhamento.addField(QStringLiteral("qrdbData_Protesto"), {87, 0, 20, 3.5}, QStringLiteral("Data_Protesto")).setDisplayFormat(R::kData);
    // Needs the option and at least one of the two dates. With just one present, both labels still
    // print.
    acompanhamento.printWhen = [this](const ReportContext &c) {
        return Listar_Informacoes_de_Acompanhamento_de_Cobranca && (R::Tem_Data(c, "Data_Envio_Cartorio") || R::Tem_Data(c, "Data_Protesto"));
    };

    SubDetail &movimentos = r.addSubDetail(QStringLiteral("qrsdFI_Movimento"), &movimentos_);
    qrsdFI_Movimento_ = &movimentos;
    // Loads the movements of the title just reached, before the sub-detail goes through
    // movimentos_; without it the rows of another title would be listed.
    movimentos.onMasterRow = [this](const ReportContext &c) { cdsFI_TituloAfterScroll(c); };
    Band &movimento = movimentos.band();
    movimento.setHeight(3.8);
    // Keeps the labels from printing alone when the dataset is not open or the title has no
    // movements.
    movimento.printWhen = [this](const ReportContext &) { return cdsFI_Movimento.active() && !cdsFI_Movimento.isEmpty(); };
    // Moves right with each pair: label 15, field of its own width, gap 3. The first starts at 20,
    // its field of 14 takes 35 to 49, and the next pair starts at 52. The last field ends at 221.
    double x = 20;
    const auto par = [&movimento, &x](const char *rotulo, const char *campo, double largura_, const QString &mascara, Qt::Alignment alinhamento) {
        movimento.addText(QStringLiteral("qrl") + QString::fromLatin1(campo), {x, 0, 15, 3.5}, QString::fromUtf8(rotulo)).setBold(true);
        movimento.addField(QStringLiteral("qrdb") + QString::fromLatin1(campo), {x + 15, 0, largura_, 3.5}, QString::fromLatin1(campo))
            .setDisplayFormat(mascara)
            .setAlignment(alinhamento);
        x += 15 + largura_ + 3;
    };
    par("Movimento", "ID_Movimento", 14, {}, Qt::AlignLeft);
    par("Data", "Data_do_Movimento", 16, R::kData, Qt::AlignLeft);
    par("Valor", "Titulo_Valor_Pago", 18, R::kDetalhe, R::kDireita);
    par("Juros", "Juros_Valor_Pago", 16, R::kDetalhe, R::kDireita);
    par("Multa", "Multa_Valor_Pago", 16, R::kDetalhe, R::kDireita);
    par("Abatimento", "Abatimento_Valor", 16, R::kDetalhe, R::kDireita);

    Totais_de_Titulos totais;
    totais.Mascara_Grupo = R::kDetalhe;
    totais.Mascara_Totais = R::kEmpresa;
    Totais_e_Rodape_de_Titulos(r, atual, empresa, colunas, esquerdas, totais, emissao_);
}

void TrptFI_Relatorio_de_Titulos::cdsFI_TituloAfterScroll(const ReportContext &Linha)
{
    // Without the detail option the title 0, which has no movements.
    const int titulo = Detalhar_Operacoes_Baixa ? Linha.value(QStringLiteral("ID_Titulo")).toInt() : 0;
    // A select is sent for each title reached, with the option off too: the one for title 0 clears
    // the movements of an earlier run.
    const QString sql = Sentenca_Movimentos_de_Baixa(titulo);
    // Tests the connection, not whether the dataset is open: once bound by Abrir_Tabela it only
    // gets a new select.
    if (cdsFI_Movimento.connection())
        Reabrir_Tabela(cdsFI_Movimento, sql);
    else
        Abrir_Tabela(cdsFI_Movimento, QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento"), sql);
}

// Laying out the pages also runs the movement selects, so the database must be reachable here and
// not just when the titles are loaded.
PageModel TrptFI_Relatorio_de_Titulos::Paginas() { return QrptFI_Relatorio_de_Titulos.layout(); }

void TrptFI_Relatorio_de_Titulos::Visualizar() { Mostrar_Relatorio_de_Titulos(QrptFI_Relatorio_de_Titulos, owner_, QStringLiteral("Relatório de Títulos")); }

TrptFI_Relatorio_de_Solicitacao_de_Verba::TrptFI_Relatorio_de_Solicitacao_de_Verba(QWidget *owner) : owner_(owner), rows_(cdsFI_Titulo)
{
    namespace R = Relatorio_de_Titulos;
    Report &r = QrptFI_Relatorio_de_Solicitacao_de_Verba;
    r.setTitle(QStringLiteral("Relatório de Títulos"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(8, 8, 8, 8));
    Group &empresa = Cabecalho_e_Empresa_de_Titulos(r, rows_, 7, Titulo_Relatorio, QStringLiteral("Razao_Social_Empresa"));
    const double largura = r.pageSetup().printableRect().width();

    Group &data = r.addGroup(QStringLiteral("Grupo_Data"));
    data.setKeyField(QStringLiteral("Campo_para_Agrupamento"));
    Band &cab_data = data.header().setHeight(5);
    // The grouping label, copied from Tipo_Agrupamento as the page is laid.
    cab_data.addText(QStringLiteral("qrlTipo_Agrupamento"), {0, 0.5, 22, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(Tipo_Agrupamento);
    });
    // Shown with a date mask, so in this report Campo_para_Agrupamento has to hold a date; the
    // titles report prints it without a mask.
    cab_data.addField(QStringLiteral("qrdbCampo_para_Agrupamento"), {22, 0.5, 30, 4}, QStringLiteral("Campo_para_Agrupamento"))
        .setBold(true).setDisplayFormat(R::kData);
    // Valor and Titulo_Saldo are the two columns that get totals. The widths add up to 191, which
    // leaves little room on a portrait page.
    const std::vector<ListingColumn> colunas = {
        R::coluna("Nome_Fantasia", "Terceiro", 35),      R::coluna("Historico", "Histórico", 45),
        R::coluna("Descr_Especie_Titulo", "Espécie", 25), R::coluna("Numero_Documento", "Nº Documento", 22),
        R::coluna("Numero_Titulo", "Título", 20),         R::valor("Valor", "Valor", 22),
        R::valor("Titulo_Saldo", "Saldo", 22),
    };
    Band &banda = r.detail();
    banda.setHeight(4);
    Band &titulos = cab_data.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    const std::vector<double> esquerdas = addColumns(titulos, banda, colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);

    Totais_de_Titulos totais;
    // Names the inner sums Vencimento_Valor and Vencimento_Titulo_Saldo. The prefix must differ
    // from Empresa and Geral, which the helper uses for the outer totals.
    totais.Prefixo_Grupo = QStringLiteral("Vencimento");
    totais.Rotulo_Grupo = QStringLiteral("Total por Vencimento");
    totais.Mascara_Grupo = totais.Mascara_Totais = R::kDetalhe;
    Totais_e_Rodape_de_Titulos(r, data, empresa, colunas, esquerdas, totais, emissao_);
}

PageModel TrptFI_Relatorio_de_Solicitacao_de_Verba::Paginas() { return QrptFI_Relatorio_de_Solicitacao_de_Verba.layout(); }

// The window caption is the same as that of the titles report; the heading on the paper is
// Titulo_Relatorio.
void TrptFI_Relatorio_de_Solicitacao_de_Verba::Visualizar() { Mostrar_Relatorio_de_Titulos(QrptFI_Relatorio_de_Solicitacao_de_Verba, owner_, QStringLiteral("Relatório de Títulos")); }
