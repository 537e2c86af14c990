# The client dataset against a plain vector of structs holding the same rows.
add_executable(bench_dataset ${CMAKE_CURRENT_LIST_DIR}/bench_dataset.cpp)
target_include_directories(bench_dataset PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(bench_dataset PRIVATE ${VX_WARNINGS})
target_link_libraries(bench_dataset PRIVATE vx_dataset vx_server benchmark::benchmark SQLite::SQLite3 PkgConfig::TCMALLOC)
