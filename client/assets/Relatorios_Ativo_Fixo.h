#pragma once
// What the asset reports share: the preview, maximised, and the page setup of a landscape
// listing in the small font its many columns need.

#include <QString>

class QWidget;
namespace vx::report {
class PageModel;
class Report;
class TextItem;
} // namespace vx::report

// Landscape A4 with 8 mm margins and a 7 pt font for the items created afterwards; answers the
// printable width.
double Preparar_Pagina_Relatorio_Ativo(vx::report::Report &Relatorio);

// The page header: the title centred (qrlTitulo) over the company's name, whose item (named
// Nome_Empresa) is returned for its text.
vx::report::TextItem &Cabecalho_Relatorio_Ativo(vx::report::Report &Relatorio, double Largura, const QString &Titulo,
                                                const QString &Nome_Empresa);

// The preview of the laid-out pages, maximised, modal over Dono.
void Visualizar_Relatorio_Ativo(vx::report::PageModel Paginas, QWidget *Dono);
