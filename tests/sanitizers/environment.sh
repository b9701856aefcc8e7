# Sourced by scripts/test-sanitizers.sh (and by hand, to run one program of the sanitizer
# build): the options every instrumented program runs with.
sanitizers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Leaks are looked for, minus those of the libraries listed in lsan.supp; the first report
# ends the program. (Qt is built without frame pointers: a program whose suppressions must
# see through Qt's frames turns on the slow unwinder for itself, see tests/*/CMakeLists.txt;
# for all it would make malloc-heavy tests miss their time limits.)
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$sanitizers_dir/ubsan.supp"
unset sanitizers_dir
