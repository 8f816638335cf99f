/* A preloaded library for the end-to-end tests: counts the process's renames and, on the one
   numbered by VC_TEST_KILL_AT_RENAME (1 for the first), kills the process with SIGKILL before
   that rename is done, as a crash at that point would. Without the variable it only passes on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int RenameFunction(const char*, const char*);
typedef int RenameAtFunction(int, const char*, int, const char*);
typedef int RenameAt2Function(int, const char*, int, const char*, unsigned int);

static long renamesSeen = 0;

/* The number of the rename to die at, 0 for none. */
static long killAt(void) {
    const char* text = getenv("VC_TEST_KILL_AT_RENAME");
    return text ? strtol(text, NULL, 10) : 0;
}

/* Called before every rename of any of the three kinds: they share one count. */
static void countRename(void) {
    ++renamesSeen;
    if (renamesSeen != killAt()) return;
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

/* The next definition of name after this library's, copied into *function (ISO C has no
   cast from dlsym's object pointer to a function pointer). */
static void findReal(const char* name, void* function, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        fprintf(stderr, "KillAtRename: no %s after this library\n", name);
        abort();
    }
    memcpy(function, &found, size);
}

int rename(const char* from, const char* to) {
    RenameFunction* real;
    countRename();
    findReal("rename", &real, sizeof real);
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    RenameAtFunction* real;
    countRename();
    findReal("renameat", &real, sizeof real);
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    RenameAt2Function* real;
    countRename();
    findReal("renameat2", &real, sizeof real);
    return real(fromDir, from, toDir, to, flags);
}
