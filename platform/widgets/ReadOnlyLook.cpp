/*
 * Paints read-only edits with the window's background and puts the earlier background back when
 * they take typing again. Two things carry the state: whether the widget's palette sets Base
 * itself, and a dynamic property holding the palette from before the look. Together they tell a
 * background the window chose from one set here.
 */
#include "platform/widgets/ReadOnlyLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace vx {

namespace {

// The palette the edit had before it was given the read-only look.
constexpr const char *kPaletteBefore = "vxPaletteBeforeReadOnly";

// Empty for a widget of another kind, which applyReadOnlyLook then leaves untouched.
std::optional<bool> readOnlyOf(const QWidget *w)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return plain->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return text->isReadOnly();
    return std::nullopt;
}

// The look covers these two groups; the disabled colours stay as they were.
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive};

} // namespace

void applyReadOnlyLook(QWidget *w)
{
    const std::optional<bool> readOnly = readOnlyOf(w);
    if (!readOnly)
        return;
    const QVariant before = w->property(kPaletteBefore);
    QPalette p = w->palette();
    if (*readOnly) {
        if (p.isBrushSet(QPalette::Active, QPalette::Base))
            return; // the window's own colour, or the look already
        // An earlier saved palette is not overwritten.
        if (!before.isValid())
            w->setProperty(kPaletteBefore, QVariant::fromValue(p));
        for (const QPalette::ColorGroup g : kGroups)
            p.setBrush(g, QPalette::Base, p.brush(g, QPalette::Window));
        w->setPalette(p);
    } else if (!*readOnly && before.isValid()) {
        // Dropped before the check below, so the record goes even when the present background is
        // kept.
        w->setProperty(kPaletteBefore, QVariant());
        if (p.brush(QPalette::Active, QPalette::Base) != p.brush(QPalette::Active, QPalette::Window))
            return; // the window gave it a colour of its own meanwhile
        // Back to the background it had; what the window set meanwhile stays.
        QPalette restored = before.value<QPalette>();
        // Starts from the saved palette and lays over it each brush set now, except Base. A text
        // colour set during the read-only time therefore survives, while the background returns to
        // the saved one.
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto role = QPalette::ColorRole(r);
                if (role != QPalette::Base && p.isBrushSet(g, role))
                    restored.setBrush(g, role, p.brush(g, role));
            }
        w->setPalette(restored);
    }
}

// A Base that was set without a saved palette came from the window. With one, it counts as the
// window's own only if it differs from the saved Window colour, which is what the look paints.
bool hasOwnBackground(const QWidget *w)
{
    if (!w->palette().isBrushSet(QPalette::Active, QPalette::Base))
        return false;
    const QVariant before = w->property(kPaletteBefore);
    return !before.isValid()
           || w->palette().color(QPalette::Active, QPalette::Base) != before.value<QPalette>().color(QPalette::Active, QPalette::Window);
}

// Compares colours alone, so a background the window chose itself also counts when it differs from
// the application's default.
bool looksReadOnly(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base)
           != QApplication::palette(w).color(QPalette::Active, QPalette::Base);
}

} // namespace vx
