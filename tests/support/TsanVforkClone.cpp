// ThreadSanitizer builds of the test programs only. Qt starts programs (QProcess) with a
// vfork-style clone (CLONE_VM | CLONE_VFORK): the child runs in the parent's memory until it
// executes the program. GCC 12's sanitizer runtime intercepts clone and runs its after-fork
// bookkeeping in that child, on the parent thread's own sanitizer state, which the parent then
// undoes a second time: from then on the sanitizer no longer records that thread's mutex
// operations, and every value it guards with a mutex is reported as a race (seen after a test
// started its simulator or ffprobe). This definition of clone, which the program's Qt library
// binds to before the sanitizer's, hands the call straight to the C library. The child only
// executes the program, and other threads' accesses, real races included, are still checked.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    // The optional arguments are read whether given or not, as the C library's own clone does;
    // it looks at them only for the flags that ask for them.
    va_list more;
    va_start(more, arg);
    pid_t *parentTid = va_arg(more, pid_t *);
    void *tls = va_arg(more, void *);
    pid_t *childTid = va_arg(more, pid_t *);
    va_end(more);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const Clone libcClone = [] {
        void *libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return libc ? reinterpret_cast<Clone>(dlsym(libc, "clone")) : nullptr;
    }();
    if (!libcClone)
        return -1;
    return libcClone(fn, stack, flags, arg, parentTid, tls, childTid);
}
