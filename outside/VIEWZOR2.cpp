// Stand-in for the outside report viewer that the print command starts with
// "/NOTEDIT /PDTOPEN". Showing the report set is not part of this system: the stand-in accepts
// those switches, refuses any others, and ends as the viewer does when the user closes it.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/NOTEDIT") != 0 && std::strcmp(argv[i], "/PDTOPEN") != 0) {
            std::fprintf(stderr, "VIEWZOR2: unknown switch %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
