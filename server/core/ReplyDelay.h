#pragma once
// Replies sent later without holding a worker (refused logins): a handler asks for the delay,
// and the transport that serves the request keeps the finished reply and sends it when the
// delay has passed, its worker already serving the next connection. Where no transport takes
// the delay (in-process calls, HTTPS), the calling thread waits it out.

#include <chrono>

namespace vx::server {

// Asks that the reply being built leave only after `delay`.
void delayReply(std::chrono::milliseconds delay);

// Held by a transport around one request: takes the delays its handler asks for.
class ReplyDelayTaker {
public:
    ReplyDelayTaker();
    ~ReplyDelayTaker();
    ReplyDelayTaker(const ReplyDelayTaker &) = delete;
    ReplyDelayTaker &operator=(const ReplyDelayTaker &) = delete;

    std::chrono::milliseconds delay() const { return delay_; }
    // Whether the request this thread serves has a delay taken (the reply then closes the connection).
    static bool pending();

private:
    friend void delayReply(std::chrono::milliseconds delay);
    std::chrono::milliseconds delay_{0};
    ReplyDelayTaker *outer_;
};

} // namespace vx::server
