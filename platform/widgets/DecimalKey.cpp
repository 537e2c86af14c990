#include "platform/widgets/DecimalKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace vx {

namespace {

class ThousandsKeyFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() != QLatin1String("."))
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (!edit || edit->isReadOnly())
            return false;
        edit->insert(QStringLiteral(","));
        return true;
    }
};

} // namespace

void typeDecimalWithThousandsKey(QLineEdit *edit)
{
    edit->installEventFilter(new ThousandsKeyFilter(edit));
}

} // namespace vx
