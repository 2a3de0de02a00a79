#!/usr/bin/env bash
# Builds and installs the Debian package, starts /usr/bin/merovat as an ordinary
# account until its main window is up, and checks that the database is made in
# that account's data folder with nothing written under /opt/merovat; then
# removes the package and checks that the account's data stayed; the user's
# guide must be installed whole. lintian must report no error. Run as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  run() { sudo "$@"; }
fi
fail() { echo "test-package: $*" >&2; exit 1; }

./scripts/package.sh
deb=$(ls build/merovat_*_amd64.deb | head -n 1)
lintian --fail-on error "$deb"

run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
[ "$(readlink -f /usr/bin/merovat)" = /opt/merovat/merovat ] || fail "/usr/bin/merovat does not start /opt/merovat/merovat"
[ -f /usr/share/applications/merovat.desktop ] || fail "no menu entry"
# The guide (F1) with every page and picture its pages name.
[ -f /opt/merovat/ghid/index.html ] || fail "the user's guide is not installed"
for tinta in $(grep -oh -E '(href|src)="[^"#:]+"' /opt/merovat/ghid/*.html | sed -E 's/^[a-z]+="//; s/"$//' | sort -u); do
  [ -f "/opt/merovat/ghid/$tinta" ] || fail "the guide's $tinta is not installed"
done

# The ordinary account: this one, or as root the tests' account, with a home of
# its own for this run.
if [ "$(id -u)" -eq 0 ]; then
  cont=merovat-secretar
  id "$cont" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$cont"
  ca_cont() { exec setpriv --reuid="$(id -u "$cont")" --regid="$(id -g "$cont")" --clear-groups -- "$@"; }
else
  cont=$(id -un)
  ca_cont() { exec "$@"; }
fi
acasa=$(mktemp -d /tmp/merovat-acasa.XXXXXX)
chown "$cont": "$acasa"
pid=
# A failed check leaves no program running.
trap '[ -z "$pid" ] || kill -TERM "$pid" 2>/dev/null || true; rm -rf "$acasa"' EXIT

instantaneu() { find /opt/merovat -printf '%p %m %u %s %T@\n' | sort; }
inainte=$(instantaneu)

baza="$acasa/.local/share/merovat/DB/Merovat2006.FDB"
jurnal="$acasa/.local/state/merovat/merovat.log"
# A desktop session's UTF-8 locale: in another the program first warns that it cannot write ş, ţ, ă.
# ca_cont execs, so that $! is the program itself.
ca_cont env -i HOME="$acasa" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen /usr/bin/merovat &
pid=$!
for _ in $(seq 60); do
  [ -f "$baza" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 1
done
[ -f "$baza" ] || fail "the database was not made in $baza"
# Started when it still runs a few seconds later and showed no message box
# (every box the program shows is written to its log).
sleep 5
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
if [ -f "$jurnal" ]; then
  cat "$jurnal" >&2
  fail "the program showed a message at start"
fi
kill -TERM "$pid"
cod=0
wait "$pid" || cod=$?
pid=
[ "$cod" -eq 0 ] || fail "the program ended with $cod on SIGTERM"

[ "$(stat -c %U "$baza")" = "$cont" ] || fail "the database does not belong to $cont"
[ "$(instantaneu)" = "$inainte" ] || fail "something was written under /opt/merovat"
suma=$(sha256sum "$baza")

run env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq merovat
[ ! -e /opt/merovat/merovat ] || fail "the program is still installed after removal"
[ "$(sha256sum "$baza")" = "$suma" ] || fail "the user's database changed or went with the package"
echo "test-package: installed, started as $cont, data kept after removal"
