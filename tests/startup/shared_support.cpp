// The project's shared test helpers (private folders, scoped environment
// changes), compiled into this test program.
#include "format/test_support.cpp"
