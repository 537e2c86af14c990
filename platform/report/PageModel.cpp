/*
 * Finds the items of a laid-out page by the report item's name, scanning in placement order; an
 * unknown name gives an empty result, not an error.
 */
#include "platform/report/PageModel.h"

namespace vx::report {

const QString &PageItem::name() const
{
    // The name is returned by reference, so the empty one must outlive the call.
    static const QString none;
    return style ? style->name : none;
}

std::vector<const PageItem *> Page::find(const QString &name) const
{
    std::vector<const PageItem *> found;
    for (const PageItem &i : items)
        if (i.name() == name)
            found.push_back(&i);
    return found;
}

const PageItem *Page::item(const QString &name) const
{
    for (const PageItem &i : items)
        if (i.name() == name)
            return &i;
    return nullptr;
}

QStringList Page::texts(const QString &name) const
{
    QStringList out;
    for (const PageItem &i : items)
        if (i.kind == PageItem::Kind::Text && i.name() == name)
            out.append(i.text);
    return out;
}

QString Page::text(const QString &name) const
{
    // Unlike texts(), this takes the first item of whatever kind.
    const PageItem *i = item(name);
    return i ? i->text : QString();
}

} // namespace vx::report
