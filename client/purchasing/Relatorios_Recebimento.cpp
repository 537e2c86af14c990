/*
 * Builds the common frame of the receiving reports and shows their pages, with a few lookups and
 * an SQL fragment their windows share. The constructor only lays down bands whose texts are
 * expressions; Preparar then reads the values those expressions print and lays the pages out, and
 * Visualizar passes the result to the preview. The rows must already be in cdsRelatorio when
 * Preparar runs.
 */
#include "client/purchasing/Relatorios_Recebimento.h"

#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QPushButton>

using namespace vx::report;

// The window lives in this function's frame, so it has to be shown modally: it is destroyed on
// return.
void Visualizar_Relatorio_Recebimento(PageModel Paginas, QWidget *Dono, bool Pdf)
{
    ReportPreview janela(std::move(Paginas), Dono);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.btnSalvarPDF->setVisible(Pdf);
    vx::showModal(janela);
}

// With 8 digits the limit is 100000000: 9101 is below it, so the last 8 characters of "00000000"
// and "9101" joined give "00009101". The expression is repeated three times in the result, so it
// should be cheap and free of side effects.
QString Zeros_a_Esquerda_SQL(const QString &Expressao, int Digitos)
{
    // A number longer than the width keeps all its digits.
    return QStringLiteral("Case When %1 < %2 Then Right('%3' + Cast(%1 as varchar(12)), %4) Else Cast(%1 as varchar(12)) End")
        .arg(Expressao, QStringLiteral("1") + QString(Digitos, QLatin1Char('0')), QString(Digitos, QLatin1Char('0')),
             QString::number(Digitos));
}

std::optional<TEscolha_Compras> Procurar_Fornecedor_Recebimento(QWidget *Dono)
{
    // Stays empty unless the second callback below runs; that is how a cancelled search differs
    // from one that ended without a supplier, which gives id 0.
    std::optional<TEscolha_Compras> escolha;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [](QWidget &j) {
            j.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &j) {
            escolha.emplace();
            escolha->ID = qMax(0, j.property("ID_Terceiro_Selecionado").toInt());
            if (escolha->ID > 0)
                escolha->Descricao = j.property("Razao_Social_Terceiro_Selecionado").toString().trimmed();
        });
    return escolha;
}

QString Nome_Fantasia_Empresa_Recebimento()
{
    return Select_Generico_Valor_Geral(QStringLiteral("Select Nome_Fantasia_Empresa From PG_Empresa Where ID_Empresa = ")
                                       + vx::sqlNumber(frmMain->Empresa_Atual))
        .trimmed();
}

TRelatorio_Recebimento::TRelatorio_Recebimento(const QString &Titulo, Orientation Orientacao, const QString &Rotulo, bool Pdf)
    : rows_(cdsRelatorio), titulo_(Titulo), pdf_(Pdf)
{
    Report &r = qrptRelatorio;
    r.setTitle(Titulo.trimmed());
    // Must come before Largura() is read, since that width is taken from this page setup and sizes
    // the header and footer.
    r.setPageSetup(PageSetup::a4(Orientacao).setMargins(10, 8, 10, 8));
    if (Orientacao == Orientation::Portrait)
        r.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    r.setSource(&rows_);
    const double largura = Largura();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura, 5}).setBold(true).setFontSize(10).setExpression([this](const ReportContext &) {
        return QVariant(empresa_);
    });
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 6, largura, 7})
        .setExpression([this](const ReportContext &) { return QVariant(this->Titulo()); })
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"),
                   [this, Rotulo](const ReportContext &) { return QVariant(Rotulo + responsavel_); });
}

// The three values are filled before layout() because the header and footer expressions read them
// from this object while the pages are built. Each call reads them again, so a second preview
// carries a new issue time.
PageModel TRelatorio_Recebimento::Preparar()
{
    emissao_ = vx::now();
    empresa_ = Empresa();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    return qrptRelatorio.layout();
}

void TRelatorio_Recebimento::Visualizar(QWidget *owner) { Visualizar_Relatorio_Recebimento(Preparar(), owner, pdf_); }
