#pragma once
// Where a report's rows come from. The engine only walks a cursor and reads values by
// field name, so a report form can print a client dataset, a list of rows built in code
// or anything else that implements this interface.

#include "platform/format/Decimal.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <stdexcept>
#include <vector>

namespace vx::report {

// A report that cannot be laid out or written: unknown field, bad barcode data, output file
// that cannot be created.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// A cursor over rows with the classic dataset semantics: next() on the last row sets eof()
// and leaves that row current; prior() steps back one row and clears eof().
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;
    virtual bool eof() const = 0;
    virtual bool isEmpty() const = 0;

    virtual QStringList fieldNames() const = 0;
    virtual bool hasField(const QString &name) const = 0;
    // Value of the current row: an invalid QVariant for null. Exact decimals come as
    // vx::Decimal, dates as QDate/QDateTime. Throws ReportError for an unknown field.
    virtual QVariant value(const QString &name) const = 0;
    // Text as the source shows it (a dataset's display text); by default the value in the
    // Brazilian forms of platform/format.
    virtual QString text(const QString &name) const;
};

// Rows held in memory: a column list and one QVariantList per row. Field names are
// compared without regard to case, as dataset field names are.
class TableRows : public RowSource {
public:
    explicit TableRows(QStringList columns = {});
    TableRows(QStringList columns, std::vector<QVariantList> rows);
    // Columns in the given order, values taken from each map by name (missing ones null).
    TableRows(QStringList columns, const std::vector<QVariantMap> &rows);

    void addRow(QVariantList values);
    void addRow(const QVariantMap &values);
    int rowCount() const { return int(rows_.size()); }
    const QStringList &columns() const { return columns_; }

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override { return eof_; }
    bool isEmpty() const override { return rows_.empty(); }
    QStringList fieldNames() const override { return columns_; }
    bool hasField(const QString &name) const override { return indexOf(name) >= 0; }
    QVariant value(const QString &name) const override;

private:
    int indexOf(const QString &name) const;

    QStringList columns_;
    std::vector<QVariantList> rows_;
    int current_ = 0;
    bool eof_ = true;
    mutable QString lastName_;
    mutable int lastIndex_ = -1;
};

// The display text of a value: a number through vx::formatFloat with the pattern (exact for
// vx::Decimal), a date or date-time through vx::formatDateTime; without a pattern numbers
// print in the general float form and dates as dd/mm/yyyy.
QString formatValue(const QVariant &value, const QString &pattern = {});
// An exact decimal from a value: Decimal itself, integers, texts in canonical or Brazilian
// form, doubles at their shortest round-trip text. Null gives zero.
Decimal toDecimal(const QVariant &value);

} // namespace vx::report
