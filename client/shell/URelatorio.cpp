/*
 * Turns a dataset into a report with one column per field, previews it and then puts the dataset's
 * cursor back where it can.
 */
#include "client/shell/URelatorio.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <stdexcept>

TRelatorio::TRelatorio(QObject *owner) : QObject(owner) {}

void TRelatorio::Exibir()
{
    using namespace vx::report;
    // Dataset must be set before this call; Titulo and Formulario_pai are passed on as they are.
    if (!Dataset)
        throw std::logic_error("TRelatorio: no dataset to list");

    std::vector<ListingColumn> colunas;
    for (int i = 0; i < Dataset->fieldCount(); ++i) {
        const vx::Field *f = Dataset->field(i);
        ListingColumn c;
        c.field = f->fieldName();
        c.caption = f->displayLabel();
        if (vx::isNumeric(f->dataType()))
            c.alignment = Qt::AlignRight;
        colunas.push_back(c);
    }

    // The listing walks the dataset's own cursor; the user finds his record again after it.
    const vx::Bookmark atual = Dataset->active() && !Dataset->isEmpty() && !Dataset->isEditing()
                                   ? Dataset->bookmark()
                                   : vx::kNoBookmark;
    // Declared before the report, which holds a pointer to it, so it is destroyed after it.
    DataSetRows linhas(*Dataset);
    Report report;
    report.setPageSetup(PageSetup::a4(Orientation::Landscape));
    report.setSource(&linhas);
    buildListing(report, Titulo, std::move(colunas));
    preview(report, Formulario_pai);
    // A closed, empty or editing dataset gave no bookmark; its cursor is left as the listing
    // leaves it.
    if (atual != vx::kNoBookmark && Dataset->bookmarkValid(atual))
        Dataset->gotoBookmark(atual);
}
