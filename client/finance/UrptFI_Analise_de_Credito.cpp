/*
 * Lays out the credit analyses as a landscape list and shows it in a modal preview. The object
 * keeps a reference to the caller's data set and its own copy of the status text; the two dates
 * are public and count only if set before the report is built. Relatorio builds a new report on
 * each call, with one table of columns giving both the header titles and the detail fields, and
 * Visualizar lays that report out for the preview window.
 */
#include "client/finance/UrptFI_Analise_de_Credito.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Format.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>

using namespace vx::report;

// The data set is held by reference, so it must outlive this object and any report built from it.
TrptFI_Analise_de_Credito::TrptFI_Analise_de_Credito(vx::ClientDataSet &Analises, const QString &Status) : analises_(Analises), status_(Status)
{
}

std::unique_ptr<Report> TrptFI_Analise_de_Credito::Relatorio() const
{
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("Relatório de Análise de Crédito"));
    report->setPageSetup(PageSetup::a4(Orientation::Landscape));
    report->setSource(std::make_unique<DataSetRows>(analises_));

    Band &cabecalho = report->pageHeader();
    cabecalho.setHeight(22);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, 277, 7}, QStringLiteral("Análises de Crédito"))
        .setBold(true)
        .setFontSize(12)
        .setAlignment(Qt::AlignHCenter);
    cabecalho.addText(QStringLiteral("qrlStatus"), {0, 9, 130, 5}, status_);
    // The initial date alone decides whether the period prints, so a caller that sets it must set
    // the final date too.
    cabecalho.addText(QStringLiteral("qrlPeriodo_Inclusao"), {130, 9, 147, 5},
                      Data_Inicial.isValid() ? QStringLiteral("Período (Data da Inclusão): ") + Data_Inicial.toString(QStringLiteral("dd/MM/yyyy"))
                                                   + QStringLiteral(" até ") + Data_Final.toString(QStringLiteral("dd/MM/yyyy"))
                                             : QString())
        .setAlignment(Qt::AlignRight);
    // The columns touch: each x is the previous x plus its width (22 + 55 = 77, 77 + 50 = 127),
    // and the last ends at 242 + 35 = 277, the length of the rules. Widening one means shifting
    // those after it.
    const struct {
        const char *nome, *titulo, *campo;
        double x, largura;
    } colunas[] = {{"qrlRaiz", "Raiz CNPJ", "Raiz_do_CNPJ", 0, 22},
                   {"qrlCliente", "Cliente", "Nome_Fantasia_Terceiro", 22, 55},
                   {"qrlTipo", "Tipo", "Tipo_de_Analise_Credito", 77, 50},
                   {"qrlData_Inclusao", "Data Inclusão", "Data_Inclusao", 127, 22},
                   {"qrlTriagem", "Lib. Triagem", "Data_Aprov_Triagem", 149, 22},
                   {"qrlGerencia", "Lib. Gerência", "Data_Aprov_Gerencia", 171, 22},
                   {"qrlConclusao", "Conc. Análise", "Data_Conclusao_Analise_Credito", 193, 22},
                   {"qrlAprovacao", "Aprovação Final", "Data_Aprovacao_Final", 215, 27},
                   {"qrlLimite", "Limite Solicitado", "Limite_Solicitado", 242, 35}};
    Band &detalhe = report->detail();
    detalhe.setHeight(5);
    for (const auto &c : colunas) {
        // The field name picks the format: this exact name is money, a name starting with "Data_"
        // is a date, and the rest print as plain text. A new date column therefore needs that
        // prefix.
        const bool valor = QLatin1String(c.campo) == QLatin1String("Limite_Solicitado");
        const bool data = QLatin1String(c.campo).startsWith(QLatin1String("Data_"));
        // Only the titles carry accents, hence UTF-8 for them and Latin-1 for the names and
        // fields.
        TextItem &titulo = cabecalho.addText(QString::fromLatin1(c.nome), {c.x, 16, c.largura, 5}, QString::fromUtf8(c.titulo)).setBold(true);
        TextItem &campo = detalhe.addField(QStringLiteral("qrdb") + QLatin1String(c.campo), {c.x, 0, c.largura, 4.5}, QString::fromLatin1(c.campo));
        if (valor) {
            titulo.setAlignment(Qt::AlignRight);
            campo.setDisplayFormat(QStringLiteral("###,###,##0.00")).setAlignment(Qt::AlignRight);
        } else if (data) {
            // In this display format "mm" is the month, unlike the QDate pattern of the period
            // above, where the month is "MM".
            campo.setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        }
    }
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 21.5, 277);

    Band &rodape = report->pageFooter();
    rodape.setHeight(8);
    rodape.setPrintOnLastPage(true);
    rodape.addHorizontalLine(QStringLiteral("linRodape"), 0, 0.5, 277);
    // The time is fixed here, when the report is built, not when it is printed; minutes are "nn"
    // in this format.
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 2, 70, 4}, QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    rodape.addText(QStringLiteral("qrlResponsavel_Impressao"), {70, 2, 137, 4}, Retornar_Descricao_Entidade(frmMain->Entidade_Atual))
        .setAlignment(Qt::AlignHCenter);
    rodape.addText(QStringLiteral("qrlPagina"), {207, 2, 70, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
    return report;
}

void TrptFI_Analise_de_Credito::Visualizar(QWidget *Dono) const
{
    // The report stays in this scope until the modal preview returns.
    const std::unique_ptr<Report> report = Relatorio();
    ReportPreview janela(report->layout(), Dono);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.cbZoom->setCurrentText(QStringLiteral("Largura da página"));
    vx::showModal(janela);
}
