// What the leak checker must overlook: memory that libraries we do not own keep on purpose.

// The graphics driver keeps a few allocations in its globals for good. Unloading it takes those globals away, and the
// leak checker would then report what they pointed to. So, under the checker, libraries stay loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif

// The desktop message bus, which the window library opens on an X display, keeps one buffer of its own for good.
#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

// The checker's walk over the thread storage of loaded libraries can meet an entry that the C library has not filled
// in yet and crash, after every test has passed; whether it does depends on where things happen to lie in memory.
// Nothing of ours lives in that storage, so the checker is told not to follow it.
#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
