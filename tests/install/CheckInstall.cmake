# Installs BUILD_DIR into PREFIX (emptied first) and checks what landed there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/vt97 share/applications/vt97.desktop share/icons/hicolor/scalable/apps/vt97.svg)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The entry starts the installed program by name and names the icon.
file(READ "${PREFIX}/share/applications/vt97.desktop" entry)
foreach(line "Type=Application" "Exec=vt97" "Icon=vt97")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# Only the program goes to bin/: no tools, tests or sample discs.
file(GLOB programs RELATIVE "${PREFIX}/bin" "${PREFIX}/bin/*")
if(NOT programs STREQUAL "vt97")
  message(FATAL_ERROR "bin/ holds ${programs}")
endif()
