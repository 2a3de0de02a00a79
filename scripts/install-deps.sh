#!/usr/bin/env bash
# Installs every Debian package the program, its tests and its tools need, on a
# plain Debian 12 (checked by scripts/check-fresh.sh on a minimal system).
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

# The headers the build includes: the C library's (build-essential), Qt 6
# (find_package Qt6), firebird/Interface.h and iberror.h (firebird-dev),
# minizip/*.h through pkg-config, zlib.h (included by minizip's
# headers), libsecret/secret.h (libsecret-1-dev), gtest (find_package GTest)
# and benchmark (find_package benchmark). The password test runs a secret
# store of its own: gnome-keyring on a session bus of dbus-daemon, read back
# with secret-tool.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6 libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  fonts-liberation
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  libminizip-dev zlib1g-dev python3-xlwt
  libsecret-1-dev gnome-keyring dbus-daemon libsecret-tools
  libgtest-dev libbenchmark-dev
  xvfb xauth
  dpkg-dev fakeroot lintian
  clang libclang-rt-14-dev
)

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  run() { sudo "$@"; }
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# The Firebird server's package starts its service when installed: on a
# machine without systemd (a container, a chroot) that start fails and fails
# the installation. The tests start a server of their own on 127.0.0.1, so
# the system's service is neither started by the installation nor enabled.
policy=/usr/sbin/policy-rc.d
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  run apt-get update -qq
  own_policy=0
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | run tee "$policy" >/dev/null
    run chmod 755 "$policy"
    own_policy=1
  fi
  status=0
  run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
  if [ "$own_policy" -eq 1 ]; then
    run rm -f "$policy"
  fi
  [ "$status" -eq 0 ] || exit "$status"
  if printf '%s\n' "${missing[@]}" | grep -qx firebird3.0-server; then
    if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
      run systemctl disable --now firebird3.0 >/dev/null 2>&1 || true
    elif command -v update-rc.d >/dev/null; then
      run update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
    fi
  fi
fi
