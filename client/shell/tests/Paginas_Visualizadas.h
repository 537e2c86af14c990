#pragma once
// What the report tests share: the pages of the print preview a click opens, and the texts of
// one report item over all of them.

#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace vx::test {

// Clicks the button and answers the preview it opens by closing it; its pages come back.
inline vx::report::PageModel Previa_do_Clique(Modals &modals, QWidget *janela, const char *botao)
{
    vx::report::PageModel paginas;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(janela, QString::fromLatin1(botao));
    modals.verify();
    return paginas;
}

// Clicks the button and keeps every page of the preview it shows.
inline std::vector<vx::report::Page> Paginas_Visualizadas(Modals &modals, QWidget *janela, const char *botao)
{
    return Previa_do_Clique(modals, janela, botao).pages();
}

// Clicks the button and keeps the preview's whole page model; the preview is closed at once.
// Unless the preview is required, a click that opens none gives an empty model.
inline vx::report::PageModel Paginas_da_Previa(QAbstractButton *Botao, bool Exigida = true)
{
    vx::report::PageModel paginas;
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(Botao);
    if (Exigida)
        modals.verify();
    return paginas;
}

inline QStringList Textos_das_Paginas(const std::vector<vx::report::Page> &paginas, const QString &item)
{
    QStringList todos;
    for (const vx::report::Page &p : paginas)
        todos << p.texts(item);
    return todos;
}

// Every text the pages hold, page after page in the order placed.
inline QStringList Textos_das_Paginas(const vx::report::PageModel &paginas)
{
    QStringList todos;
    for (const vx::report::Page &p : paginas.pages())
        for (const vx::report::PageItem &i : p.items)
            if (i.kind == vx::report::PageItem::Kind::Text)
                todos << i.text;
    return todos;
}

} // namespace vx::test
