// A batch program that writes one line and then fails, as the real ones do on bad input.
#include "files.h"
#include "winmain.h"

#include <cstdio>

static void probe_main() {
    TextWriter w(".", "partial.txt");
    w.line("first line");
    w.flush();
    err_exitf("ファイル[%s]をオープンできません (probe)", "katamo.dat");
    std::puts("never printed");
}

int main() { return WinMain(probe_main); }
