#pragma once
// Date edit: a masked line edit ("dd/mm/yyyy", blanks "_") with a calendar button. Unlike
// QDateEdit it can be empty: an empty date writes NULL. A text that is no date (31/02/2016)
// is refused with the conversion message and the previous value comes back.
// DBDateTimeEdit adds hours and minutes. Without a data source the edit keeps its own
// value (date / setDate).

#include "platform/widgets/DataControls.h"

#include <QDate>
#include <QDateTime>

class QCalendarWidget;
class QFrame;

namespace vx {

class DBDateEdit : public DataLineEdit {
public:
    explicit DBDateEdit(DataSource *source = nullptr, const QString &fieldName = {},
                        QWidget *parent = nullptr);
    DBDateEdit(const QString &name, DataSource *source, const QString &fieldName,
               QWidget *parent = nullptr);

    // The value shown (bound: the field's); invalid when empty.
    QDate date() const { return dateTime().date(); }
    QDateTime dateTime() const;
    bool isEmpty() const { return !dateTime().isValid(); }
    // Unbound: sets the value (an invalid one empties the edit). Bound: writes the field
    // as the user's choice would.
    void setDate(const QDate &date);
    void setDateTime(const QDateTime &value);
    void clearDate() { setDateTime(QDateTime()); }

    bool hasTime() const { return withTime_; }

    // The calendar under the edit (the button beside the text opens it); choosing a day
    // sets the date.
    void showCalendar();
    QCalendarWidget *calendar() const { return calendar_; }

protected:
    DBDateEdit(bool withTime, DataSource *source, const QString &fieldName, QWidget *parent);

    QString fieldText(const Field &field, bool editing) const override;
    void storeText(Field &field) override;
    void acceptText() override;
    void showOwnValue(bool editing) override;

private:
    QString textOf(const QDateTime &value) const;
    // The typed value: invalid for an empty edit; throws ConvertError for a text that is
    // no date.
    QDateTime typedValue() const;
    void choose(const QDateTime &value);
    void calendarChosen(const QDate &day);

    bool withTime_ = false;
    QDateTime own_;
    QFrame *popup_ = nullptr;
    QCalendarWidget *calendar_ = nullptr;
};

class DBDateTimeEdit : public DBDateEdit {
public:
    explicit DBDateTimeEdit(DataSource *source = nullptr, const QString &fieldName = {},
                            QWidget *parent = nullptr);
    DBDateTimeEdit(const QString &name, DataSource *source, const QString &fieldName,
                   QWidget *parent = nullptr);
};

// The same controls used without a data source.
using DateEdit = DBDateEdit;
using DateTimeEdit = DBDateTimeEdit;

} // namespace vx
