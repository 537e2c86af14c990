#pragma once
// A client dataset as a report's row source. Built only when platform/dataset is part of the
// build; the report engine itself does not depend on it.

#include "platform/report/RowSource.h"

namespace vx {
class ClientDataSet;
}

namespace vx::report {

// Walks the dataset's own cursor (its scroll events run as the report moves), reads typed
// values (currency and BCD fields as vx::Decimal) and the fields' display texts.
class DataSetRows : public RowSource {
public:
    explicit DataSetRows(ClientDataSet &dataSet) : ds_(dataSet) {}

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    bool isEmpty() const override;
    QStringList fieldNames() const override;
    bool hasField(const QString &name) const override;
    QVariant value(const QString &name) const override;
    QString text(const QString &name) const override;

private:
    ClientDataSet &ds_;
};

} // namespace vx::report
