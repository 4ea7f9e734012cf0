// The software driver's compiler keeps a thread-local block on the main thread once it has built
// code for a draw; the leak checker's own record of dynamic thread-local blocks misreads that one
// under this C library and fails while scanning it at exit. Without intercepting their allocation
// it leaves the dynamic blocks out of its scan; static thread-local storage is scanned as before.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
