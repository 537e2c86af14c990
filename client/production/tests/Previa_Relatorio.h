#pragma once
// What the production report tests share: the pages of the report preview a click opens.

#include "platform/report/ReportPreview.h"
#include "tests/support/Harness.h"

#include <QWidget>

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

} // namespace vx::test
