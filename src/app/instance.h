// One listening instance per user: an advisory lock decides which process
// is the primary one; later processes hand their deep link to it over a
// Unix socket and end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pm {

// $XDG_RUNTIME_DIR when it is an absolute path; otherwise the folder
// "pivomark-<uid>" of the temporary folder ($TMPDIR when set, else /tmp),
// created when missing and set to mode 0700. Nothing when that folder is a
// link or not a directory of ours.
std::optional<std::string> runtime_folder();

// The result of trying the single-instance lock in a folder.
struct InstanceLock {
    bool primary = true;
    int fd = -1;  // the lock file, held open while the lock must last
};
// Opens or creates "pivomark.lock" in the folder (open_own_file_for_writing:
// a FIFO, a link or a device there is refused with one WARN line) and takes
// an exclusive non-blocking lock. Only a lock held by another process makes
// this one secondary; any other failure leaves it primary, without a lock.
InstanceLock try_instance_lock(const std::optional<std::string>& folder);

// Takes the lock once per process (the first caller does it, others wait)
// and keeps it until the process ends. True for the primary instance.
bool acquire_instance_lock();

// Sends "PM1 <page>\n" to the running instance, trying to connect every
// 60 ms for up to 1.5 s. True when the message was sent.
bool forward_deep_link(std::string_view page);

// Start-up's hand-over of a deep link: the primary instance keeps the page
// for after sign-in; another process sends it to the primary one and, when
// that worked, returns true: the process then ends at once.
bool hand_over_deep_link(const std::string& page);

// Called on the listener thread with the bytes of each message (empty after
// a receive error or time-out).
using DeepLinkHandler = std::function<void(std::string_view bytes)>;

// Creates the listening socket "pivomark.sock" (mode 0600) and starts the
// detached listener thread. On failure logs the WARN line and returns false.
bool start_listener(DeepLinkHandler handler);

// The listener thread's body: accepts connections one at a time, forever;
// only peers of this user are heard; reads one message of at most 96 bytes
// with a 500 ms time-out.
void run_deeplink_listener(const DeepLinkHandler& handler, int listen_fd);

}  // namespace pm
