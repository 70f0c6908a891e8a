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

# ork_add_editor_room(NAME target SOURCES a.cpp ... [LINKS x y] [PRIVATE_LINKS z])
# One folder (room) of the editor as a static library: its own folder on the include path, for
# itself and for whoever links it, and the rooms below it that it names in LINKS; nothing else.
# A program or test links the highest room it uses and gets only the objects it calls.
function(ork_add_editor_room)
  cmake_parse_arguments(R "" "NAME" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${R_NAME} STATIC ${R_SOURCES})
  add_library(ork::${R_NAME} ALIAS ${R_NAME})
  target_include_directories(${R_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${R_NAME} PUBLIC ${R_LINKS} PRIVATE ${R_PRIVATE_LINKS} ork::options)
endfunction()
