# The game's program loads none of the media libraries (Qt Multimedia,
# GStreamer): they are the splash's, which plays in a program of its own.
# Read with ldd, which lists every library a program loads, those its
# libraries load included; the splash's list shows that the check can see
# them.
# cmake -DPROGRAM=<tanvorel> -DSPLASH=<tanvorel-splash> -P media_libraries_check.cmake
cmake_policy(VERSION 3.25)
set(media "libQt6Multimedia|libgst")

function(libraries_of program out)
  execute_process(COMMAND ldd ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE list ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${program} failed: ${err}")
  endif()
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

libraries_of(${PROGRAM} game)
string(REGEX MATCHALL "[^\n\t ]*(${media})[^\n\t ]*" found "${game}")
if(found)
  message(FATAL_ERROR "${PROGRAM} loads media libraries: ${found}")
endif()
libraries_of(${SPLASH} splash)
foreach(library libQt6Multimedia.so libQt6MultimediaWidgets.so libgstreamer-1.0.so)
  string(FIND "${splash}" "${library}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SPLASH} does not load ${library}: the check cannot see the media libraries\n${splash}")
  endif()
endforeach()
