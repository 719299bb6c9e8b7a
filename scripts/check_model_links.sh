#!/usr/bin/env bash
# The model (plumbix_model), its test programs and the level tool link no
# SDL library, directly or through another library; and the model itself
# never opens or reads a file nor draws on the C library's random numbers
# or clock: its archive calls none of those functions. Prints each program
# that links SDL, with the SDL libraries it loads, and each call of the
# model's that it must not make, with the objects making it, and exits
# non-zero then.
#
#   bash scripts/check_model_links.sh build/libplumbix_model.a build/tests/test_puzzle build/tools/level/plumbix-level
#
# An argument ending in .a is the model's archive, checked with `nm -u`;
# any other is a program, checked with `ldd`.
set -euo pipefail

# C functions, by their linked names: opening, reading or listing files
# (the C library's and POSIX's, with the 64-bit names glibc links), and
# the host's random numbers and clock.
FORBIDDEN_C='^(fopen|fopen64|freopen|freopen64|fdopen|fmemopen|open|open64|openat|openat64|__open_2|__open64_2|__openat_2|creat|creat64|opendir|fdopendir|scandir|scandir64|readdir|readdir64|read|pread|pread64|readv|__read_chk|fread|fread_unlocked|__fread_chk|fgets|__fgets_chk|fgetc|getc|_IO_getc|getline|getdelim|fscanf|__isoc99_fscanf|__isoc23_fscanf|vfscanf|__isoc99_vfscanf|mmap|mmap64|rand|rand_r|srand|random|srandom|drand48|lrand48|srand48|time|clock_gettime|gettimeofday|localtime|localtime_r)$'
# C++ streams on files, by their demangled names.
FORBIDDEN_CXX='std::(basic_ifstream|basic_ofstream|basic_fstream|basic_filebuf|__basic_file)'

check_archive() {
  local archive=$1 calls bad=0
  calls=$(nm -u -A "$archive") || { echo "$archive: nm failed"; return 1; }
  # nm -A: "archive:object: U name" (glibc's versioned names end in @...).
  local found
  found=$(awk '$2 == "U" { name = $3; sub(/@.*/, "", name); print $1 " " name }' <<<"$calls" |
          awk -v re="$FORBIDDEN_C" '$2 ~ re { print }') || true
  if [ -n "$found" ]; then
    echo "$archive calls what the model must not (files, random numbers, the clock):"
    sed 's/^/  /' <<<"$found"
    bad=1
  fi
  found=$(nm -u -A -C "$archive" | grep -E "$FORBIDDEN_CXX") || true
  if [ -n "$found" ]; then
    echo "$archive uses file streams:"
    sed 's/^/  /' <<<"$found"
    bad=1
  fi
  return $bad
}

status=0
for program in "$@"; do
  if [[ "$program" == *.a ]]; then
    if [ ! -f "$program" ]; then
      echo "$program: not built"
      status=1
    elif ! check_archive "$program"; then
      status=1
    fi
    continue
  fi
  if [ ! -x "$program" ]; then
    echo "$program: not built"
    status=1
    continue
  fi
  libs=$(ldd "$program") || { echo "$program: ldd failed"; status=1; continue; }
  if sdl=$(grep -iE 'libSDL' <<<"$libs"); then
    echo "$program links SDL:"
    echo "$sdl"
    status=1
  fi
done
exit $status
