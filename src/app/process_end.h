// The end of the process once its work is saved.
#pragma once

namespace pm {

// Ends the process with `code` without static destructors or exit-time
// handlers: detached workers may still be running (a late request, a
// picture being fetched), and the libraries' exit-time clean-up (OpenSSL's
// among them) would free their state under them. Everything the program
// keeps is written as it goes; the standard streams are flushed first.
[[noreturn]] void end_process(int code);

}  // namespace pm
