#!/usr/bin/env bash
# Checks the set-up on a fresh Debian 12 machine: makes a minimal Debian 12
# system (debootstrap --variant=minbase with only the compiler, CMake,
# GoogleTest and Google Benchmark), copies this checkout into it and runs the
# README's test command there, as root in a chroot. Run it by hand before
# closing a change of dependencies; it needs root (or sudo), the network and
# about 3 GB in the target folder. Not part of CI.
#
#   ./scripts/check-fresh.sh [--build-only] [folder]
#
# The folder (by default /var/tmp/merovat-fresh) is made anew on every run;
# --build-only stops after the build instead of running the tests.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi

doar_build=0
if [ "${1:-}" = "--build-only" ]; then
  doar_build=1
  shift
fi
radacina=$(realpath -m "${1:-/var/tmp/merovat-fresh}")
sursa=$(cd "$(dirname "$0")/.." && pwd)
checkout=/root/merovat

case "$radacina" in
  / | /var | /var/tmp | /tmp | /root | /home) echo "Dosarul \"$radacina\" nu poate fi folosit." >&2; exit 1 ;;
esac

# The mirror of this machine's own apt sources, so the check works wherever apt does.
oglinda() {
  local uri
  uri=$( (grep -hsE '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}';
          grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{print $2}') |
        grep -E '/debian/?$' | head -n 1)
  echo "${uri:-http://deb.debian.org/debian}"
}

montat_sub() { awk -v r="$radacina/" 'index($2 "/", r) == 1 { print $2 }' /proc/mounts; }

demonteaza() {
  local m
  for m in $(montat_sub | sort -r); do
    umount -l "$m" 2>/dev/null || true
  done
}
trap demonteaza EXIT

export DEBIAN_FRONTEND=noninteractive
for unealta in debootstrap:debootstrap ip:iproute2 unshare:util-linux; do
  command -v "${unealta%%:*}" >/dev/null || { apt-get update -qq; apt-get install -y -qq --no-install-recommends "${unealta#*:}"; }
done

# A previous run that was interrupted may have left its mounts behind: remove
# them first, and never delete through one.
demonteaza
if [ -n "$(montat_sub)" ]; then
  echo "Sub \"$radacina\" au ramas sisteme de fisiere montate; nu il sterg." >&2
  exit 1
fi
rm -rf --one-file-system "$radacina"

echo "== debootstrap bookworm in $radacina ($(oglinda))"
debootstrap --variant=minbase --include=g++,cmake,libgtest-dev,libbenchmark-dev \
  bookworm "$radacina" "$(oglinda)"

# Daemons are started by the tests' own scripts, never by package installation.
printf '#!/bin/sh\nexit 101\n' > "$radacina/usr/sbin/policy-rc.d"
chmod 755 "$radacina/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$radacina/etc/resolv.conf"

echo "== copying the checkout to $checkout"
mkdir -p "$radacina$checkout"
(cd "$sursa" && git ls-files -z --cached --others --exclude-standard |
   tar --null -T - --ignore-failed-read -cf -) | tar -xf - -C "$radacina$checkout"

mount --rbind /dev "$radacina/dev"
mount --make-rslave "$radacina/dev"
mount -t sysfs sysfs "$radacina/sys"
mount -t proc proc "$radacina/proc"

in_chroot() {
  chroot "$radacina" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd $checkout && $1"
}

# The packages come from the network first; the tests then run in namespaces of
# their own (loopback only, so the chroot's CUPS does not meet this machine's,
# and every daemon they start ends with them).
echo "== ./scripts/install-deps.sh"
in_chroot ./scripts/install-deps.sh
if [ "$doar_build" -eq 1 ]; then
  echo "== ./scripts/build.sh"
  in_chroot ./scripts/build.sh
else
  echo "== ./scripts/test.sh"
  export -f in_chroot
  export radacina checkout
  unshare --net --pid --fork --mount --kill-child bash -c \
    'ip link set lo up && mount -t proc proc "$radacina/proc" && in_chroot ./scripts/test.sh'
fi
echo "== Setarea pe un Debian 12 curat a reusit."
