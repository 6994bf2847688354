# The levels: every content/levels/level<id>.json is checked and compiled by the level tool into
# <build>/content/streaming/LevelData/level<id>.lmd, and the map-object manifest
# content/levels/manifest.json is copied to the resource "LevelData/manifest"
# (<build>/content/resources/LevelData/manifest.json), where the level reader finds it.
add_executable(level_tool ${CMAKE_CURRENT_LIST_DIR}/tools/level_tool.cpp)
target_link_libraries(level_tool PRIVATE game)

set(LEVELS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/levels)
set(LEVELS_MANIFEST ${LEVELS_SOURCE_DIR}/manifest.json)
set(LEVELS_STREAMING_DIR ${CMAKE_BINARY_DIR}/content/streaming)
set(LEVELS_MANIFEST_OUTPUT ${CMAKE_BINARY_DIR}/content/resources/LevelData/manifest.json)

file(GLOB LEVEL_SOURCES CONFIGURE_DEPENDS ${LEVELS_SOURCE_DIR}/level*.json)
set(LEVEL_OUTPUTS)
foreach(source ${LEVEL_SOURCES})
  get_filename_component(stem ${source} NAME_WE)
  list(APPEND LEVEL_OUTPUTS ${LEVELS_STREAMING_DIR}/LevelData/${stem}.lmd)
endforeach()

add_custom_command(OUTPUT ${LEVELS_MANIFEST_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${LEVELS_MANIFEST} ${LEVELS_MANIFEST_OUTPUT}
  DEPENDS ${LEVELS_MANIFEST}
  VERBATIM)
if(LEVEL_SOURCES)
  # One run over all levels, so one broken level fails the build with every message at once.
  add_custom_command(OUTPUT ${LEVEL_OUTPUTS}
    COMMAND level_tool --manifest ${LEVELS_MANIFEST} --out ${LEVELS_STREAMING_DIR} ${LEVEL_SOURCES}
    DEPENDS level_tool ${LEVEL_SOURCES} ${LEVELS_MANIFEST}
    COMMENT "Checking and compiling the levels"
    VERBATIM)
endif()
add_custom_target(levels ALL DEPENDS ${LEVEL_OUTPUTS} ${LEVELS_MANIFEST_OUTPUT})

if(TARGET gridblade)
  add_dependencies(gridblade levels)
endif()
if(TARGET game_tests)
  add_dependencies(game_tests levels level_tool)
  target_compile_definitions(game_tests PRIVATE
    GRIDBLADE_LEVEL_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/level/fixtures"
    GRIDBLADE_SOURCE_LEVELS_DIR="${LEVELS_SOURCE_DIR}"
    GRIDBLADE_LEVEL_TOOL="$<TARGET_FILE:level_tool>")
endif()
