#!/usr/bin/env bash
# Starts the local print system (CUPS) when it is not running and adds the
# "PDF" queue of cups-pdf, so that printing goes through CUPS as it would for a
# school's printer. Safe to run again. The queue has a cups-pdf configuration of
# its own (/etc/cups/cups-pdf-merovat.conf): the PDFs land in
# /var/spool/cups-pdf/merovat/<printing user>, whatever that user's $HOME, and
# the tests look for them there.
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  run() { sudo "$@"; }
fi

# `lpstat -r` exits 0 whether or not the scheduler runs; only its text tells.
cups_ruleaza() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

if ! cups_ruleaza; then
  run /usr/sbin/cupsd
  for _ in $(seq 1 100); do
    cups_ruleaza && break
    sleep 0.1
  done
  cups_ruleaza || { echo "CUPS nu a pornit." >&2; exit 1; }
fi

# cups-pdf makes each user's folder under this one, owned by the user.
run install -d -m 755 /var/spool/cups-pdf/merovat
printf '%s\n' 'Out /var/spool/cups-pdf/merovat/${USER}' 'Grp lpadmin' 'DecodeHexStrings 1' \
  | run tee /etc/cups/cups-pdf-merovat.conf >/dev/null
# Set every time, so that a queue made by an earlier version of this script
# moves to the configuration above.
run lpadmin -p PDF -v cups-pdf:/merovat -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpstat -p PDF
