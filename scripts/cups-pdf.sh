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

if ! lpstat -r >/dev/null 2>&1; then
  run /usr/sbin/cupsd
  for _ in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
  run lpadmin -p PDF -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
fi
lpstat -p PDF
