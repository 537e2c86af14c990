#pragma once
// The client's one way to the application server: read rows through a provider, send
// a change log back through it, and run a server method with one XML command.
//
// Every call is synchronous. A transport or server failure is thrown as ConnectionError
// carrying the server's own text, or naming host and port when the server is unreachable.

#include "platform/connection/Wire.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vx {

class ConnectionError : public std::runtime_error {
public:
    explicit ConnectionError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The rows of one open as they arrive: a large reply comes row by row (docs/protocol.md), so
// its first rows can be shown before the rest has come.
class OpenStream {
public:
    virtual ~OpenStream() = default;
    const std::vector<FieldDef> &fields() const { return fields_; }
    // Up to `max` more rows (all the rest when max < 0), waiting for them; fewer only at the
    // end. Throws ConnectionError when the reply ended with a failure.
    virtual std::vector<Row> take(int max) = 0;
    // Whether every row was taken.
    virtual bool atEnd() = 0;

protected:
    std::vector<FieldDef> fields_;
};

// An open read whole, handed out as a stream.
class WholeOpenStream final : public OpenStream {
public:
    explicit WholeOpenStream(OpenResult result) : rows_(std::move(result.rows)) { fields_ = std::move(result.fields); }
    std::vector<Row> take(int max) override
    {
        const std::size_t n = max < 0 ? rows_.size() - at_ : std::min(rows_.size() - at_, std::size_t(max));
        std::vector<Row> out(std::make_move_iterator(rows_.begin() + std::ptrdiff_t(at_)),
                             std::make_move_iterator(rows_.begin() + std::ptrdiff_t(at_ + n)));
        at_ += n;
        return out;
    }
    bool atEnd() override { return at_ >= rows_.size(); }

private:
    std::vector<Row> rows_;
    std::size_t at_ = 0;
};

// A method's reply as it arrives: a command whose reply is large writes it in pieces
// (docs/protocol.md), so that its first part can be read before the rest has come.
class MethodStream {
public:
    virtual ~MethodStream() = default;
    // The reply's text that arrived since the last call, waiting for some; empty once all of it
    // was taken. Throws ConnectionError when the reply ended with a failure.
    virtual QString take() = 0;
};

// A reply read whole, handed out as a stream.
class WholeMethodStream final : public MethodStream {
public:
    explicit WholeMethodStream(QString text) : text_(std::move(text)) {}
    QString take() override { return std::exchange(text_, QString()); }

private:
    QString text_;
};

class AppServerConnection {
public:
    virtual ~AppServerConnection() = default;

    // Checks that the server answers; throws when it does not.
    virtual void ping() = 0;
    // Whether the server offers this module ("Geral", "SCE", ...).
    virtual bool offersModule(const QString &module) = 0;

    virtual OpenResult open(const QString &module, const QString &provider,
                            const QString &sql, const Params &params = {}) = 0;
    // The same open, its rows taken as they arrive (by default read whole first).
    virtual std::unique_ptr<OpenStream> openStream(const QString &module, const QString &provider, const QString &sql,
                                                   const Params &params = {})
    {
        return std::make_unique<WholeOpenStream>(open(module, provider, sql, params));
    }
    virtual ApplyResult apply(const ApplyRequest &request) = 0;
    // method: "Executar_SCE_COM" and so on; input and result are whole XML texts.
    virtual QString executeMethod(const QString &method, const QString &input) = 0;
    // The same method, its reply taken as it arrives (by default read whole first).
    virtual std::unique_ptr<MethodStream> executeMethodStream(const QString &method, const QString &input)
    {
        return std::make_unique<WholeMethodStream>(executeMethod(method, input));
    }

    // The session credential "verificar_acesso" handed out: every later request carries it
    // (docs/protocol.md). Empty: none (the requests allowed before login).
    void setSessionCredential(const QString &credential) { credential_ = credential; }
    const QString &sessionCredential() const { return credential_; }
    // Ends the session on the server and forgets the credential.
    virtual void endSession() { credential_.clear(); }

private:
    QString credential_;
};

} // namespace vx
