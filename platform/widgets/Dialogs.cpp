/*
 * Shows the application's messages, questions and text prompts. The free functions build a
 * request, put the application title where the caption is empty and hand it to the current
 * DialogBackend: the one set by setDialogBackend, or else the Qt one here, which runs a modal box
 * and turns the clicked button into an Answer. The title and the backend pointer are process-wide
 * state, read anew for each dialog, so a change applies from the next one.
 */
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vx {

namespace {

QString &titleStorage()
{
    static QString title = QStringLiteral("Sistema Vandrelux");
    return title;
}

// An open modal dialog comes before the active window, so that a box raised from it stays above
// it. Null when the application has neither; the dialog then has no parent.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void aplicarEstilo(QMessageBox &box, const MessageStyle &style)
{
    // This is the name Qt gives the text label inside the box, an internal detail; if it is not
    // found the message still appears, only unstyled.
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    if (style.textColour.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, style.textColour);
        label->setPalette(p);
    }
    if (style.pointSize > 0) {
        QFont f = label->font();
        f.setPointSize(style.pointSize);
        label->setFont(f);
    }
    if (style.width > 0) {
        // No wider than the screen, whatever the text.
        const QScreen *screen = QApplication::primaryScreen();
        // Keeps 120 pixels of the available width free: on a screen 1366 wide, a style width of
        // 1300 becomes 1246, while 600 stays 600.
        label->setMinimumWidth(screen ? std::min(style.width, screen->availableGeometry().width() - 120) : style.width);
    }
}

class QtDialogBackend final : public DialogBackend {
public:
    Answer message(const MessageRequest &request) override
    {
        // Without a parent Qt does not place the box over a window of the application.
        QMessageBox box(request.style.centredOnScreen ? nullptr : dialogParent());
        box.setWindowTitle(request.caption);
        box.setText(displayText(request.text));
        // Text that looks like HTML is shown literally instead of being detected as rich text.
        box.setTextFormat(Qt::PlainText);
        aplicarEstilo(box, request.style);
        QAbstractButton *yes = nullptr;
        QAbstractButton *no = nullptr;
        QAbstractButton *cancel = nullptr;
        switch (request.kind) {
        case MessageKind::Information:
        case MessageKind::Warning:
        case MessageKind::Error: {
            box.setIcon(request.kind == MessageKind::Information ? QMessageBox::Information
                        : request.kind == MessageKind::Warning   ? QMessageBox::Warning
                                                                 : QMessageBox::Critical);
            QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            box.exec();
            return Answer::Ok;
        }
        case MessageKind::Confirmation:
        case MessageKind::ConfirmationCancel:
            box.setIcon(QMessageBox::Question);
            yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
            if (request.kind == MessageKind::ConfirmationCancel)
                cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            // Any preselected answer other than No, Cancel included, puts the default on Sim.
            box.setDefaultButton(static_cast<QPushButton *>(request.preselected == Answer::No ? no : yes));
            // Escape and closing the window count as this button: Cancelar where there is one,
            // otherwise Não, so dismissing a question never confirms it.
            box.setEscapeButton(cancel ? cancel : no);
            box.exec();
            if (box.clickedButton() == yes)
                return Answer::Yes;
            if (box.clickedButton() == no)
                return Answer::No;
            return cancel ? Answer::Cancel : Answer::No;
        }
        return Answer::Ok;
    }

    // nullopt means the prompt was cancelled; an empty string means it was accepted with no text.
    std::optional<QString> input(const InputRequest &request) override
    {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(request.caption);
        dialog.setLabelText(displayText(request.prompt));
        dialog.setTextValue(request.defaultText);
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Cancelar"));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }
};

QtDialogBackend &qtBackend()
{
    static QtDialogBackend backend;
    return backend;
}

// Null stands for the Qt backend.
DialogBackend *&currentBackend()
{
    static DialogBackend *backend = nullptr;
    return backend;
}

Answer ask(MessageKind kind, const QString &text, const QString &caption, Answer preselected = Answer::Yes,
           const MessageStyle &style = {})
{
    return dialogBackend().message({kind, caption.isEmpty() ? applicationTitle() : caption, text, preselected, style});
}

} // namespace

QString applicationTitle()
{
    return titleStorage();
}

void setApplicationTitle(const QString &title)
{
    titleStorage() = title;
}

QString displayText(const QString &text)
{
    QString shown = text;
    // The pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the lone "\r" first would
    // leave two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void information(const QString &text, const QString &caption)
{
    ask(MessageKind::Information, text, caption);
}

void warning(const QString &text, const QString &caption)
{
    ask(MessageKind::Warning, text, caption);
}

void error(const QString &text, const QString &caption)
{
    ask(MessageKind::Error, text, caption);
}

bool confirm(const QString &text, const QString &caption)
{
    return ask(MessageKind::Confirmation, text, caption) == Answer::Yes;
}

bool confirmNoPreselected(const QString &text, const QString &caption)
{
    return ask(MessageKind::Confirmation, text, caption, Answer::No) == Answer::Yes;
}

bool confirmStyled(const QString &text, const MessageStyle &style, Answer preselected, const QString &caption)
{
    return ask(MessageKind::Confirmation, text, caption, preselected, style) == Answer::Yes;
}

Answer confirmCancel(const QString &text, const QString &caption)
{
    return ask(MessageKind::ConfirmationCancel, text, caption);
}

std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                const QString &defaultText)
{
    return dialogBackend().input(
        {caption.isEmpty() ? applicationTitle() : caption, prompt, defaultText});
}

// The backend is not owned: it must outlive its use here. Null brings the Qt dialogs back, and the
// returned pointer, which may itself be null, can be passed in again to restore the earlier state.
DialogBackend *setDialogBackend(DialogBackend *backend)
{
    DialogBackend *previous = currentBackend();
    currentBackend() = backend;
    return previous;
}

DialogBackend &dialogBackend()
{
    DialogBackend *backend = currentBackend();
    return backend ? *backend : qtBackend();
}

} // namespace vx
