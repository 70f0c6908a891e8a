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

# ork_add_plugin_folder(NAME target SOURCES a.cpp ... [LINKS x y] [OWN_HEADERS_PRIVATE])
# One folder of the TorvexUI module as an object library: its own folder on the include path
# (public unless OWN_HEADERS_PRIVATE, for the folders nobody else includes), the host's contract
# and the folders it names in LINKS, nothing else. Hidden symbols: the module's map decides.
function(ork_add_plugin_folder)
  cmake_parse_arguments(P "OWN_HEADERS_PRIVATE" "NAME" "SOURCES;LINKS" ${ARGN})
  add_library(${P_NAME} OBJECT ${P_SOURCES})
  if(P_OWN_HEADERS_PRIVATE)
    target_include_directories(${P_NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    target_include_directories(${P_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${P_NAME} PUBLIC ork::host_contract torvex_component ${P_LINKS}
                        PRIVATE ork::options)
  set_target_properties(${P_NAME} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
