# Morvane.exe's linker script: the linker's default one for the target, with
# the C runtime's small sections inside .data. Each section of the image
# takes whole 4 KiB pages of the file (see the file alignment in
# windows.cmake), and .data (a few hundred bytes), .tls (8 bytes) and .CRT
# (the start-up and exit tables, 56 bytes) took one each. The statements
# stay as the default script has them, in their order; only the sections
# they fill change.
#
# The TLS data opens .data: the compiler addresses it from the start of its
# section, where the thread's copy of it begins.

execute_process(COMMAND ${CMAKE_LINKER} --verbose OUTPUT_VARIABLE ld_help RESULT_VARIABLE ld_status)
if(NOT ld_status EQUAL 0 OR NOT ld_help MATCHES "\n=+\n(.*)\n=+\n")
  message(FATAL_ERROR "${CMAKE_LINKER} --verbose printed no default linker script")
endif()
set(script "${CMAKE_MATCH_1}")

# take_section(NAME BODY): removes output section NAME from the script and
# gives its statements in BODY.
function(take_section name body_var)
  set(head "\n  .${name} BLOCK(__section_alignment__) :\n  {\n")
  string(FIND "${script}" "${head}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "the default linker script has no section .${name} of the expected form")
  endif()
  string(LENGTH "${head}" head_length)
  math(EXPR body_start "${start} + ${head_length}")
  string(SUBSTRING "${script}" ${body_start} -1 rest)
  string(FIND "${rest}" "\n  }\n" body_length)
  string(SUBSTRING "${rest}" 0 ${body_length} body)
  math(EXPR tail_start "${body_length} + 5")
  string(SUBSTRING "${rest}" ${tail_start} -1 tail)
  string(SUBSTRING "${script}" 0 ${start} before)
  set(script "${before}\n${tail}" PARENT_SCOPE)
  set(${body_var} "${body}" PARENT_SCOPE)
endfunction()

# insert_after(TEXT ADDED): ADDED follows the one place where TEXT stands.
function(insert_after text added)
  string(FIND "${script}" "${text}" at)
  string(FIND "${script}" "${text}" last REVERSE)
  if(at EQUAL -1 OR NOT at EQUAL last)
    message(FATAL_ERROR "the default linker script has no single place for: ${text}")
  endif()
  string(REPLACE "${text}" "${text}${added}" script "${script}")
  set(script "${script}" PARENT_SCOPE)
endfunction()

take_section(tls tls)
take_section(CRT crt)
insert_after("  .data BLOCK(__section_alignment__) :\n  {\n" "${tls}\n")
# The TLS initializer list (.CRT$XDA to .CRT$XDZ) has no statement of its
# own in the default script: the linker appended it to .CRT by its name.
insert_after("    *(.data_cygwin_nocopy)\n" "${crt}\n    KEEP (*(SORT(.CRT$XD*)))\n")

set(MORVANE_LINKER_SCRIPT ${CMAKE_BINARY_DIR}/morvane.ld)
file(WRITE ${MORVANE_LINKER_SCRIPT} "${script}\n")
