# Keeps the core free of Qt, the folders in their layers and the names in one casing.
#
# tanvorel_forbid_qt(<target>) checks every source and header of the target:
#  - no #include may name a Qt header (<QFoo>, <QtCore/...>, <qt6/...>, "qfoo.h"),
#  - every project header it includes with quotes must itself belong to the
#    target, so a core file cannot reach Qt through a view header.
# The check runs when CMake configures and again before every build of the
# target, so an edit that brings Qt into the core fails the build.

set(TANVOREL_NO_QT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_no_qt.cmake)

# Runs `script` over `files` now, failing the configure on a complaint, and
# again as the custom target `check` whenever one of the files changes.
function(tanvorel_add_source_check check script comment files)
  list(JOIN files "|" joined)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DFILES=${joined} -DROOT=${CMAKE_SOURCE_DIR} -P ${script}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${out}${err}")
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/${check}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${joined}" -DROOT=${CMAKE_SOURCE_DIR} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${script}
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${check} DEPENDS ${stamp})
endfunction()

function(tanvorel_forbid_qt target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(f IN LISTS sources)
    get_filename_component(abs "${f}" ABSOLUTE BASE_DIR "${source_dir}")
    list(APPEND files "${abs}")
  endforeach()
  tanvorel_add_source_check(${target}_no_qt ${TANVOREL_NO_QT_SCRIPT} "Checking that ${target} includes no Qt" "${files}")
  add_dependencies(${target} ${target}_no_qt)
endfunction()

# Keeps the program's own names in the view UpperCamelCase, as in the core
# (see check_casing.cmake).
set(TANVOREL_CASING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_casing.cmake)

function(tanvorel_check_casing view_target)
  set(files "")
  foreach(dir IN ITEMS art cards notepad table screens)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/view/*.h ${CMAKE_SOURCE_DIR}/${dir}/view/*.cpp)
    list(APPEND files ${found})
  endforeach()
  tanvorel_add_source_check(casing_check ${TANVOREL_CASING_SCRIPT} "Checking the casing of the view's names" "${files}")
  add_dependencies(${view_target} casing_check)
endfunction()

# Keeps the folders in their layers (see check_layers.cmake) and the core and
# the view apart by folder: every file in a view/ folder is view, every other
# file of the six program folders is core.
set(TANVOREL_LAYERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)

function(tanvorel_check_layers core_target view_target)
  set(all "")
  foreach(dir IN ITEMS engine art cards notepad table screens)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  get_target_property(core_sources ${core_target} SOURCES)
  set(misplaced "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    get_filename_component(name ${f} NAME)
    get_filename_component(dir ${rel} DIRECTORY)
    set(in_core FALSE)
    foreach(s IN LISTS core_sources)
      get_filename_component(abs "${s}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}/${dir}")
      if(abs STREQUAL f)
        set(in_core TRUE)
        break()
      endif()
    endforeach()
    if(rel MATCHES "/view/" AND in_core)
      string(APPEND misplaced "  ${rel}: in a view/ folder but built into the core\n")
    elseif(NOT rel MATCHES "/view/" AND NOT in_core)
      string(APPEND misplaced "  ${rel}: outside view/ but not part of the core\n")
    endif()
  endforeach()
  if(misplaced)
    message(FATAL_ERROR "Core files live outside view/ folders, view files inside them:\n${misplaced}")
  endif()
  tanvorel_add_source_check(layers_check ${TANVOREL_LAYERS_SCRIPT} "Checking that includes only look down the layers" "${all}")
  add_dependencies(${core_target} layers_check)
  if(TARGET ${view_target})
    add_dependencies(${view_target} layers_check)
  endif()
endfunction()
