# Turns the sources under assets/ into what the game loads. The result stands in share/cardfort beside
# bin/, in the build folder as in an installation.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/share/cardfort)
set(built_assets)

# build_assets(<glob under assets/> <new extension, or "" to keep it> <command>...)
# The command receives the source and the output as its last two arguments.
function(build_assets pattern extension)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/${pattern})
  list(GET ARGN 0 tool)
  foreach(source ${sources})
    set(output ${ASSET_OUTPUT}/${source})
    if(extension)
      cmake_path(REPLACE_EXTENSION output LAST_ONLY ${extension})
    endif()
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output} COMMAND ${ARGN} ${ASSET_SOURCE}/${source} ${output}
                       DEPENDS ${ASSET_SOURCE}/${source} ${tool} COMMENT "Asset ${source}" VERBATIM)
    list(APPEND built_assets ${output})
  endforeach()
  set(built_assets ${built_assets} PARENT_SCOPE)
endfunction()

build_assets(*.json "" ${CMAKE_COMMAND} -E copy)
build_assets(art/*.svg png ${PROJECT_SOURCE_DIR}/tools/build/render-art)
# Tunes and effects are rendered once each; both scripts also level them and refuse silent or clipped sound.
build_assets(music/*.abc ogg ${PROJECT_SOURCE_DIR}/tools/build/render-music)
build_assets(sound/*.sox ogg ${PROJECT_SOURCE_DIR}/tools/build/render-sound)

add_custom_target(assets ALL DEPENDS ${built_assets})
# The list of what the game needs, which it checks at its start.
set(asset_list)
foreach(output ${built_assets})
  cmake_path(RELATIVE_PATH output BASE_DIRECTORY ${ASSET_OUTPUT})
  string(APPEND asset_list "${output}\n")
endforeach()
file(GENERATE OUTPUT ${ASSET_OUTPUT}/assets.txt CONTENT "${asset_list}")
install(DIRECTORY ${ASSET_OUTPUT} DESTINATION share)
