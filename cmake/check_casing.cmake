cmake_policy(VERSION 3.25)
# cmake -DFILES="a.cpp|b.h" -DROOT=<source root> -P check_casing.cmake
#
# Fails when a function, method or signal of the program's own is named in
# lower camel case: the program's names are UpperCamelCase throughout, core
# and view alike. Three kinds of lower-case names stay allowed:
#  - Qt's own virtuals the view overrides (`paintEvent`, `sizeHint`, ...):
#    declared with `override`, or defined out of line under a name in the
#    list below;
#  - the window's event handlers named after the controls they serve
#    (`cmd_Deal_Click`, `opt_PlayOrDemo`): they hold an underscore;
#  - constants (`kName`) constructed at namespace scope.
# It reads the declarations a name can start from: lines at namespace scope
# and the members of a class, at two spaces' indent.
string(REPLACE "|" ";" files "${FILES}")
set(qt_virtuals event eventFilter sizeHint minimumSizeHint focusNextPrevChild nativeEventFilter
    heightForWidth hasHeightForWidth pixelMetric child childCount indexOfChild text role state
    initPainter metric)
set(keywords return if else for while switch case emit delete new throw using typedef co_return
    goto do sizeof static_assert)

set(problems "")
foreach(f IN LISTS files)
  if(NOT EXISTS "${f}")
    continue()
  endif()
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  file(STRINGS "${f}" lines)
  set(in_class FALSE)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^(class|struct) [A-Za-z_].*{$")
      set(in_class TRUE)
      continue()
    endif()
    if(line MATCHES "^};")
      set(in_class FALSE)
      continue()
    endif()
    set(decl "")
    if(line MATCHES "^[A-Za-z_]")
      set(decl "${line}")
    elseif(in_class AND line MATCHES "^  [A-Za-z_]")
      string(SUBSTRING "${line}" 2 -1 decl)
    endif()
    if(NOT decl OR decl MATCHES "override")
      continue()
    endif()
    # A return type (words, scopes, templates, pointers), then the name and
    # its opening parenthesis.
    if(NOT decl MATCHES "^([A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&:])([a-z][A-Za-z0-9]*)[ ]*\\(")
      continue()
    endif()
    set(name "${CMAKE_MATCH_2}")
    string(REGEX MATCH "^[A-Za-z_]+" first "${decl}")
    if(first IN_LIST keywords OR name IN_LIST qt_virtuals OR name MATCHES "Event$" OR name MATCHES "^k[A-Z]"
       OR name STREQUAL "main")
      continue()
    endif()
    string(APPEND problems "  ${rel}:${n}: ${name} — the program's own names are UpperCamelCase\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Names in lower camel case:\n${problems}")
endif()
