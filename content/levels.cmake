# The levels, part of the content build (included by content/CMakeLists.txt before the content
# target is made): every content/levels/level<id>.json is checked, against the manifest and the
# compiled tables, and compiled by the level tool into
# ${CONTENT_OUT}/streaming/LevelData/level<id>.lmd; the map-object manifest
# content/levels/manifest.json is copied to the resource "LevelData/manifest"
# (${CONTENT_OUT}/resources/LevelData/manifest.json), where the level reader finds it.
add_executable(level_tool ${CMAKE_CURRENT_LIST_DIR}/tools/level_tool.cpp)
target_link_libraries(level_tool PRIVATE game)

set(LEVELS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/levels)
set(LEVELS_MANIFEST ${LEVELS_SOURCE_DIR}/manifest.json)
set(LEVELS_MANIFEST_OUTPUT ${CONTENT_OUT}/resources/LevelData/manifest.json)

add_custom_command(OUTPUT ${LEVELS_MANIFEST_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${LEVELS_MANIFEST} ${LEVELS_MANIFEST_OUTPUT}
  DEPENDS ${LEVELS_MANIFEST}
  VERBATIM)
list(APPEND CONTENT_OUTPUTS ${LEVELS_MANIFEST_OUTPUT})

file(GLOB LEVEL_SOURCES CONFIGURE_DEPENDS ${LEVELS_SOURCE_DIR}/level*.json)
set(LEVEL_OUTPUTS)
foreach(source ${LEVEL_SOURCES})
  get_filename_component(stem ${source} NAME_WE)
  list(APPEND LEVEL_OUTPUTS ${CONTENT_OUT}/streaming/LevelData/${stem}.lmd)
endforeach()
if(LEVEL_SOURCES)
  # One run over all levels, so one broken level fails the build with every message at once.
  add_custom_command(OUTPUT ${LEVEL_OUTPUTS}
    COMMAND level_tool --manifest ${LEVELS_MANIFEST} --tables ${CONTENT_OUT}/resources
            --out ${CONTENT_OUT}/streaming ${LEVEL_SOURCES}
    DEPENDS level_tool ${LEVEL_SOURCES} ${LEVELS_MANIFEST} ${TABLE_OUTPUTS}
    COMMENT "Checking and compiling the levels"
    VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${LEVEL_OUTPUTS})
endif()
