/* A preloaded library for the end-to-end tests and the whole-run timing: appends to the file
   VC_TEST_TERMINAL_LOG names every write() the program makes to its standard output and every
   read() from its standard input that returns bytes, in the order they happen, each as a kind
   byte ('W' or 'R'), a 4-byte length (low byte first) and the bytes. A reader can then count
   the write calls between two keys and see what reached the terminal. Without the variable it
   only passes on. */
#define _GNU_SOURCE
/* This file defines read() itself: the fortified inline read() of the C library's headers
   would make that definition an inline one. */
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

typedef ssize_t WriteFunction(int, const void*, size_t);
typedef ssize_t ReadFunction(int, void*, size_t);

static int logFd = -2; /* -2: not opened yet, -1: no log */

static int logFile(void) {
    if (logFd == -2) {
        const char* path = getenv("VC_TEST_TERMINAL_LOG");
        logFd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    return logFd;
}

/* One record, in one system call so that it is appended whole. */
static void record(char kind, const void* data, size_t length) {
    unsigned char header[5] = {(unsigned char)kind, (unsigned char)length, (unsigned char)(length >> 8),
                               (unsigned char)(length >> 16), (unsigned char)(length >> 24)};
    struct iovec parts[2] = {{header, 5}, {(void*)data, length}};
    syscall(SYS_writev, logFile(), parts, 2);
}

/* The next definition of name after this library's (ISO C has no cast from dlsym's object
   pointer to a function pointer). */
static void findReal(const char* name, void* function, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        fprintf(stderr, "TerminalLog: no %s after this library\n", name);
        abort();
    }
    memcpy(function, &found, size);
}

ssize_t write(int fd, const void* data, size_t length) {
    static WriteFunction* real = NULL;
    if (!real) findReal("write", &real, sizeof real);
    ssize_t written = real(fd, data, length);
    if (fd == STDOUT_FILENO && written > 0 && logFile() >= 0) record('W', data, (size_t)written);
    return written;
}

ssize_t read(int fd, void* data, size_t length) {
    static ReadFunction* real = NULL;
    if (!real) findReal("read", &real, sizeof real);
    ssize_t got = real(fd, data, length);
    if (fd == STDIN_FILENO && got > 0 && logFile() >= 0) record('R', data, (size_t)got);
    return got;
}
