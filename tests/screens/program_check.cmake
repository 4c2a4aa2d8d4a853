# Runs the program the way a user or a desktop would, with a bare
# environment: no display for --help and --version, and for a start no sound
# server, no PulseAudio and no XDG_RUNTIME_DIR.
# cmake -DPROGRAM=<tanvorel> -DWORK=<scratch dir> -P program_check.cmake
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/no-plugins)
set(bare env -i PATH=/usr/bin:/bin HOME=${WORK}/home)

function(run what rc_expected)
  execute_process(COMMAND ${bare} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL rc_expected)
    message(FATAL_ERROR "${what}: exit ${rc}, expected ${rc_expected}\nstdout: ${out}\nstderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect what text regex)
  if(NOT "${text}" MATCHES "${regex}")
    message(FATAL_ERROR "${what}: '${text}' does not match '${regex}'")
  endif()
endfunction()

# --help and --version need no display: with none, making the application
# object would end the program with an error.
run("--help" 0 ${PROGRAM} --help)
expect("--help" "${out}" "^Usage: tanvorel \\[--help \\| --version\\]\n.*Backspace.*\n  /[^\n]*/Details\n")
expect("--help on stderr" "${err}" "^$")
run("--version" 0 ${PROGRAM} --version)
expect("--version" "${out}" "^tanvorel \\(Tanvorel Card Cricket\\) [0-9]+\\.[0-9]+\\.[0-9]+\n$")
expect("--version on stderr" "${err}" "^$")

foreach(args "--verbose" "-platform;offscreen" "--version;--help")
  run("refused ${args}" 2 ${PROGRAM} ${args})
  expect("refused ${args}" "${err}" "^tanvorel: [^\n]+\n$")
  expect("refused ${args} on stdout" "${out}" "^$")
endforeach()

# A normal start prints nothing. The program runs until the timeout ends it
# (exit status 124): it shows the splash with its video and music.
run("quiet start" 124 QT_QPA_PLATFORM=offscreen timeout 6 ${PROGRAM})
expect("quiet start: stderr" "${err}" "^$")
expect("quiet start: stdout" "${out}" "^$")

# GStreamer without its plug-ins: no crash, one line saying why there is no
# video and music, and the splash carries on.
run("no media plug-ins" 124 QT_QPA_PLATFORM=offscreen GST_PLUGIN_SYSTEM_PATH_1_0=${WORK}/no-plugins
    GST_REGISTRY=${WORK}/registry.bin timeout 6 ${PROGRAM})
expect("no media plug-ins: stderr" "${err}" "^tanvorel: no video or music: missing GStreamer elements: [^\n]*uridecodebin[^\n]*\n$")

# A splash that crashes at once: the game goes on to the table (it is still
# running when the timeout ends it), saying once why there was no splash.
get_filename_component(program_folder ${PROGRAM} DIRECTORY)
file(MAKE_DIRECTORY ${WORK}/game)
file(COPY ${PROGRAM} DESTINATION ${WORK}/game)
file(CREATE_LINK ${program_folder}/Details ${WORK}/game/Details SYMBOLIC)
file(WRITE ${WORK}/game/tanvorel-splash "#!/bin/sh\nkill -SEGV $$\n")
file(CHMOD ${WORK}/game/tanvorel-splash PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
get_filename_component(name ${PROGRAM} NAME)
run("crashing splash" 124 QT_QPA_PLATFORM=offscreen timeout 5 ${WORK}/game/${name})
# (The offscreen platform reports, as the name prompt opens, what it cannot do.)
string(REGEX REPLACE "This plugin does not support propagateSizeHints\\(\\)\n" "" err "${err}")
expect("crashing splash: stderr" "${err}" "^tanvorel: no opening splash: it crashed[^\n]*\n$")

file(REMOVE_RECURSE ${WORK})
