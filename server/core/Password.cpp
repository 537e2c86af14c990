#include "server/core/Password.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <semaphore>
#include <thread>
#include <stdexcept>

namespace vx::server {

namespace {
void initSodium()
{
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw std::runtime_error("libsodium could not be initialised");
}
std::atomic<unsigned long long> g_operations{crypto_pwhash_OPSLIMIT_INTERACTIVE};
std::atomic<std::size_t> g_memory{crypto_pwhash_MEMLIMIT_INTERACTIVE};
std::atomic<quint64> g_checks{0};

// Each hash takes a core and its memory cost (64 MB at the interactive cost), which libsodium
// maps, fills and unmaps anew each time: every map and unmap holds the process's memory map,
// which the server's other threads then wait for at their next page fault. With one hash per
// core at once a crowd of wrong logins held a logged-in workstation's /ping for 400 ms; with
// three, never past 12 ms (bench/README.md, starvation). So a quarter of the cores, two to four,
// however many logins arrive together.
std::counting_semaphore<> &hashingTurns()
{
    static std::counting_semaphore<> turns(std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency() / 4, 2, 4));
    return turns;
}

struct HashingTurn {
    HashingTurn() { hashingTurns().acquire(); }
    ~HashingTurn() { hashingTurns().release(); }
    HashingTurn(const HashingTurn &) = delete;
    HashingTurn &operator=(const HashingTurn &) = delete;
};
} // namespace

quint64 passwordChecksMade()
{
    return g_checks.load();
}

PasswordHashCost productionHashCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost cheapestHashCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHashCost passwordHashCost()
{
    return {g_operations.load(), g_memory.load()};
}

void setPasswordHashCostForTests(PasswordHashCost cost)
{
    g_operations = cost.operations;
    g_memory = cost.memory;
}

QString hashPassword(const QString &password)
{
    initSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const PasswordHashCost cost = passwordHashCost();
    const HashingTurn turn;
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), cost.operations, cost.memory) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &password, const QString &hash)
{
    initSodium();
    ++g_checks;
    const QByteArray pw = password.toUtf8();
    const QByteArray h = hash.toLatin1();
    if (h.isEmpty())
        return false;
    const HashingTurn turn;
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
}

QString generatePassword(int length)
{
    initSodium();
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return out;
}

} // namespace vx::server
