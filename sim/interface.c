/*
 * The tablet's interface on the simulated Move: a process named xochitl that
 * loads the display library when it starts, as the real interface loads its
 * platform plugin, and keeps it mapped for as long as it runs. A library
 * renamed over it is then a replaced file still in use, as on the tablet:
 * "(deleted)" in /proc/PID/maps, and a root file system that the kernel
 * refuses to make read-only until this process ends.
 *
 * A tablet without a library (a test that never placed one) still gets an
 * interface that runs, so that everything else can be tested there.
 * SIGTERM ends it, as systemd's stop does.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

static const char LIBRARY[] = "/usr/lib/plugins/platforms/libepaper.so";

int main(void)
{
    int fd = open(LIBRARY, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        if (fstat(fd, &st) == 0 && st.st_size > 0 &&
            mmap(NULL, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, fd, 0) == MAP_FAILED)
            perror("xochitl: cannot map the display library");
        close(fd);
    }
    for (;;)
        pause();
}
