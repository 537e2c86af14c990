/*
 * Takes a report from page setup to preview. The page is prepared first, because the width it
 * answers is what the header is laid out over, and the finished pages are then handed to a modal
 * window.
 */
#include "client/assets/Relatorios_Ativo_Fixo.h"

#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

#include <QFont>

double Preparar_Pagina_Relatorio_Ativo(vx::report::Report &Relatorio)
{
    using namespace vx::report;
    Relatorio.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    // Starts from the report's own default font, so only the size changes and the family is kept.
    QFont fonte = Relatorio.defaultFont();
    fonte.setPointSizeF(7);
    Relatorio.setDefaultFont(fonte);
    // Landscape A4 is 297 mm wide, so two margins of 8 leave 281.
    return Relatorio.pageSetup().printableRect().width();
}

vx::report::TextItem &Cabecalho_Relatorio_Ativo(vx::report::Report &Relatorio, double Largura, const QString &Titulo,
                                                const QString &Nome_Empresa)
{
    vx::report::Band &cabecalho = Relatorio.pageHeader();
    // The title takes 1 to 7 and the company 8 to 13, both within these 14.
    cabecalho.setHeight(14);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, Largura, 6}, Titulo)
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return cabecalho.addText(Nome_Empresa, {0, 8, Largura, 5}).setFontSize(9).setBold(true);
}

void Visualizar_Relatorio_Ativo(vx::report::PageModel Paginas, QWidget *Dono)
{
    vx::report::ReportPreview janela(std::move(Paginas), Dono);
    // Adding the flag keeps the other window states as they were.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
