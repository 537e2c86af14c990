#pragma once
// Scripted message boxes. A test states the boxes it expects, in order, with the answer to
// each; the script answers them, records every box shown, and fails the test on a box it did
// not expect, on a box other than the next expected one, and (at verify() or destruction) on
// an expected box that never came.
//
//   vx::test::Messages messages;
//   messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
//           .expect(Information, "Registro salvo!");

#include "platform/widgets/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace vx::test {

using enum vx::MessageKind;
using vx::Answer;
using vx::MessageKind;

QString kindName(MessageKind kind);

struct ShownMessage {
    bool input = false; // an input box; kind is then meaningless
    MessageKind kind = MessageKind::Information;
    QString caption;
    QString text; // the text as the caller gave it (the prompt for an input box)
    Answer answer = Answer::Ok;
    Answer preselected = Answer::Yes; // a confirmation's default button
    std::optional<QString> typed; // what the input box returned
    vx::MessageStyle style = {};  // how a styled box draws its text
};

class Messages final : public vx::DialogBackend {
public:
    Messages();
    ~Messages() override;
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    // The next box is of this kind with exactly this text (original form, "\r" included).
    // Confirmations need Answer::Yes or Answer::No (or Cancel for ConfirmationCancel).
    // A non-empty caption is checked too.
    Messages &expect(MessageKind kind, const QString &text, Answer answer = Answer::Ok,
                     const QString &caption = {});
    // The next box is an input box with this prompt; typed == nullopt answers Cancelar.
    Messages &expectInput(const QString &prompt, const std::optional<QString> &typed);

    // Fails for every expected box not shown yet, then forgets them.
    void verify();

    const QList<ShownMessage> &shown() const { return shown_; }
    QStringList texts() const;
    bool wasShown(const QString &text) const { return texts().contains(text); }
    void clearShown() { shown_.clear(); }

    Answer message(const vx::MessageRequest &request) override;
    std::optional<QString> input(const vx::InputRequest &request) override;

private:
    struct Expected {
        bool input = false;
        MessageKind kind = MessageKind::Information;
        QString text;
        QString caption;
        Answer answer = Answer::Ok;
        std::optional<QString> typed;
    };
    static QString describe(const Expected &expected);

    std::deque<Expected> expected_;
    QList<ShownMessage> shown_;
    vx::DialogBackend *previous_;
};

// The backend in force when no script is: every box fails the test. Installed by TestMain.
void installStrictDialogs();
// Every caller fault (vx::reportCallerFault) fails the test with its detail, no box shown.
// Installed by TestMain.
void installStrictCallerFaults();

} // namespace vx::test
