# Makes stdedit(1) with help2man from the program's own help: the top --help (options, commands,
# exit codes, environment), each command's --help (run's lists the script verbs and units), and
# the hand-written sections of INCLUDE.
# cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DVERSION=... -DWORK=... -DOUTPUT=...
#       [-DLANGUAGE=de -DSUMMARY=...] -P this
# The page is in LANGUAGE (default: English), whatever the builder's locale.
if(NOT LANGUAGE)
  set(LANGUAGE C)
endif()
if(NOT SUMMARY)
  set(SUMMARY "looks at and changes hole, shell and thickness standards")
endif()
set(ENV{ORK_LANGUAGE} ${LANGUAGE})
# The program's own headings of the commands and of the exit codes, in its language.
if(LANGUAGE STREQUAL "de")
  set(commands_heading "Befehle:")
  set(exit_heading "\nExit-Codes:")
  set(commands_section "BEFEHLE")
else()
  set(commands_heading "Subcommands:")
  set(exit_heading "\nExit codes:")
  set(commands_section "COMMANDS")
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE top RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${rc})")
endif()
string(REGEX MATCH "${commands_heading}\n([^\n]+\n)+" listed "${top}")
string(REGEX MATCHALL "\n  [a-z][a-z-]*" names "${listed}")

file(READ ${INCLUDE} text)
string(APPEND text "\n[${commands_section}]\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  execute_process(COMMAND ${PROGRAM} ${name} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${name} --help failed (${rc})")
  endif()
  # Each command's help ends with the program's exit codes and environment; the page has them once.
  string(FIND "${help}" "${exit_heading}" end)
  if(end GREATER -1)
    string(SUBSTRING "${help}" 0 ${end} help)
  endif()
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "\n\\." "\n\\\\&." help "${help}")
  string(REGEX REPLACE "\n'" "\n\\\\&'" help "${help}")
  string(APPEND text ".SS ${name}\n.nf\n${help}\n.fi\n")
endforeach()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/stdedit.h2m "${text}")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(
  # Without a UTF-8 locale help2man writes every letter beyond ASCII as "?".
  COMMAND ${HELP2MAN} --locale=C.UTF-8 --no-info --no-discard-stderr --version-string=${VERSION}
          "--name=${SUMMARY}"
          --section=1 --include=${WORK}/stdedit.h2m --output=${OUTPUT} ${PROGRAM}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed (${rc})")
endif()
