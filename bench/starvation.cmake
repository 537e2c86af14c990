# The crowd that must not lock a logged-in workstation out (bench/starvation_probe.py), on SQLite
# and on a throw-away PostgreSQL cluster: `cmake --build build --target bench_starvation`.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_custom_target(bench_starvation
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/starvation_probe.py --server $<TARGET_FILE:vandrelux-servidor>
    DEPENDS vandrelux-servidor USES_TERMINAL VERBATIM)
endif()
