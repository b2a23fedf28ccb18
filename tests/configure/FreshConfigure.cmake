# cmake -DSOURCE=<project> -DSCRATCH=<folder> -DGENERATOR=<generator> -DCXX=<compiler>
#       -P FreshConfigure.cmake
# Configures SOURCE into an emptied SCRATCH and fails on any package not found.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
file(REMOVE_RECURSE ${SCRATCH})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configure failed:\n${output}")
endif()
string(REGEX MATCHALL "Could NOT find[^\n]*" missing "${output}")
if(missing)
    list(JOIN missing "\n" lines)
    message(FATAL_ERROR "${lines}")
endif()
