// Stand-in for the outside program that runs between the engine and the report generator.
// What the real one reads and writes is not part of this system; the stand-in does nothing,
// touches no file and reports success, so a calculation run goes on.
int main() { return 0; }
