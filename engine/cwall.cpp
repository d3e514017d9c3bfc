// Main routine of KOBU.
// Placeholder until the routine is built: it does nothing and the program ends with code 0.
void cwall() {}
