# Sourced by scripts/test-sanitizers.sh (and by hand, to run one program of the sanitizer
# build): the options every instrumented program runs with.
sanitizers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Leaks are looked for, minus those of the libraries listed in lsan.supp (matched on whole
# stacks: Qt is built without frame pointers, so only the slow unwinder gets through it);
# the first report ends the program.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$sanitizers_dir/ubsan.supp"
unset sanitizers_dir
