# Runs the installed motorsizer through its bin/ link from a folder far from the program folder:
# it must resolve the link to find Database/ beside the real executable.
set(motorsizer ${PREFIX}/bin/motorsizer)

function(run_motorsizer)
  execute_process(COMMAND ${motorsizer} ${ARGN} WORKING_DIRECTORY /
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${status} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: no match for ${regex} in:\n${text}")
  endif()
endfunction()

set(move --max-velocity 1 --max-acceleration 10 --travel-distance 0.5 --payload 5 --dwell-time 0.2)

run_motorsizer(profile ${move} --json)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "motorsizer profile exited ${status}: ${err}")
endif()
expect_match("${out}" "\"required_rms\": \"25\\.000\"" "profile --json")
expect_match("${out}" "\"required_peak\": \"50\\.000\"" "profile --json")

# A family search reads the family list, the motor list and every motor file of the catalogue.
run_motorsizer(motor ${move} --json)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "motorsizer motor exited ${status}: ${err}")
endif()
expect_match("${out}" "\"suitable_motors\": \\[\"[^\"]+\"" "motor --json found no motor")
expect_match("${out}" "\"Continuous_Force\": \"[0-9]" "motor --json shows no catalogue value")

# A missing catalogue folder is a usage error (2), so 0 means the bundled one was found and is
# sound for both kinds.
foreach(kind "" --rotary)
  run_motorsizer(catalog ${kind} --check)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "motorsizer catalog ${kind} --check exited ${status}:\n${out}${err}")
  endif()
  expect_match("${out}" "\n  [^ \n]" "catalog ${kind} --check lists no motor")
endforeach()
