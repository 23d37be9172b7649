# cmake -DBUILD_DIR=<dir> -DOUT=<makefile> [-DONLY=<file listing sources>] -P unity-off-rules.cmake
# Writes a makefile that compiles, syntax only, every source of the build's batches on its own with
# the flags of its batch: what a build without batches sees, so an include a batch hides is missing
# there. Sources compiled alone in the build itself were already checked by it and are left out.
# ONLY names a file of absolute source paths, one a line: just those are checked.
cmake_minimum_required(VERSION 3.19)

file(READ "${BUILD_DIR}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
set(wanted "")
if(DEFINED ONLY)
  file(STRINGS "${ONLY}" wanted)
endif()

set(rules "")
set(names "")
set(n 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(NOT file MATCHES "/Unity/unity_[0-9]+_(cxx|c)\\.(cxx|c)$")
    continue()
  endif()
  string(JSON dir GET "${commands}" ${i} directory)
  string(JSON command GET "${commands}" ${i} command)
  file(STRINGS "${file}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" source "${line}")
    if(DEFINED ONLY AND NOT source IN_LIST wanted)
      continue()
    endif()
    string(REGEX REPLACE " -o [^ ]+ -c [^ ]+$" " -fsyntax-only ${source}" alone "${command}")
    string(REPLACE "$" "$$" alone "${alone}")
    math(EXPR n "${n} + 1")
    string(APPEND rules "s${n}:\n\t@cd ${dir} && ${alone}\n")
    string(APPEND names " s${n}")
  endforeach()
endforeach()

file(WRITE "${OUT}" ".PHONY: all${names}\nall:${names}\n\t@echo \"unity-off: ${n} sources compiled on their own\"\n${rules}")
