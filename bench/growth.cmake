# Databases grown to years of work, and the daily searches measured on them (both backends).
vx_library(vx_bench_growth SOURCES ${CMAKE_CURRENT_LIST_DIR}/Growth.cpp DEPS vx_server)
vx_program(bench_grow SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_grow.cpp DEPS vx_bench_growth vx_server)
vx_program(bench_daily SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_daily.cpp
           DEPS vx_bench_growth vx_server vx_dataset vx_format vx_test_postgres Qt6::Xml benchmark::benchmark)
vx_tests(vx_bench_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/GrowthTests.cpp
         DEPS vx_bench_growth vx_server vx_test_postgres PostgreSQL::PostgreSQL)
