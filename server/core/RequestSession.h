#pragma once
// The session of the client request the calling thread serves: the access control records it
// when it admits the request, and the core forgets it when the request ends. Row checks and
// command handlers that act for the sender read it; the server's own calls (jobs, tests that
// call the core directly) have none.

#include <QString>

namespace vx::server {

struct RequestSession {
    qint64 entidade = 0; // 0: no session
    qint64 empresa = 0;  // the company the session chose; 0 before
    QString sessao;      // identifies the session (never the credential itself)
};

const RequestSession &requestSession();
void setRequestSession(const RequestSession &session);
// Numbers the client requests the thread serves: what one apply did for all its rows is told
// apart from what an earlier request did.
quint64 requestNumber();
void nextRequest();

// Clears the thread's session on entry and on exit of one client request.
class RequestSessionScope {
public:
    RequestSessionScope()
    {
        setRequestSession({});
        nextRequest();
    }
    ~RequestSessionScope() { setRequestSession({}); }
    RequestSessionScope(const RequestSessionScope &) = delete;
    RequestSessionScope &operator=(const RequestSessionScope &) = delete;
};

} // namespace vx::server
