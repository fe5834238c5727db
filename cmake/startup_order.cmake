# The functions the login's first frame runs, laid out side by side at the
# start of the program's code: its start then maps those few hundred KB rather
# than pages scattered over the whole binary (about 2 MB less resident).
# startup-functions.txt lists them (scripts/startup-order writes it from a
# profile of the start); each is compiled into a section of its own, and the
# linker's own default script, with those sections named first in its .text,
# links the program. A name the code no longer has matches nothing and costs
# nothing; a function missing from the list stays where it was. Where the
# linker prints no default script of that shape, the program links as before.
set(PM_STARTUP_FUNCTIONS ${CMAKE_CURRENT_LIST_DIR}/startup-functions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PM_STARTUP_FUNCTIONS})
set(PM_STARTUP_SCRIPT ${CMAKE_BINARY_DIR}/startup_order.ld)
set(pm_probe ${CMAKE_BINARY_DIR}/CMakeFiles/startup_order_probe)
file(WRITE ${pm_probe}.cpp "int main() {}\n")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${pm_probe}.cpp -o ${pm_probe} -Wl,--verbose
                OUTPUT_VARIABLE pm_linker_says ERROR_QUIET RESULT_VARIABLE pm_probe_failed)
# The script is printed between two lines of "=" signs; .text is one output
# section, so that debuggers and profilers still find every function in it.
string(REGEX MATCH "\n=+\n(.*)\n=+\n" pm_default_script "${pm_linker_says}")
set(pm_default_script "${CMAKE_MATCH_1}")
set(pm_text_start "\n  .text           :\n  {\n")
string(FIND "${pm_default_script}" "${pm_text_start}" pm_text_at)
set(PM_LINKER_ORDERS_STARTUP OFF)
if(NOT pm_probe_failed AND pm_text_at GREATER -1)
  file(STRINGS ${PM_STARTUP_FUNCTIONS} pm_startup_functions)
  set(pm_ordered "${pm_text_start}")
  foreach(name IN LISTS pm_startup_functions)
    string(APPEND pm_ordered "    *(.text.${name})\n")
  endforeach()
  string(REPLACE "${pm_text_start}" "${pm_ordered}" pm_script "${pm_default_script}")
  file(CONFIGURE OUTPUT ${PM_STARTUP_SCRIPT} CONTENT "${pm_script}\n" @ONLY)
  set(PM_LINKER_ORDERS_STARTUP ON)
else()
  message(STATUS "The linker prints no default script with one .text: the start-up code is not gathered")
endif()

# PROGRAM linked with its start-up functions together; LIBRARY, and all that
# links it (the program's own code), compiled with a section per function.
function(pm_order_startup_code program library)
  if(PM_LINKER_ORDERS_STARTUP)
    target_compile_options(${library} PUBLIC -ffunction-sections)
    target_link_options(${program} PRIVATE "LINKER:-T,${PM_STARTUP_SCRIPT}")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${PM_STARTUP_SCRIPT})
  endif()
endfunction()
