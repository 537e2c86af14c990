#pragma once
// The page model of the preview a click opens (empty when none comes), the preview closed.

#include "tests/support/Harness.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"

#include <QAbstractButton>

inline vx::report::PageModel Previa_do_Clique(QAbstractButton *botao)
{
    vx::report::PageModel modelo;
    vx::test::Modals modals;
    modals.expect("ReportPreview", [&modelo](QWidget &p) {
        modelo = static_cast<vx::report::ReportPreview &>(p).model();
        vx::test::reject(p);
    });
    vx::test::click(botao);
    return modelo;
}
