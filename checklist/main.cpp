// The input check-list generator: a batch program without arguments that works in the current folder.
#include "winmain.h"

void chk_main();

int main() { return WinMain(chk_main); }
