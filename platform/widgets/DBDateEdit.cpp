/*
 * Edits a date, with or without a time, through a fixed input mask and a calendar popup.
 * typedValue reads the masked text for both storeText (bound) and acceptText (unbound, into own_),
 * and textOf turns a value back into text. A day picked in the calendar goes through choose and
 * setDateTime, so it meets the same edit check as a value set by code, and then reports to
 * onChange.
 */
#include "platform/widgets/DBDateEdit.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/EditMask.h"
#include "platform/format/Format.h"
#include "platform/widgets/FormBuilder.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QVBoxLayout>

namespace vx {

namespace {

// Both masks put the date in the first ten characters, and the time starts at index 11; typedValue
// cuts the text at these places, so a changed mask needs changed cuts.
const QString kDateMask = QStringLiteral("!99/99/9999;1;_");
const QString kDateTimeMask = QStringLiteral("!99/99/9999 99:99;1;_");

} // namespace

DBDateEdit::DBDateEdit(bool withTime, DataSource *source, const QString &fieldName,
                       QWidget *parent)
    : DataLineEdit(parent), withTime_(withTime)
{
    setInputMask(EditMask(withTime ? kDateTimeMask : kDateMask).qtInputMask());
    QAction *button = addAction(icon(QStringLiteral("calendario")), QLineEdit::TrailingPosition);
    button->setObjectName(QStringLiteral("actCalendario"));
    button->setToolTip(QStringLiteral("Calendário"));
    connect(button, &QAction::triggered, this, [this] { showCalendar(); });
    bind(source, fieldName);
}

DBDateEdit::DBDateEdit(DataSource *source, const QString &fieldName, QWidget *parent)
    : DBDateEdit(false, source, fieldName, parent)
{
}

DBDateEdit::DBDateEdit(const QString &name, DataSource *source, const QString &fieldName,
                       QWidget *parent)
    : DBDateEdit(false, source, fieldName, parent)
{
    setObjectName(name);
}

DBDateTimeEdit::DBDateTimeEdit(DataSource *source, const QString &fieldName, QWidget *parent)
    : DBDateEdit(true, source, fieldName, parent)
{
}

DBDateTimeEdit::DBDateTimeEdit(const QString &name, DataSource *source, const QString &fieldName,
                               QWidget *parent)
    : DBDateEdit(true, source, fieldName, parent)
{
    setObjectName(name);
}

QString DBDateEdit::textOf(const QDateTime &value) const
{
    if (!value.isValid())
        return {};
    return withTime_ ? formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), value)
                     : formatDateTime(QStringLiteral("dd/mm/yyyy"), value.date());
}

QDateTime DBDateEdit::dateTime() const
{
    if (!isBound())
        return own_;
    const Field *f = field();
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}

QDateTime DBDateEdit::typedValue() const
{
    const EditMask mask(withTime_ ? kDateTimeMask : kDateMask);
    // displayText keeps the blanks in their places, where QLineEdit::text would drop them and
    // shift the cuts below.
    const QString shown = displayText();
    if (mask.isBlankInput(shown))
        return {};
    QString laid = shown;
    // With blanks as spaces an unfinished time can be trimmed: "14:__" ends as "14", and an
    // untouched "__:__" shrinks to ":" and then to nothing, which means midnight.
    laid.replace(mask.blank(), u' ');
    const QString datePart = laid.left(10).trimmed();
    QString timePart = laid.mid(11).trimmed();
    while (timePart.endsWith(u':'))
        timePart.chop(1);
    const QDate day = strToDate(datePart);
    if (!withTime_ || timePart.trimmed().isEmpty())
        return QDateTime(day, QTime(0, 0));
    return QDateTime(day, strToTime(timePart.trimmed()));
}

QString DBDateEdit::fieldText(const Field &f, bool editing) const
{
    Q_UNUSED(editing);
    return f.isNull() ? QString() : textOf(f.asDateTime());
}

void DBDateEdit::storeText(Field &f)
{
    const QDateTime v = typedValue();
    if (!v.isValid()) {
        if (!f.isNull())
            f.clear();
        return;
    }
    if (withTime_)
        f.setAsDateTime(v);
    else
        f.setAsDate(v.date());
}

void DBDateEdit::acceptText() { own_ = typedValue(); }

void DBDateEdit::showOwnValue(bool editing)
{
    Q_UNUSED(editing);
    setShownText(textOf(own_));
}

void DBDateEdit::setDate(const QDate &date)
{
    // An invalid date is passed on as an invalid QDateTime, which empties the edit.
    setDateTime(date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime());
}

void DBDateEdit::setDateTime(const QDateTime &value)
{
    if (!isBound()) {
        own_ = value.isValid() ? value : QDateTime();
        showField();
        return;
    }
    // A record that cannot enter edit keeps its value, and the edit shows that value again.
    if (!link_.tryEdit()) {
        showField();
        return;
    }
    writeGuarded(
        [&] {
            Field *f = field();
            if (!value.isValid())
                f->clear();
            else if (withTime_)
                f->setAsDateTime(value);
            else
                f->setAsDate(value.date());
        },
        [this] { showField(); });
    showField();
}

void DBDateEdit::choose(const QDateTime &value)
{
    setDateTime(value);
    // The value is read back first: if the write was refused and another value remains, onChange
    // stays silent.
    if (onChange && dateTime() == value)
        onChange();
}

void DBDateEdit::showCalendar()
{
    if (isReadOnly() || (isBound() && !link_.canEdit()))
        return;
    // The popup is built on first use and then kept; as a child of the edit it is destroyed with
    // it.
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("popCalendario"));
        popup_->setFrameShape(QFrame::Box);
        auto *layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setObjectName(QStringLiteral("calCalendario"));
        calendar_->setGridVisible(true);
        layout->addWidget(calendar_);
        // The mouse reports a day by clicked and the Enter key by activated, so both lead to the
        // same handler.
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { calendarChosen(d); });
        connect(calendar_, &QCalendarWidget::activated, this, [this](QDate d) { calendarChosen(d); });
    }
    // Typing not yet written counts: the calendar opens on what the edit shows.
    if (isTextModified())
        commit();
    const QDate shown = date();
    // An empty edit leaves the calendar on the day it last had selected.
    if (shown.isValid())
        calendar_->setSelectedDate(shown);
    popup_->adjustSize();
    popup_->move(mapToGlobal(rect().bottomLeft()));
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DBDateEdit::calendarChosen(const QDate &day)
{
    if (popup_)
        popup_->hide();
    const QDateTime current = dateTime();
    // Only the day changes: picking the 12th over 05/03/2016 14:30 gives 12/03/2016 14:30. Without
    // a time part or an earlier value the time is midnight.
    choose(QDateTime(day, withTime_ && current.isValid() ? current.time() : QTime(0, 0)));
}

} // namespace vx
