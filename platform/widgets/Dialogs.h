#pragma once
// Every message box and input box of the client goes through here. The texts are shown
// exactly as given ("\r" and "\r\n" become line breaks); the backend is replaceable so the
// test harness can answer each box and record what was shown.

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace vx {

enum class MessageKind {
    Information,        // OK
    Warning,            // OK
    Error,              // OK
    Confirmation,       // Sim / Não
    ConfirmationCancel, // Sim / Não / Cancelar
};

enum class Answer { Ok, Yes, No, Cancel };

// How a box that asks for attention draws its text; the defaults leave the box as usual.
struct MessageStyle {
    QColor textColour;            // invalid: the platform's
    int pointSize = 0;            // 0: the platform's
    int width = 0;                // pixels of the text, 0: from the text
    bool centredOnScreen = false; // instead of over the active window
};

struct MessageRequest {
    MessageKind kind;
    QString caption; // already defaulted to the application title
    QString text;    // as the caller gave it, "\r" included
    Answer preselected = Answer::Yes; // the button Enter presses in a confirmation
    MessageStyle style = {};
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultText;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual Answer message(const MessageRequest &request) = 0;
    // The typed text, or nullopt when the user cancelled.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
};

// The title used when a caller gives no caption ("Sistema Vandrelux" unless changed).
QString applicationTitle();
void setApplicationTitle(const QString &title);

// A caller's text as a message box shows it: "\r\n" and lone "\r" become "\n".
QString displayText(const QString &text);

void information(const QString &text, const QString &caption = {});
void warning(const QString &text, const QString &caption = {});
void error(const QString &text, const QString &caption = {});
// True only when the user answered "Sim".
bool confirm(const QString &text, const QString &caption = {});
// The same with "Não" preselected, for operations that are hard to undo.
bool confirmNoPreselected(const QString &text, const QString &caption = {});
// A Sim / Não question drawn with a style of its own (a text the user must read before
// answering), with the given button preselected.
bool confirmStyled(const QString &text, const MessageStyle &style, Answer preselected, const QString &caption = {});
// Answer::Yes, Answer::No or Answer::Cancel.
Answer confirmCancel(const QString &text, const QString &caption = {});
std::optional<QString> inputBox(const QString &caption, const QString &prompt,
                                const QString &defaultText = {});

// Replaces the backend (nullptr restores the message boxes of Qt). Returns the previous one;
// the caller keeps ownership of what it installs.
DialogBackend *setDialogBackend(DialogBackend *backend);
DialogBackend &dialogBackend();

} // namespace vx
