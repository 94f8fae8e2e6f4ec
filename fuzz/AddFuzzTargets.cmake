# Pulled in by the fuzz preset after project(checkpoint): the fuzz targets are defined once the root folder has
# defined the libraries they link (a deferred call may include a file, but may not add a subdirectory).
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${CMAKE_SOURCE_DIR}/fuzz/FuzzTargets.cmake)
