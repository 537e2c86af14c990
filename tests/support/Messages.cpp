/*
 * Answers message and input boxes from a script while tests run. Each box raised through the
 * installed backend is compared with the front of a queue filled by expect() and expectInput(),
 * then recorded with the answer given. A script installs itself on construction and puts the
 * former backend back on destruction, so nested scripts must end in reverse order of creation. The
 * strict backend stands in force outside scripts and fails the test on a box.
 */
#include "tests/support/Messages.h"

#include "platform/widgets/CallerFault.h"

#include <gtest/gtest.h>

namespace vx::test {

namespace {

// A text as tests write it: the line breaks of message texts made visible.
QString quoted(const QString &text)
{
    // A CR LF pair comes out as the four characters \r\n, so a mismatch in line endings alone can
    // be read in the failure text.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString describeBox(bool input, MessageKind kind, const QString &text)
{
    return (input ? QStringLiteral("Input") : kindName(kind)) + QLatin1Char(' ') + quoted(text);
}

// The answer that commits to nothing, used when the script has none to give: a confirmation is
// declined or cancelled, and a box with a single button gets Ok.
Answer defaultAnswer(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Confirmation:
        return Answer::No;
    case MessageKind::ConfirmationCancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// Keeps the code under test from receiving an answer the box could not return, such as Cancel from
// a plain Confirmation.
bool answerFits(MessageKind kind, Answer answer)
{
    switch (kind) {
    case MessageKind::Confirmation:
        return answer == Answer::Yes || answer == Answer::No;
    case MessageKind::ConfirmationCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    default:
        return answer == Answer::Ok;
    }
}

class StrictDialogs final : public vx::DialogBackend {
public:
    Answer message(const vx::MessageRequest &request) override
    {
        ADD_FAILURE() << "Unexpected message box (no Messages script): "
                      << describeBox(false, request.kind, request.text).toStdString();
        // ADD_FAILURE does not stop the test, so the caller still needs an answer it can go on
        // with.
        return defaultAnswer(request.kind);
    }
    std::optional<QString> input(const vx::InputRequest &request) override
    {
        ADD_FAILURE() << "Unexpected input box (no Messages script): "
                      << describeBox(true, MessageKind::Information, request.prompt).toStdString();
        return std::nullopt;
    }
};

} // namespace

QString kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmation");
    case MessageKind::ConfirmationCancel:
        return QStringLiteral("ConfirmationCancel");
    }
    return QStringLiteral("?");
}

// previous_ is the last member, so the queue and the record exist before this object can be called
// as the backend.
Messages::Messages() : previous_(vx::setDialogBackend(this)) {}

Messages::~Messages()
{
    verify();
    vx::setDialogBackend(previous_);
}

Messages &Messages::expect(MessageKind kind, const QString &text, Answer answer,
                           const QString &caption)
{
    // Checked while scripting, so the fault shows at its cause. A Confirmation left at the default
    // Answer::Ok fails here and is queued with No.
    if (!answerFits(kind, answer)) {
        ADD_FAILURE() << "Messages::expect: " << describeBox(false, kind, text).toStdString()
                      << " needs an answer its buttons offer";
        answer = defaultAnswer(kind);
    }
    expected_.push_back({false, kind, text, caption, answer, std::nullopt});
    return *this;
}

Messages &Messages::expectInput(const QString &prompt, const std::optional<QString> &typed)
{
    // Only the prompt and typed matter for an input entry; input() reads neither its kind nor its
    // answer.
    expected_.push_back({true, MessageKind::Information, prompt, {}, Answer::Ok, typed});
    return *this;
}

QString Messages::describe(const Expected &expected)
{
    return describeBox(expected.input, expected.kind, expected.text);
}

void Messages::verify()
{
    for (const Expected &expected : expected_)
        ADD_FAILURE() << "Expected message box never shown: " << describe(expected).toStdString();
    // Emptied so that the destructor does not report the same boxes again after an explicit
    // verify().
    expected_.clear();
}

QStringList Messages::texts() const
{
    QStringList list;
    for (const ShownMessage &message : shown_)
        list << message.text;
    return list;
}

Answer Messages::message(const vx::MessageRequest &request)
{
    const QString actual = describeBox(false, request.kind, request.text);
    Answer answer = defaultAnswer(request.kind);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << actual.toStdString();
    } else {
        // Copied before the pop destroys the element. A mismatched box uses up its entry too, so
        // later boxes are compared with the entries after it.
        const Expected expected = expected_.front();
        expected_.pop_front();
        if (expected.input || expected.kind != request.kind || expected.text != request.text) {
            ADD_FAILURE() << "Message box mismatch\n  expected: " << describe(expected).toStdString()
                          << "\n  actual:   " << actual.toStdString();
        } else if (!expected.caption.isEmpty() && expected.caption != request.caption) {
            ADD_FAILURE() << "Message box " << actual.toStdString() << " has caption "
                          << quoted(request.caption).toStdString() << ", expected "
                          << quoted(expected.caption).toStdString();
        }
        // A wrong text still gets the scripted answer if the buttons allow it: Yes scripted for
        // one Confirmation also answers another. If an Information with Ok was expected and a
        // Confirmation came, the default No stays.
        if (!expected.input && answerFits(request.kind, expected.answer))
            answer = expected.answer;
    }
    shown_.append({false, request.kind, request.caption, request.text, answer, request.preselected, std::nullopt, request.style});
    return answer;
}

std::optional<QString> Messages::input(const vx::InputRequest &request)
{
    const QString actual = describeBox(true, MessageKind::Information, request.prompt);
    std::optional<QString> typed;
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected input box: " << actual.toStdString();
    } else {
        const Expected expected = expected_.front();
        expected_.pop_front();
        if (!expected.input || expected.text != request.prompt)
            ADD_FAILURE() << "Message box mismatch\n  expected: " << describe(expected).toStdString()
                          << "\n  actual:   " << actual.toStdString();
        else
            typed = expected.typed;
    }
    // A missing text is recorded as Cancel, whether the script asked for it or the box was
    // unexpected or mismatched.
    shown_.append({true, MessageKind::Information, request.caption, request.prompt,
                   typed ? Answer::Ok : Answer::Cancel, Answer::Yes, typed});
    return typed;
}

void installStrictDialogs()
{
    // Static because the backend is kept by address and must outlive this call; a later script
    // restores it through previous_.
    static StrictDialogs strict;
    vx::setDialogBackend(&strict);
}

void installStrictCallerFaults()
{
    vx::setCallerFaultHook([](const QString &, const QString &detail) { ADD_FAILURE() << detail.toStdString(); });
}

} // namespace vx::test
