# Provider open and apply, in-process and over HTTP, against the SQLite C API.
vx_program(bench_server SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_server.cpp
           DEPS vx_server benchmark::benchmark)
