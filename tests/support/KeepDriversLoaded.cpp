// The graphics driver keeps a few allocations in its globals for good. Unloading it takes those globals away, and the
// leak checker would then report what they pointed to. So, under the checker, libraries stay loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
#endif
