#pragma once
// The printed lists of the electronic inventory's results: Letter landscape, the title on the
// first page, the column headings on every page, one line per row, and a footer with the
// printing moment, the user who printed and the page number.

#include <QString>

#include <initializer_list>

namespace vx::report {
class Report;
class TextItem;
} // namespace vx::report

namespace Relatorio_Inventario_Eletronico {

// One column: heading, field (empty: nothing printed under the heading), display format and
// width in millimetres.
struct Coluna {
    const char *Titulo;
    const char *Campo;
    const char *Formato;
    double Largura;
};

// Lays the list out on the report; returns the footer's label qrlUsuario.
vx::report::TextItem &Montar(vx::report::Report &Relatorio, const QString &Titulo, std::initializer_list<Coluna> Colunas);

// "Impresso por: " and the name of the user of the session.
QString Impresso_Por();

} // namespace Relatorio_Inventario_Eletronico
