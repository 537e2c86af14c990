#include "platform/widgets/WindowRegistry.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QDialog>

namespace vx {

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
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
        if (before)
            before(carrier);
        const int result = (*runner)(carrier);
        if (after)
            after(carrier);
        return result;
    }
    std::unique_ptr<QWidget> window(create(name, owner));
    if (!window) {
        information(notAvailableText());
        return QDialog::Rejected;
    }
    if (before)
        before(*window);
    const int result = showModal(*window);
    if (after)
        after(*window);
    return result;
}

QString WindowRegistry::notAvailableText()
{
    return QStringLiteral("Esta janela ainda não está disponível.");
}

} // namespace vx
