#pragma once
// What the accounting report tests share: the pages a button's preview shows (the preview is
// closed at once).

#include "tests/support/Harness.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"

#include <QAbstractButton>

namespace vx::test {

inline vx::report::PageModel Paginas_da_Previa(QAbstractButton *Botao)
{
    vx::report::PageModel paginas;
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(Botao);
    modals.verify();
    return paginas;
}

} // namespace vx::test
