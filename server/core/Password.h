#pragma once
// Passwords are kept only as salted, slow hashes (libsodium's Argon2id string form).

#include <QString>

namespace vx::server {

QString hashPassword(const QString &password);
bool verifyPassword(const QString &password, const QString &hash);

// A random password for a first user, readable and typeable (letters and digits).
QString generatePassword(int length = 12);

} // namespace vx::server
