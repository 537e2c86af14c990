/*
 * Runs client calls directly on the server core and turns the exceptions they raise into the
 * client's error type. The caller is built anew for each request from the credential held at that
 * moment, so a changed credential counts from the next call. A streamed reply is collected whole
 * before its stream is returned; only the decoding is left to take().
 */
#include "server/core/InProcessConnection.h"

#include "server/core/Access.h"
#include "platform/connection/WireJson.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Every server-side failure reaches the client as a ConnectionError with its text, as
// over HTTP.
template <typename F>
auto guarded(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::exception &e) { // ServerError and DatabaseError carry their message as what()
        throw ConnectionError(QString::fromUtf8(e.what()));
    }
}

// A reply the server wrote in pieces, read piece by piece as a client over HTTP reads it.
class WrittenReply final : public MethodStream {
public:
    std::vector<QByteArray> pieces;

    // Feeds pieces until the reader yields some text. A piece that yields none is passed over,
    // since an empty string is also what the end of the reply returns.
    QString take() override
    {
        try {
            while (next_ < pieces.size()) {
                reader_.feed(pieces[next_].constData(), pieces[next_].size());
                // With 3 pieces, finish() runs as next_ goes from 2 to 3, before the last text is
                // taken.
                if (++next_ == pieces.size())
                    reader_.finish();
                if (QString text = reader_.take(); !text.isEmpty())
                    return text;
            }
        } catch (const json::JsonError &e) {
            // guarded() has already returned when the stream is read, so decoding errors are
            // converted here.
            throw ConnectionError(QString::fromUtf8(e.what()));
        }
        return {};
    }

private:
    json::MethodReplyReader reader_;
    std::size_t next_ = 0;
};

} // namespace

Caller InProcessConnection::caller() const
{
    return {sessionCredential(), QStringLiteral("em-processo")};
}

bool InProcessConnection::offersModule(const QString &module)
{
    return core_.modules().contains(module);
}

OpenResult InProcessConnection::open(const QString &module, const QString &provider, const QString &sql,
                                     const Params &params)
{
    return guarded([&] { return core_.open(caller(), module, provider, sql, params); });
}

ApplyResult InProcessConnection::apply(const ApplyRequest &request)
{
    return guarded([&] { return core_.apply(caller(), request); });
}

QString InProcessConnection::executeMethod(const QString &method, const QString &input)
{
    return guarded([&] { return core_.executeMethod(caller(), method, input); });
}

std::unique_ptr<MethodStream> InProcessConnection::executeMethodStream(const QString &method, const QString &input)
{
    return guarded([&]() -> std::unique_ptr<MethodStream> {
        const std::unique_ptr<ServerCore::MethodReply> written = core_.methodReply(caller(), method, input);
        if (!written)
            return std::make_unique<WholeMethodStream>(core_.executeMethod(caller(), method, input));
        auto reply = std::make_unique<WrittenReply>();
        // An exception while the reply is being written leaves through guarded(), before the
        // client holds a stream.
        written->run([&](const QByteArray &piece) {
            reply->pieces.push_back(piece);
            return true;
        });
        return reply;
    });
}

void InProcessConnection::endSession()
{
    guarded([&] { core_.endSession(caller()); });
    // Cleared last because caller() reads it; if the core throws, the credential is kept.
    setSessionCredential(QString());
}

} // namespace vx::server
