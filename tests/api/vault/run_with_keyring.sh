#!/bin/sh
# Runs the vault test program on the real credential stores, twice:
#  1. in a private D-Bus session bus with gnome-keyring's Secret Service,
#     unlocked from a password on standard input (an auto-started daemon
#     would be locked and refuse every write);
#  2. without any session bus, in a fresh session keyring: the kernel
#     keyring fallback.
# Both runs use a temporary HOME and a fresh session keyring, so a user's
# own keyrings are never touched.
set -eu
program=$1
shift

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -m 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
       XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL

# A fresh session keyring for the command, when keyctl and the kernel offer one.
in_new_keyring() {
    if command -v keyctl >/dev/null 2>&1 && keyctl session - true >/dev/null 2>&1; then
        keyctl session - "$@"
    else
        "$@"
    fi
}

PM_TEST_VAULT=secret-service in_new_keyring dbus-run-session -- sh -c '
    printf "%s" "vault-test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' sh "$program" "$@"

PM_TEST_VAULT=keyring in_new_keyring "$program" "$@"
