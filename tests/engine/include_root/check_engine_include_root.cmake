# Compiles one-line engine files with the engine library's own include directories: a file
# that includes an engine header must build, and one that includes a header of any game folder
# must not, since the engine knows nothing of the game.
#   -DCOMPILER=... -DINCLUDE_DIRS=a|b -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch folder>
string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${include_dirs})
  list(APPEND flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

function(compile name header out_result out_errors)
  file(WRITE "${WORK_DIR}/${name}.cpp" "#include \"${header}\"\n")
  execute_process(COMMAND "${COMPILER}" ${flags} "${WORK_DIR}/${name}.cpp"
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_errors} "${errors}" PARENT_SCOPE)
endfunction()

compile(includes_engine "engine/core/math.hpp" result errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "an engine header does not build with the engine's include root:\n${errors}")
endif()

foreach(folder framework data level combat ui app)
  file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.hpp")
  if(NOT headers)
    continue()
  endif()
  list(GET headers 0 header)
  compile(includes_${folder} "${header}" result errors)
  if(result EQUAL 0)
    message(FATAL_ERROR "an engine file can include the game's \"${header}\"")
  endif()
  if(NOT errors MATCHES "No such file|not found")
    message(FATAL_ERROR "including \"${header}\" failed, but not for want of the file:\n${errors}")
  endif()
  message(STATUS "refused: ${header}")
endforeach()
