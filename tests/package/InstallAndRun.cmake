# cmake -DBUILD=DIR -DWORK=DIR -DCONSUMER=DIR [-DGENERATOR=… -DCXX=… -DLINKER_FLAGS=…]
#       -P InstallAndRun.cmake
# Installs the SDK built in BUILD into a prefix below WORK, builds the consumer from a copy of it
# there against that prefix alone, and runs it.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONSUMER}/ DESTINATION ${WORK}/consumer FILES_MATCHING PATTERN "*.txt" PATTERN "*.cpp" PATTERN "*.plist")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/consumer -B ${WORK}/build -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX}
        -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/data ${WORK}/build/kx-consumer
    WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
