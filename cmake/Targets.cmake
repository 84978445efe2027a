include(GoogleTest)

# Fails the build when a folder includes one that stands above it.
add_custom_target(include_direction
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build/check-includes ${PROJECT_SOURCE_DIR}/src)

# cardfort_library(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# Makes cardfort_<name> from every source under the current folder except main.cpp.
function(cardfort_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(cardfort_${name} STATIC ${sources})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
  target_include_directories(cardfort_${name} PUBLIC ${include_root})
  target_link_libraries(cardfort_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  add_dependencies(cardfort_${name} include_direction)
endfunction()

# cardfort_program(<name> <main source> <libraries>...)
function(cardfort_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# cardfort_tests(<name> <libraries>...)
# Makes <name>_tests from every source under the current folder, except in the folders below it that make
# tests of their own (those with a CMakeLists.txt; add them with add_subdirectory).
function(cardfort_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list_file ${nested})
    cmake_path(GET list_file PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE CARDFORT_ASSET_ROOT="${ASSET_OUTPUT}")
  # Tests spend their time in the game, not in their own code.
  target_compile_options(${name}_tests PRIVATE -O0)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  add_dependencies(${name}_tests assets)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()
