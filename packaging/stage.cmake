# cmake -DBUILD_DIR=... -DSTAGE=... -P stage.cmake
# Installs the built game into STAGE afresh, so no file from an earlier install is left there.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
