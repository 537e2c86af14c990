# The client dataset against a plain vector of structs holding the same rows.
vx_program(bench_dataset SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_dataset.cpp
           DEPS vx_dataset vx_server benchmark::benchmark SQLite::SQLite3)
