# The report engine: layout of a 1,000-page listing, kept in memory or streamed.
if(TARGET vx_report)
  add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/bench_report.cpp)
  target_include_directories(bench_report PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(bench_report PRIVATE ${VX_WARNINGS})
  target_link_libraries(bench_report PRIVATE vx_report benchmark::benchmark)
endif()
