#pragma once
// Window class name ("TfrmCE_Lote") -> factory. Each business area registers its windows
// once at start; menus and other areas open windows by name, so a window of an area that
// has not landed yet answers with a plain "not available yet" message.

#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace vx {

class WindowRegistry {
public:
    using Factory = std::function<QWidget *(QWidget *owner)>;
    // A non-visual component opened by name (a service that other areas start without
    // linking it): open makes a hidden carrier widget owned by the opener, named as the entry,
    // whose properties the opener's before sets; the runner reads them and does the work, and
    // its answer is open's result. after then reads what the runner left on the carrier.
    using Runner = std::function<int(QWidget &carrier)>;

    static WindowRegistry &instance();

    // Replaces any factory already registered under the name.
    void add(const QString &name, Factory factory);
    void addRunner(const QString &name, Runner runner);
    void remove(const QString &name);
    // What is registered under the name (an empty function when nothing is), so that a stand-in
    // registered for a while can give the name back.
    Factory factory(const QString &name) const { return factories_.value(name); }
    Runner runner(const QString &name) const { return runners_.value(name); }
    bool has(const QString &name) const;
    // The names of the registered windows (not the runners), sorted.
    QStringList windowNames() const;
    // The names of the registered runners, sorted.
    QStringList runnerNames() const;

    // A new window owned by owner, or nullptr when no factory is registered.
    QWidget *create(const QString &name, QWidget *owner) const;

    // The window as its own class, freed when the pointer goes; nullptr when the name is
    // unknown or the factory makes another class.
    template <class W>
    std::unique_ptr<W> create(const QString &name, QWidget *owner) const
    {
        std::unique_ptr<QWidget> window(create(name, owner));
        if (auto *typed = dynamic_cast<W *>(window.get())) {
            window.release();
            return std::unique_ptr<W>(typed);
        }
        return nullptr;
    }

    // Creates the window (or a runner's carrier), runs before (set its public fields), shows it modally, runs after
    // (read them) and frees it. Returns the modal result; with no factory it shows
    // notAvailableText() and returns QDialog::Rejected without calling before or after.
    // Once the window has been shown (a runner: once it has run), every dynamic property
    // before set that the window never asked for through takeProperty goes to the untaken
    // properties hook.
    int open(const QString &name, QWidget *owner,
             const std::function<void(QWidget &)> &before = {},
             const std::function<void(QWidget &)> &after = {}) const;

    static QString notAvailableText();

    // Receives the name opened and the properties its opener set that the window did not take.
    using UntakenPropertiesHook = std::function<void(const QString &name, const QByteArrayList &untaken)>;
    // An empty hook (the default) only logs them at debug level. Returns the previous hook.
    static UntakenPropertiesHook setUntakenPropertiesHook(UntakenPropertiesHook hook);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, Runner> runners_;
};

// Registers W (constructed as W(owner)) under name.
template <class W>
void registerWindow(const QString &name)
{
    WindowRegistry::instance().add(name, [](QWidget *owner) -> QWidget * { return new W(owner); });
}

} // namespace vx
