#include "platform/widgets/PublicFields.h"

namespace vx {

Decimal decimalFromProperty(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return Decimal::tryParse(QStringView(value.toString()).trimmed()).value_or(Decimal());
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? Decimal::fromDouble(d, 6) : Decimal();
}

} // namespace vx
