# Morvane.exe's linker script: the linker's default one for the target, with
# the C runtime's small sections inside .data and the read-only tables inside
# .rdata. Each section of the image takes whole 4 KiB pages of the file (see
# the file alignment in windows.cmake), so each wasted the rest of its last
# page: .data (a few hundred bytes), .tls (8 bytes) and .CRT (the start-up
# and exit tables, 56 bytes) took one each, and the unwind tables (.eh_frame)
# and the import tables (.idata) two pages on average between them and
# .rdata. The statements stay as the default script has them, in their
# order; only the sections they fill change.
#
# The TLS data opens .data: the compiler addresses it from the start of its
# section, where the thread's copy of it begins.
#
# The unwind and import tables follow the constants, before the list of the
# runtime's pseudo-relocations, which the symbols after .rdata find from its
# end. The unwinder finds its tables by the symbols that open and close them
# (registered by the start-up code), not by a section; the loader finds the
# imports by the image's data directory and makes the address table
# writable while it fills it, as it does for compilers that always put it
# among the constants.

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
take_section(eh_frame eh_frame)
take_section(idata idata)
# The linker takes the import directory from the symbols .idata$2 to
# .idata$4 (the descriptors and the one that ends them) and the address
# table from .idata$5 to .idata$6, as addresses relative to the image, where
# they are defined, and from a section named .idata otherwise.
foreach(part 2 4 5 6)
  string(REGEX REPLACE "\n([^\n]*SORT\\(\\*\\)\\(\\.idata\\$${part}\\))"
         "\n    \".idata$${part}\" = ABSOLUTE(.) - __image_base__;\n\\1" marked "${idata}")
  if(marked STREQUAL idata)
    message(FATAL_ERROR "the default linker script has no statement for .idata$${part}")
  endif()
  set(idata "${marked}")
endforeach()
insert_after("     *(SORT(.rdata$*))\n" "${eh_frame}\n${idata}\n")
insert_after("  .data BLOCK(__section_alignment__) :\n  {\n" "${tls}\n")
# The TLS initializer list (.CRT$XDA to .CRT$XDZ) has no statement of its
# own in the default script: the linker appended it to .CRT by its name.
insert_after("    *(.data_cygwin_nocopy)\n" "${crt}\n    KEEP (*(SORT(.CRT$XD*)))\n")

set(MORVANE_LINKER_SCRIPT ${CMAKE_BINARY_DIR}/morvane.ld)
file(WRITE ${MORVANE_LINKER_SCRIPT} "${script}\n")
