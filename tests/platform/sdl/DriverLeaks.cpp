// These tests draw through the system's GL driver, which keeps allocations past the unloading of its own modules at
// exit. The leak checker then sees them without a module to tell them by, so it is off for this program; the address
// checks stay on.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
