#pragma once
// What an HTTP request must be before the server reads it: not a browser's request from a
// foreign page (its Origin, or Sec-Fetch-Site), and a POST body declared application/json,
// which a page cannot send to another site without the browser asking first. Who sends it
// comes from its "Authorization: Bearer <credential>" header and its peer address.

#include "server/core/Access.h"

#include <QString>

namespace vx::server {

struct HttpRequestHead {
    QString method;
    QString host;          // Host header
    QString origin;        // Origin header (browsers)
    QString fetchSite;     // Sec-Fetch-Site header (browsers)
    QString contentType;
    QString authorization;
    QString address;       // the peer's address
};

struct HttpRefusal {
    int status = 0; // 0: accepted
    QString message;
};

HttpRefusal checkRequest(const HttpRequestHead &head);
Caller callerOf(const HttpRequestHead &head);

} // namespace vx::server
