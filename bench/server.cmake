add_executable(bench_server ${CMAKE_CURRENT_LIST_DIR}/bench_server.cpp)
target_include_directories(bench_server PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench_server PRIVATE vx_server benchmark::benchmark PkgConfig::TCMALLOC)
