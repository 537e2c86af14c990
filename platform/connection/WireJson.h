#pragma once
// JSON form of the wire structures (docs/protocol.md). The HTTP transport and the
// stand-in server both use these, so the two sides cannot drift apart.

#include "platform/connection/Wire.h"

#include <QByteArray>
#include <stdexcept>

namespace vx::json {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OpenRequest {
    QString module, provider, sql;
    Params params;
};

struct MethodRequest {
    QString method, input;
};

QByteArray encodeOpenRequest(const OpenRequest &r);
OpenRequest decodeOpenRequest(const QByteArray &json);

QByteArray encodeOpenResult(const OpenResult &r);
OpenResult decodeOpenResult(const QByteArray &json);

QByteArray encodeApplyRequest(const ApplyRequest &r);
ApplyRequest decodeApplyRequest(const QByteArray &json);

QByteArray encodeApplyResult(const ApplyResult &r);
ApplyResult decodeApplyResult(const QByteArray &json);

QByteArray encodeMethodRequest(const MethodRequest &r);
MethodRequest decodeMethodRequest(const QByteArray &json);

QByteArray encodeMethodResult(const QString &result);
QString decodeMethodResult(const QByteArray &json);

QByteArray encodeError(const QString &message);
// The "error" text of an error body; empty when the body is not one.
QString decodeError(const QByteArray &json);

QByteArray encodeModules(const QStringList &modules);
QStringList decodeModules(const QByteArray &json);

} // namespace vx::json
