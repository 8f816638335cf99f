// The program's entry: the command line, the real console and file system, and the way out.
#include <cstdio>

int main() {
    std::fputs("vellumcraft: the terminal backend is not built yet\n", stderr);
    return 2;
}
