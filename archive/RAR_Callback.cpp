// The library callback: turns the library's messages into TRAR events.
#include "RAR.h"

int RARCallbackProc(unsigned int, intptr_t, intptr_t, intptr_t) { return -1; }
