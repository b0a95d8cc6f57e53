# Sanitizer settings for building and testing the sanitized tree (VORLENTA_SANITIZE):
# source it before `cmake --build build-asan` and `ctest --test-dir build-asan`.
# The first error ends the program with its stack; LeakSanitizer skips only the system
# libraries of lsan.supp. Full unwinding, since Mesa and fontconfig are built without
# frame pointers and the suppressions must see their frames. A sanitizer report exits
# with 23, which no test takes for the program's own status 1.
sanitizers_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=23"
export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=23"
unset sanitizers_dir
