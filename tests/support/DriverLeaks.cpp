// Programs that draw go through the system's GL driver, which keeps allocations past the unloading of its own modules
// at exit. The leak checker then sees them without a module to tell them by, so it is off for those programs; the
// address checks stay on. The build adds this file to every test program that uses the platform.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
