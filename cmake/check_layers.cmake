cmake_policy(VERSION 3.25)
# cmake -DFILES="a.cpp|b.h" -DROOT=<source root> [-DAS=<path under ROOT>] -P check_layers.cmake
#
# Fails when an include runs the wrong way between the program's folders.
# The folders stand in layers, each looking only down:
#
#   screens/  ->  table/  ->  cards/, notepad/  ->  art/  ->  engine/
#
# cards/ and notepad/ stand side by side and never include each other. A
# file may include files of its own folder and of the folders below it. A
# file outside a view/ folder is part of the Qt-free core and may not
# include anything from a view/ folder. AS checks a single file as though it
# lay at that path (the check's own test uses it).
string(REPLACE "|" ";" files "${FILES}")
set(layers engine art cards notepad table screens)
set(rank_engine 0)
set(rank_art 1)
set(rank_cards 2)
set(rank_notepad 2)
set(rank_table 3)
set(rank_screens 4)

set(problems "")
foreach(f IN LISTS files)
  if(NOT EXISTS "${f}")
    continue()
  endif()
  if(AS)
    set(rel "${AS}")
  else()
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
  endif()
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(NOT top IN_LIST layers)
    continue()
  endif()
  set(in_view FALSE)
  if(rel MATCHES "/view/")
    set(in_view TRUE)
  endif()
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[^/]+" inc_top "${inc}")
    if(NOT inc_top IN_LIST layers)
      continue()
    endif()
    if(NOT inc_top STREQUAL top AND NOT rank_${inc_top} LESS rank_${top})
      string(APPEND problems "  ${rel}: includes \"${inc}\" — ${top}/ may only look down (screens > table > cards, notepad > art > engine)\n")
    endif()
    if(NOT in_view AND inc MATCHES "/view/")
      string(APPEND problems "  ${rel}: a core file includes the view file \"${inc}\"\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes that run the wrong way:\n${problems}")
endif()
