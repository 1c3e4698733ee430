# Runs the source check's fixture twice: with the orphan file it must fail and name that file;
# with a target for it, it must pass. Run with -DFIXTURE=<fixture folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK}/orphan -DWITH_ORPHAN=ON
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT failed)
  message(FATAL_ERROR "the source check let an orphan source file through")
endif()
if(NOT err MATCHES "src/sub/orphan.cpp")
  message(FATAL_ERROR "the source check did not name the orphan file:\n${err}")
endif()
if(err MATCHES "src/owned.cpp")
  message(FATAL_ERROR "the source check named a file that a target owns:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK}/complete -DWITH_ORPHAN=OFF
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "the source check failed a project whose files all belong to targets:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
