# Translation of a client select against running it on SQLite.
vx_program(bench_dialect NO_TCMALLOC SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_dialect.cpp
           DEPS vx_sql_dialect benchmark::benchmark)
