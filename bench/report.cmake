# The report engine: layout of a 1,000-page listing, kept in memory or streamed.
vx_program(bench_report NO_TCMALLOC SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp
           DEPS vx_report benchmark::benchmark)
