#!/usr/bin/env bash
# Starts the local print system (CUPS) when it is not running and adds the
# "PDF" queue of cups-pdf, so that printing goes through CUPS as it would for a
# school's printer. Safe to run again. The PDFs land in ~/PDF of the printing user.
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
if ! lpstat -p PDF >/dev/null 2>&1; then
  run lpadmin -p PDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
fi
lpstat -p PDF
