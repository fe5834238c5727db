// The request tests' helpers (a client of the stand-in service, the log
// reader, the private log folder), compiled into this program as well.
#include "api/exec/exec_support.cpp"
