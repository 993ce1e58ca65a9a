// GL drivers keep memory until the process ends, so this program alone runs without LeakSanitizer.

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
