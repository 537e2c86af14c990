# Shared build helpers: warnings, precompiled headers and one test executable per folder.

set(VX_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

# vx_library(name SOURCES ... DEPS ...): a static library of one folder.
function(vx_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
endfunction()

# vx_tests(name SOURCES ... DEPS ...): the GoogleTest executable of one tests/ folder,
# registered as one CTest entry that runs headless.
function(vx_tests name)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  # gtest_main is a static archive: a test folder with its own main() keeps it.
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()
