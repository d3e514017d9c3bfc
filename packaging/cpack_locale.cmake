# Read by cpack before it makes the package: what it needs of the shell it runs in. First the
# locale. The help's file names are Japanese (はじめに.htm ...), and cpack's archive writer
# converts every name through the locale's character set: in the C locale (a bare shell, a
# container, a root console) it cannot and fails with "Can't lstat" on the first of them.
# Say what is wrong before it starts, and how to run it.
execute_process(COMMAND locale charmap OUTPUT_VARIABLE qpx_charmap OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET RESULT_VARIABLE qpx_locale_failed)
if(qpx_locale_failed)
  # No locale program: judge by the variables that choose the locale, in their order.
  set(qpx_charmap "")
  foreach(v LC_ALL LC_CTYPE LANG)
    if(NOT "$ENV{${v}}" STREQUAL "")
      string(TOUPPER "$ENV{${v}}" qpx_charmap)
      break()
    endif()
  endforeach()
  string(REGEX REPLACE ".*UTF-?8.*" "UTF-8" qpx_charmap "${qpx_charmap}")
endif()
if(NOT qpx_charmap STREQUAL "UTF-8")
  message(FATAL_ERROR
    "cpack needs a UTF-8 locale: the help files have Japanese names (はじめに.htm ...), which "
    "cpack cannot store under the character set '${qpx_charmap}' of this shell's locale. Make the "
    "package with\n"
    "  LC_ALL=C.UTF-8 cpack -G DEB\n"
    "in the build folder, or with cmake --build <build> --target deb, which does that.")
endif()

# The package's Depends come from dpkg-shlibdeps, which CPack asks only after it has read each
# file's type with the program file: without file it stops part way with "Problem compressing
# the directory". The build found both when it was configured; if this shell's search path lacks
# either, say so in one line (indented, so that it is not folded) before anything starts.
if(CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
  foreach(qpx_tool dpkg-shlibdeps file)
    find_program(qpx_tool_path ${qpx_tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT qpx_tool_path)
      message(FATAL_ERROR "  ${CPACK_QPX_SHLIBDEPS_TOOLS_MESSAGE}")
    endif()
    unset(qpx_tool_path)
  endforeach()
endif()
