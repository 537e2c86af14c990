/*
 * Keeps the session and the request counter per thread, so threads serving requests at the same
 * time need no lock between them.
 */
#include "server/core/RequestSession.h"

namespace vx::server {

namespace {
thread_local RequestSession t_session;
thread_local quint64 t_request = 0;
} // namespace

const RequestSession &requestSession() { return t_session; }

void setRequestSession(const RequestSession &session) { t_session = session; }

} // namespace vx::server

namespace vx::server {

quint64 requestNumber() { return t_request; }

void nextRequest() { ++t_request; }

} // namespace vx::server
