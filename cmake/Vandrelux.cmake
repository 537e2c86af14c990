# Shared build helpers: warnings, precompiled headers, one library per folder, one test
# executable per tests/ folder and the client's areas. docs/build.md explains the choices.

include(${CMAKE_CURRENT_LIST_DIR}/WindowRegistrations.cmake)

set(VX_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)
if(VX_WERROR)
  list(APPEND VX_WARNINGS -Werror)
  # The sanitizers' instrumentation makes GCC see uninitialised reads in std::variant copies
  # that cannot happen: under them that one warning is shown, not fatal.
  if(VX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND VX_WARNINGS -Wno-error=maybe-uninitialized)
  endif()
endif()
# In a unity batch GCC sees each source as included by the batch file and takes a test
# fixture in an anonymous namespace for one declared in a header; the warning means nothing
# for sources.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VX_WARNINGS -Wno-subobject-linkage)
endif()

# Test programs are mostly assertions: they are compiled without optimisation, while the
# libraries they test keep the build type's.
set(VX_TEST_OPTIMIZATION $<$<NOT:$<CONFIG:Debug>>:-O0>)

# --- Precompiled headers -------------------------------------------------------------------
# Two headers, each built once per build and shared by every target of its kind (REUSE_FROM):
# one for the libraries and programs (Qt Core, Gui and Widgets, the standard library), one for
# the test programs (the same and GoogleTest). GCC uses a precompiled header only when the
# macros it was built with are defined alike in the user, so each host defines no more than
# its users do: Qt Core's macros for both, GoogleTest's for the tests'.
set(VX_PCH_STD
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <stdexcept> <string>
  <utility> <vector>)
set(VX_PCH_QT
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QPointer> <QRegularExpression> <QString> <QStringList> <QTime> <QVariant>
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPushButton>
  <QTabWidget> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(VX_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>)

function(vx_pch_host name)
  cmake_parse_arguments(A "" "" "HEADERS;LINK;OPTIONS" ${ARGN})
  set(src ${CMAKE_BINARY_DIR}/generated/${name}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// Generated: the host of a shared precompiled header.\n")
  add_library(${name} OBJECT ${src})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON UNITY_BUILD OFF)
  # Only the include folders of Qt Gui and Widgets: their macros would stop the header from
  # serving the libraries that do not link them.
  foreach(t Qt6::Gui Qt6::Widgets)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${t},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_link_libraries(${name} PRIVATE ${A_LINK})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS} ${A_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()

if(VX_PRECOMPILED_HEADERS)
  vx_pch_host(vx_pch HEADERS ${VX_PCH_STD} ${VX_PCH_QT} LINK Qt6::Core)
  if(VX_BUILD_TESTS)
    vx_pch_host(vx_pch_tests HEADERS ${VX_PCH_STD} ${VX_PCH_QT} ${VX_PCH_TEST}
                LINK Qt6::Core GTest::gtest GTest::gmock OPTIONS ${VX_TEST_OPTIMIZATION})
  endif()
endif()

# A target's own header list (PCH ...) or the shared header of its kind.
function(vx_use_pch target shared own)
  if(own)
    target_precompile_headers(${target} PRIVATE ${own})
  elseif(TARGET ${shared})
    target_precompile_headers(${target} REUSE_FROM ${shared})
  endif()
endfunction()

# --- Targets -------------------------------------------------------------------------------

# vx_library(name SOURCES ... DEPS ... [PCH headers...]): a static library of one folder.
function(vx_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  vx_use_pch(${name} vx_pch "${A_PCH}")
endfunction()

# vx_program(name SOURCES ... DEPS ...): an executable of the system (client, server, updater,
# benchmark), linked with tcmalloc unless NO_TCMALLOC.
function(vx_program name)
  cmake_parse_arguments(A "NO_TCMALLOC" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS})
  target_compile_definitions(${name} PRIVATE VX_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  if(NOT A_NO_TCMALLOC)
    target_link_libraries(${name} PRIVATE PkgConfig::TCMALLOC)
  endif()
  vx_use_pch(${name} vx_pch "")
  add_dependencies(vx_programs ${name})
endfunction()

# vx_tests(name SOURCES ... DEPS ... [PCH headers...] [SHARDS n]): the GoogleTest executable of
# one tests/ folder, registered with CTest to run headless. A program with SHARDS n is
# registered as n CTest entries that each run every n-th test (GTEST_SHARD_INDEX), so a long
# program spreads over the cores like the others.
function(vx_tests name)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "SHARDS" "SOURCES;DEPS;PCH" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VX_WARNINGS} ${VX_TEST_OPTIMIZATION})
  # The harness brings its main() (tests/support/TestMain.cpp); other programs get
  # GoogleTest's unless they define their own (gtest_main is an archive: a main of the
  # program's own keeps it out).
  set(main GTest::gtest_main)
  if(vx_test_harness IN_LIST A_DEPS OR vx_test_support IN_LIST A_DEPS)
    set(main "")
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock ${main})
  vx_use_pch(${name} vx_pch_tests "${A_PCH}")
  set(env "QT_QPA_PLATFORM=offscreen;VX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
    return()
  endif()
  math(EXPR last "${A_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}-${i} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name}-${i} PROPERTIES
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}"
      TIMEOUT 900
      COST 100) # started first: the long programs decide the wall time
  endforeach()
endfunction()

# --- Client areas --------------------------------------------------------------------------

# vx_client_area(area [DEPS ...] [TEST_DEPS ...] [SHARDS n]): client/<area> as the library
# vx_<area> (every .cpp of the folder, linked with vx_shell unless DEPS says otherwise), its
# windows registered through registerAreaWindows_vx_<area>() (see WindowRegistrations.cmake),
# and its test program vx_<area>_tests from client/<area>/tests/*.cpp.
function(vx_client_area area)
  cmake_parse_arguments(A "" "SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/client/${area})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(NOT A_DEPS)
    set(A_DEPS vx_shell)
  endif()
  vx_library(vx_${area} SOURCES ${sources} DEPS ${A_DEPS})
  vx_window_registrations(vx_${area} ${sources})
  set_property(GLOBAL APPEND PROPERTY VX_CLIENT_AREAS ${area})
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(test_sources)
    vx_tests(vx_${area}_tests SOURCES ${test_sources} DEPS vx_${area} vx_test_support ${A_TEST_DEPS}
             SHARDS ${A_SHARDS})
    if(TARGET vx_${area}_tests)
      set_target_properties(vx_${area}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/client/${area})
    endif()
  endif()
endfunction()

# Every folder of client/ except app: the shell first, as every area builds on it. A folder
# with a CMakeLists.txt of its own calls vx_client_area itself (with its own DEPS); any other
# is an area with the defaults. Then vx_client: the library of all areas, whose generated
# registerClientWindows() registers every area's windows (called by the program entry and
# by the test session).
function(vx_client_areas)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/client
       CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/client/*)
  list(SORT entries)
  list(REMOVE_ITEM entries shell app)
  foreach(area shell ${entries})
    set(dir ${PROJECT_SOURCE_DIR}/client/${area})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    if(EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/client/${area})
    else()
      vx_client_area(${area})
    endif()
  endforeach()

  get_property(areas GLOBAL PROPERTY VX_CLIENT_AREAS)
  set(decls "")
  set(calls "")
  set(libs "")
  foreach(area ${areas})
    string(APPEND decls "void registerAreaWindows_vx_${area}();\n")
    string(APPEND calls "    registerAreaWindows_vx_${area}();\n")
    list(APPEND libs vx_${area})
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/vx_client_windows.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the folders of client/: every area's windows into the registry.
${decls}
void registerClientWindows()
{
${calls}}
")
  vx_library(vx_client SOURCES ${out} DEPS ${libs})
endfunction()
