// What the leak checker of the sanitizer build needs in each of its programs: the game, the scripted player, the tools
// and the tests.

#ifdef __SANITIZE_ADDRESS__
#include "LeakSuppressions.h"

// The graphics driver keeps a few allocations in its globals for good. Unloading it as the window closes takes those
// globals away, and the checker would then report what they pointed to, with stacks that lead into a library that is no
// longer there. So, under the checker, libraries stay loaded.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

// The list in tools/leaks/suppressions.txt.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return LEAK_SUPPRESSIONS;
}

// The checker's walk over the thread storage of loaded libraries can meet an entry that the C library has not filled
// in yet and crash, after every test has passed; whether it does depends on where things happen to lie in memory.
// Nothing of ours lives in that storage, so the checker is told not to follow it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
