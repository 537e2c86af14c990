# Many workstations at once against the server program, on SQLite and PostgreSQL.
vx_program(bench_load NO_TCMALLOC SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_load.cpp
           DEPS vx_connection vx_test_postgres Qt6::Core PostgreSQL::PostgreSQL Threads::Threads)
target_compile_definitions(bench_load PRIVATE VX_SERVER_BINARY="$<TARGET_FILE:vandrelux-servidor>")
add_dependencies(bench_load vandrelux-servidor)
