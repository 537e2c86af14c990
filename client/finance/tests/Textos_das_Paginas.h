#pragma once
// Every text the pages of a report hold, page after page in the order placed: what the finance
// report tests look for.

#include "platform/report/PageModel.h"

#include <QStringList>

inline QStringList Textos_das_Paginas(const vx::report::PageModel &m)
{
    QStringList out;
    for (const vx::report::Page &p : m.pages())
        for (const vx::report::PageItem &i : p.items)
            if (i.kind == vx::report::PageItem::Kind::Text)
                out << i.text;
    return out;
}
