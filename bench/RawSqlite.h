#pragma once
// The reference the provider-open benchmarks measure against: a select prepared and
// stepped with the SQLite C API, every column of every row read.

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace vx::bench {

inline void stepEveryColumn(benchmark::State &state, const QString &path, const char *select)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, select, -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        qint64 sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: sink += qint64(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT: sink += sqlite3_column_bytes(st, c); break;
                default: break;
                }
            }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sink);
    }
    sqlite3_close(db);
}

} // namespace vx::bench
