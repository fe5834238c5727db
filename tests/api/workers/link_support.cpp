// The session tests' environment (private folders, the vault in memory, a
// QGuiApplication with the UI dispatcher open) and their helpers, compiled
// into this program as well.
#include "session/session_support.cpp"
