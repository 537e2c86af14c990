#pragma once
// Shared small types of the dataset layer: states, kinds, options and the two exceptions.

#include <QString>
#include <QtGlobal>
#include <stdexcept>

namespace vx {

// The silent abort of an operation: thrown from a Before event (or anywhere) it stops the
// operation without a message; callers that show errors ignore it.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// A refused dataset operation (unknown field, wrong state, bad value, required field empty).
class DataSetError : public std::runtime_error {
public:
    explicit DataSetError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };

enum class FieldKind { Data, Calculated, Lookup };

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum LocateOption : unsigned {
    LocateCaseInsensitive = 1,
    LocatePartialKey = 2,
};
using LocateOptions = unsigned;

enum FilterOption : unsigned {
    FilterCaseInsensitive = 1,
    FilterNoPartialCompare = 2, // a trailing '*' in a quoted text is literal
};
using FilterOptions = unsigned;

// A bookmark names one record of the row store; it stays valid across sorting and
// filtering until the record is deleted or the dataset is closed.
using Bookmark = qint64;
constexpr Bookmark kNoBookmark = -1;

} // namespace vx
