/*
 * Keeps two tables by name, factories that make windows and runners that work on a hidden widget,
 * and opens either through one call. A runner is looked up first; otherwise the window is created,
 * set up by the opener, shown modally and read back before it is freed. The dynamic properties are
 * compared around the opener's setup, and those set but not taken go to one hook shared by the
 * whole process. Names must be registered before they are opened; an unknown one gives a message
 * and a rejection.
 */
#include "platform/widgets/WindowRegistry.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"

#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QMap>

#include <utility>

namespace vx {

namespace {

// A static inside the function exists from the first call on, so a hook can be set even while
// other statics are being built. The reference lets the setter swap it in place.
WindowRegistry::UntakenPropertiesHook &untakenHook()
{
    static WindowRegistry::UntakenPropertiesHook hook;
    return hook;
}

QMap<QByteArray, QVariant> dynamicProperties(const QObject &object)
{
    QMap<QByteArray, QVariant> properties;
    for (const QByteArray &name : object.dynamicPropertyNames())
        properties.insert(name, object.property(name.constData()));
    return properties;
}

// Runs before on the window and gives the dynamic properties it set or changed.
QByteArrayList setByBefore(QWidget &window, const std::function<void(QWidget &)> &before)
{
    if (!before)
        return {};
    // Taken before the opener runs, so that properties the window gave itself are not put down to
    // the opener. One that was 1 and is set to 1 again is not listed; changed to 2, it is.
    const QMap<QByteArray, QVariant> earlier = dynamicProperties(window);
    before(window);
    QByteArrayList set;
    for (const QByteArray &name : window.dynamicPropertyNames()) {
        const auto it = earlier.constFind(name);
        if (name != kTakenPropertiesRecord && (it == earlier.cend() || *it != window.property(name.constData())))
            set << name;
    }
    return set;
}

// Reports the properties the window never asked for; nothing when it took them all.
void checkTaken(const QString &name, const QWidget &window, const QByteArrayList &set)
{
    QByteArrayList untaken;
    for (const QByteArray &property : set)
        if (!propertyTaken(&window, property))
            untaken << property;
    if (untaken.isEmpty())
        return;
    if (const auto &hook = untakenHook())
        hook(name, untaken);
    else
        qDebug().noquote() << name << "was given properties it does not take:" << untaken.join(", ");
}

// Notes whether the window was shown: one that a test rejected unseen read nothing.
class ShowWatch final : public QObject {
public:
    explicit ShowWatch(QWidget &window) { window.installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            shown = true;
        // False lets the event go on to the window; this only watches.
        return false;
    }
};

} // namespace

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    // A name stands in one table at most: without this, open would still find the old runner
    // first.
    runners_.remove(name);
    factories_.insert(name, std::move(factory));
}

void WindowRegistry::addRunner(const QString &name, Runner runner)
{
    factories_.remove(name);
    runners_.insert(name, std::move(runner));
}

void WindowRegistry::remove(const QString &name)
{
    factories_.remove(name);
    runners_.remove(name);
}

bool WindowRegistry::has(const QString &name) const
{
    return factories_.contains(name) || runners_.contains(name);
}

QStringList WindowRegistry::windowNames() const
{
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

QStringList WindowRegistry::runnerNames() const
{
    QStringList names = runners_.keys();
    names.sort();
    return names;
}

QWidget *WindowRegistry::create(const QString &name, QWidget *owner) const
{
    const auto it = factories_.constFind(name);
    return it == factories_.cend() ? nullptr : (*it)(owner);
}

int WindowRegistry::open(const QString &name, QWidget *owner,
                         const std::function<void(QWidget &)> &before,
                         const std::function<void(QWidget &)> &after) const
{
    const auto runner = runners_.constFind(name);
    if (runner != runners_.cend()) {
        QWidget carrier(owner);
        carrier.setObjectName(name);
        carrier.hide();
        const QByteArrayList set = setByBefore(carrier, before);
        const int result = (*runner)(carrier);
        // Checked before after runs, so that what after reads or sets on the carrier changes
        // nothing in the report.
        checkTaken(name, carrier, set);
        if (after)
            after(carrier);
        return result;
    }
    std::unique_ptr<QWidget> window(create(name, owner));
    if (!window) {
        information(notAvailableText());
        return QDialog::Rejected;
    }
    const QByteArrayList set = setByBefore(*window, before);
    // Declared after the window, so it is destroyed before the window it watches.
    ShowWatch watch(*window);
    const int result = showModal(*window);
    if (watch.shown)
        checkTaken(name, *window, set);
    if (after)
        after(*window);
    return result;
}

WindowRegistry::UntakenPropertiesHook WindowRegistry::setUntakenPropertiesHook(UntakenPropertiesHook hook)
{
    return std::exchange(untakenHook(), std::move(hook));
}

QString WindowRegistry::notAvailableText()
{
    return QStringLiteral("Esta janela ainda não está disponível.");
}

} // namespace vx
