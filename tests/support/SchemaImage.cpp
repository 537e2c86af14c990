// Writes the schema image the test programs start from (TestServer.cpp): the embedded schema
// built once per build into an in-memory SQLite database and serialised to the file given.

#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <arquivo>\n", argv[0]);
        return 2;
    }
    try {
        vx::server::ServerCore core(vx::server::openSqlite(QStringLiteral(":memory:")));
        core.ensureSchema();
        QSaveFile out(QFile::decodeName(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(vx::server::writeSqliteImage(vx::server::imageOfSqlite(core.database()))) < 0
            || !out.commit()) {
            std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
