# ork_add_test(NAME name SOURCES a.cpp b.cpp LIBS x y)
# One executable per test group, discovered case by case so CTest names each test.
function(ork_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ork_testsupport GTest::gtest GTest::gmock ork::options)
  target_compile_definitions(${T_NAME} PRIVATE ORK_RESOURCE_DIR="${ORK_RESOURCE_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ORK_RESOURCE_PATH=${ORK_RESOURCE_DIR}")
endfunction()
