#pragma once
// Passwords are kept only as salted, slow hashes (libsodium's Argon2id string form).

#include <QString>

#include <cstddef>

namespace vx::server {

// Argon2id's cost: passes over the memory, and the memory in bytes.
struct PasswordHashCost {
    unsigned long long operations = 0;
    std::size_t memory = 0;
    bool operator==(const PasswordHashCost &) const = default;
};

// The cost of every hash the server makes: libsodium's interactive limits (a login must not
// take seconds on the server).
PasswordHashCost productionHashCost();

// libsodium's lowest cost, which the test harness selects.
PasswordHashCost cheapestHashCost();

// The cost new hashes take in this process; the production cost unless the test harness
// lowered it. Verifying reads the cost from the stored hash, so hashes of either cost verify.
PasswordHashCost passwordHashCost();
// For the test harness only: test programs hash many passwords and need no protection.
void setPasswordHashCostForTests(PasswordHashCost cost);

QString hashPassword(const QString &password);
bool verifyPassword(const QString &password, const QString &hash);
// How many passwords verifyPassword checked in this process (tests count the checks of a login).
quint64 passwordChecksMade();

// A random password for a first user, readable and typeable (letters and digits).
QString generatePassword(int length = 12);

} // namespace vx::server
