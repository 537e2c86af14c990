#pragma once
// Reading the XML commands a test recorded: the names of the root's children and one
// child's text.

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace vx::test {

inline QStringList childNames(const QString &command)
{
    QDomDocument d;
    d.setContent(command);
    QStringList names;
    for (QDomElement e = d.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

inline QString childText(const QString &command, const QString &child)
{
    QDomDocument d;
    d.setContent(command);
    return d.documentElement().firstChildElement(child).text();
}

} // namespace vx::test
