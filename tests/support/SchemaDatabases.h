#pragma once
// Databases with the whole schema for tests, on either backend: SQLite copies of the schema
// image (built once per build), PostgreSQL the work database of a cluster (PgWorkDatabase).

#include "server/core/Database.h"

#include <functional>
#include <memory>

namespace vx::server {
class ServerCore;
struct SqliteImage;
} // namespace vx::server

namespace vx::test {

class PgCluster;

// The DDL a test program adds to the schema before its first test server (TestServer::addToSchema).
QString &extraSchema();
// The schema image the test servers start from: the build's file, or built once per program
// when the program adds tables.
const server::SqliteImage &schemaImage();

// A database with the whole schema on SQLite: a copy of the schema image the test servers
// start from (built once per build), with the schema noted as ensureSchema would.
std::unique_ptr<server::Database> openSchemaSqlite();

// The same on PostgreSQL: the cluster's work database in the state of its schema template
// (built at the first call for that cluster; PgWorkDatabase). One holder at a time.
std::unique_ptr<server::Database> openSchemaPostgres(PgCluster &cluster);

// Runs `test` on a served core (every command handler registered) of each backend with the
// whole schema: a copy of the SQLite schema image, then the work database of a PostgreSQL
// cluster the program shares. Where PostgreSQL cannot start, its run fails under
// VX_REQUIRE_POSTGRES=1 and is left out otherwise. Each run is traced with its backend's name.
void onEachBackend(const std::function<void(server::ServerCore &)> &test);

} // namespace vx::test
