#include "platform/widgets/FieldWidth.h"

#include "platform/dataset/Cells.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/EditMask.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QFontMetrics>
#include <QLayout>

namespace vx {

namespace {

// Decimals a display format asks for ("#,##0.00" -> 2), -1 when it does not say.
int formatDecimals(const QString &format)
{
    const QString section = format.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = section.indexOf(QLatin1Char('.'));
    if (point < 0)
        return section.contains(QLatin1Char('0')) || section.contains(QLatin1Char('#')) ? 0 : -1;
    int decimals = 0;
    for (qsizetype i = point + 1; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i)
        ++decimals;
    return decimals;
}

QString widestNumber(const Field &field)
{
    // Nine whole digits (hundreds of millions) is the widest a quantity or an amount of the
    // system reaches; the decimals are the field's.
    int whole = 9;
    int decimals = 0;
    switch (field.dataType()) {
    case FieldType::SmallInt: whole = 5; break;
    case FieldType::Integer: case FieldType::AutoInc: break;
    case FieldType::LargeInt: whole = 12; break;
    default: decimals = 2; break;
    }
    if (field.precision() > 0) {
        whole = qBound(1, field.precision() - field.scale(), whole);
        decimals = field.scale();
    }
    const int formatted = formatDecimals(field.displayFormat());
    if (formatted >= 0)
        decimals = formatted;
    QString canonical(whole, QLatin1Char('9'));
    if (decimals > 0)
        canonical += QLatin1Char('.') + QString(decimals, QLatin1Char('9'));
    QString format = field.displayFormat();
    if (format.isEmpty() && field.dataType() == FieldType::Currency)
        format = QStringLiteral("R$ #,##0.00");
    if (!format.isEmpty())
        return detail::formatNumber(canonical, format);
    canonical.replace(QLatin1Char('.'), QLatin1Char(','));
    return canonical;
}

QString widestDateTime(const Field &field)
{
    const QDate date(2024, 12, 31);
    const QTime time(23, 59, 59);
    if (!field.displayFormat().isEmpty())
        return detail::formatDateTime(date, time, field.displayFormat());
    switch (field.dataType()) {
    case FieldType::Date: return QStringLiteral("31/12/2024");
    case FieldType::Time: return QStringLiteral("23:59:59");
    default: return QStringLiteral("31/12/2024 23:59:59");
    }
}

bool laidOut(const QLayout *layout, const QWidget *control)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == control || laidOut(item->layout(), control))
            return true;
    }
    return false;
}

} // namespace

void widenToValue(QWidget *control, int width)
{
    if (width <= 0)
        return;
    if (control->maximumWidth() < width)
        control->setMaximumWidth(width);
    if (control->minimumWidth() > 0 && control->minimumWidth() < width)
        control->setMinimumWidth(width);
    // A control placed by hand is widened where it stands.
    if (control->parentWidget() && !laidOut(control->parentWidget()->layout(), control) && control->width() < width)
        control->resize(width, control->height());
}

QString widestText(const Field &field, const QString &mask, int maxChars)
{
    const QString effective = mask.isEmpty() ? field.editMask() : mask;
    if (!effective.isEmpty()) {
        const EditMask parsed(effective);
        if (!parsed.isEmpty())
            return parsed.displayText(QString(), QLatin1Char('0'));
    }
    switch (field.dataType()) {
    case FieldType::Memo: case FieldType::Blob: case FieldType::Unknown:
        return {};
    case FieldType::Boolean:
        return QStringLiteral("Não");
    case FieldType::Date: case FieldType::Time: case FieldType::DateTime:
        return widestDateTime(field);
    case FieldType::String: case FieldType::FixedString: {
        const int chars = field.displayWidth() > 0 ? field.displayWidth() : field.size() > 0 ? field.size() : 10;
        // Letters of an ordinary text: as wide as the font's average character.
        return QString(qMin(chars, maxChars), QLatin1Char('x'));
    }
    default:
        return widestNumber(field);
    }
}

int valueWidthHint(const QWidget *control)
{
    if (const auto *edit = dynamic_cast<const DataLineEdit *>(control))
        return edit->valueWidth();
    if (const auto *combo = dynamic_cast<const DBLookupComboBox *>(control))
        return combo->valueWidth();
    return 0;
}

void fixWidthToDigits(QWidget *control, int digits, int frame)
{
    control->setFixedWidth(control->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + frame);
}

} // namespace vx
