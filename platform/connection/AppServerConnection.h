#pragma once
// The client's one way to the application server: read rows through a provider, send
// a change log back through it, and run a server method with one XML command.
//
// Every call is synchronous. A transport or server failure is thrown as ConnectionError
// carrying the server's own text, or naming host and port when the server is unreachable.

#include "platform/connection/Wire.h"

#include <stdexcept>

namespace vx {

class ConnectionError : public std::runtime_error {
public:
    explicit ConnectionError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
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
    virtual ApplyResult apply(const ApplyRequest &request) = 0;
    // method: "Executar_SCE_COM" and so on; input and result are whole XML texts.
    virtual QString executeMethod(const QString &method, const QString &input) = 0;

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
