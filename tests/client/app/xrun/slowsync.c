/* A disk slow to sync, for the still X run: loaded into the console (LD_PRELOAD), every fsync and
 * fdatasync of it takes VM_SLOW_SYNC_MS (300 unless set) longer before it syncs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

static void slow(void)
{
    const char *ms = getenv("VM_SLOW_SYNC_MS");
    const long n = ms ? atol(ms) : 300;
    struct timespec t = {n / 1000, (n % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    slow();
    return real(fd);
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    slow();
    return real(fd);
}
