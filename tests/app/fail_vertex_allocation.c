/* Test-only preload library: once the program has changed the terminal's
 * settings for the first time (its first key read), every allocation of
 * QUORIN_FAIL_SIZE bytes fails. Used to make a graph record allocation fail
 * right after a key read, so that the program ends through an uncaught error. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <termios.h>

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
