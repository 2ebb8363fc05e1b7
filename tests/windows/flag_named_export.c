// A DLL whose export bears the name of a flag it is linked without.
__declspec(dllexport) int HIGH_ENTROPY_VA(void) { return 0; }
