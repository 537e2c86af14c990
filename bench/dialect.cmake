# Translation of a client select against running it on SQLite.
add_executable(bench_dialect ${CMAKE_CURRENT_LIST_DIR}/bench_dialect.cpp)
target_include_directories(bench_dialect PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(bench_dialect PRIVATE ${VX_WARNINGS})
target_link_libraries(bench_dialect PRIVATE vx_sql_dialect benchmark::benchmark)
