/*
 * Installs event filters on line edits that see each key press before the edit does: one types a
 * comma in place of a point, the other drops typed characters that are not digits.
 */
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
        // insert() changes the text even of a read-only edit, so that state is tested here.
        if (!edit || edit->isReadOnly())
            return false;
        edit->insert(QStringLiteral(","));
        return true;
    }
};

class DigitsOnlyFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Tested first because Backspace's text is a control character, which the check below
        // would let through.
        if (key->key() == Qt::Key_Backspace)
            return true;
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false; // navigation, Tab, Enter, shortcuts
        for (const QChar c : text)
            if (c < u'0' || c > u'9')
                return true;
        return false;
    }
};

} // namespace

void typeDigitsOnly(QLineEdit *edit)
{
    // The edit is the filter's parent and deletes it.
    edit->installEventFilter(new DigitsOnlyFilter(edit));
}

void typeDecimalWithThousandsKey(QLineEdit *edit)
{
    edit->installEventFilter(new ThousandsKeyFilter(edit));
}

} // namespace vx
