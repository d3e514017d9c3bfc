// The result and report-page generator: a batch program without arguments that works in the current folder.
#include "kek_main.h"
#include "winmain.h"

int main() { return WinMain([] { kek_main(); }); }
