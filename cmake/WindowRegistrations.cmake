# vx_window_registrations(target sources...): every source that defines
#   void registerWindows_<Name>()
# (at the start of a line) is called from a generated registerAreaWindows_<target>(),
# so a window file registers its windows in the registry without a central list.
function(vx_window_registrations target)
  set(decls "")
  set(calls "")
  foreach(f ${ARGN})
    file(STRINGS ${f} hits REGEX "^void registerWindows_[A-Za-z0-9_]+\\(\\)")
    foreach(h ${hits})
      string(REGEX MATCH "registerWindows_[A-Za-z0-9_]+" fn "${h}")
      string(APPEND decls "void ${fn}();\n")
      string(APPEND calls "    ${fn}();\n")
    endforeach()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_windows.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated: the window registrations of ${target}.
${decls}
void registerAreaWindows_${target}()
{
${calls}}
")
  target_sources(${target} PRIVATE ${out})
endfunction()
