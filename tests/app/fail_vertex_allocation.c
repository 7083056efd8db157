/* Test-only preload library: once the program has changed the terminal's
 * settings for the first time (its first key read from a terminal), or has
 * read from piped standard input for the first time, every allocation of
 * QUORIN_FAIL_SIZE bytes fails. Used to make a graph record allocation fail
 * right after a key read, so that the program ends through an uncaught error. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);

static int armed;

int tcsetattr(int fd, int actions, const struct termios* settings) {
    static int (*real)(int, int, const struct termios*);
    if (real == NULL) {
        real = (int (*)(int, int, const struct termios*))dlsym(RTLD_NEXT, "tcsetattr");
    }
    armed = 1;
    return real(fd, actions, settings);
}

ssize_t read(int fd, void* buffer, size_t count) {
    static ssize_t (*real)(int, void*, size_t);
    if (real == NULL) {
        real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    }
    if (fd == STDIN_FILENO) {
        armed = 1;
    }
    return real(fd, buffer, count);
}

void* malloc(size_t size) {
    static long fail_size = -1;
    if (fail_size < 0) {
        const char* text = getenv("QUORIN_FAIL_SIZE");
        fail_size = text != NULL ? atol(text) : 0;
    }
    if (armed && fail_size > 0 && (long)size == fail_size) {
        return NULL;
    }
    return __libc_malloc(size);
}
