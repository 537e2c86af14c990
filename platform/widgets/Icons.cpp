// The toolbar images, drawn here so the client ships no image files: simple flat glyphs on a
// 24-pixel grid.

#include "platform/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace vx {

namespace {

using Painter = std::function<void(QPainter &)>;

const QColor green(0x2e, 0x8b, 0x3a);
const QColor red(0xc6, 0x28, 0x28);
const QColor blue(0x1f, 0x4e, 0x9c);
const QColor grey(0x60, 0x60, 0x60);

QPen pen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void triangle(QPainter &p, bool pointsLeft, qreal x)
{
    QPolygonF shape;
    if (pointsLeft)
        shape << QPointF(x + 8, 5) << QPointF(x + 8, 19) << QPointF(x, 12);
    else
        shape << QPointF(x, 5) << QPointF(x, 19) << QPointF(x + 8, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPolygon(shape);
}

const QHash<QString, Painter> &painters()
{
    static const QHash<QString, Painter> table{
        {QStringLiteral("incluir"), [](QPainter &p) {
             p.setPen(pen(green, 4));
             p.drawLine(QPointF(12, 4), QPointF(12, 20));
             p.drawLine(QPointF(4, 12), QPointF(20, 12));
         }},
        {QStringLiteral("excluir"), [](QPainter &p) {
             p.setPen(pen(red, 4));
             p.drawLine(QPointF(4, 12), QPointF(20, 12));
         }},
        {QStringLiteral("alterar"), [](QPainter &p) {
             p.setPen(pen(grey, 1));
             p.setBrush(QColor(0xe8, 0xa3, 0x17));
             p.drawPolygon(QPolygonF{QPointF(5, 16), QPointF(16, 5), QPointF(19, 8), QPointF(8, 19)});
             p.setBrush(grey);
             p.drawPolygon(QPolygonF{QPointF(5, 16), QPointF(8, 19), QPointF(4, 20)});
         }},
        {QStringLiteral("confirmar"), [](QPainter &p) {
             p.setPen(pen(green, 3.5));
             p.drawPolyline(QPolygonF{QPointF(4, 13), QPointF(10, 19), QPointF(20, 6)});
         }},
        {QStringLiteral("cancelar"), [](QPainter &p) {
             p.setPen(pen(red, 3.5));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {QStringLiteral("primeiro"), [](QPainter &p) {
             p.fillRect(QRectF(6, 5, 2.5, 14), blue);
             triangle(p, true, 10);
         }},
        {QStringLiteral("anterior"), [](QPainter &p) { triangle(p, true, 8); }},
        {QStringLiteral("proximo"), [](QPainter &p) { triangle(p, false, 8); }},
        {QStringLiteral("ultimo"), [](QPainter &p) {
             triangle(p, false, 6);
             p.fillRect(QRectF(15.5, 5, 2.5, 14), blue);
         }},
        {QStringLiteral("filtrar"), [](QPainter &p) {
             p.setPen(pen(grey, 1));
             p.setBrush(blue);
             p.drawPolygon(QPolygonF{QPointF(4, 5), QPointF(20, 5), QPointF(14, 12), QPointF(14, 19),
                                     QPointF(10, 17), QPointF(10, 12)});
         }},
        {QStringLiteral("imprimir"), [](QPainter &p) {
             p.setPen(pen(grey, 1));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 3, 10, 7));
             p.setBrush(grey);
             p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(7, 14, 10, 7));
         }},
        {QStringLiteral("procurar"), [](QPainter &p) {
             p.setPen(pen(blue, 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(10, 10), 6, 6);
             p.setPen(pen(grey, 3.5));
             p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
         }},
        {QStringLiteral("sair"), [](QPainter &p) {
             p.setPen(pen(grey, 1.5));
             p.setBrush(QColor(0x8d, 0x6e, 0x4c));
             p.drawRect(QRectF(4, 3, 10, 18));
             p.setPen(pen(red, 2.5));
             p.drawLine(QPointF(11, 12), QPointF(21, 12));
             p.drawPolyline(QPolygonF{QPointF(17, 8), QPointF(21, 12), QPointF(17, 16)});
         }},
    };
    return table;
}

void drawGeneric(QPainter &p)
{
    p.setPen(pen(grey, 1.5));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
}

QIcon drawIcon(const QString &name)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2); // drawn on the 24-grid, rendered sharp at twice the size
        const auto it = painters().constFind(name);
        if (it != painters().cend())
            (*it)(painter);
        else
            drawGeneric(painter);
    }
    return QIcon(QPixmap::fromImage(image));
}

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

void clearIconCache()
{
    iconCache().clear();
}

} // namespace

QIcon icon(const QString &name)
{
    auto &cache = iconCache();
    if (cache.isEmpty())
        qAddPostRoutine(clearIconCache); // pixmaps must go before the application object
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, drawIcon(name));
    return *it;
}

QStringList iconNames()
{
    QStringList names = painters().keys();
    names.sort();
    return names;
}

} // namespace vx
