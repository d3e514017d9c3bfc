// The calculation engine: a batch program without arguments that works in the current folder.
#include "winmain.h"

void cwall();

int main() { return WinMain(cwall); }
