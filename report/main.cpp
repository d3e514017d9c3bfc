// The result and report-page generator: a batch program without arguments that works in the current folder.
#include "winmain.h"

void kek_main();

int main() { return WinMain(kek_main); }
