#!/usr/bin/env bash
# Builds the program and makes the Debian package build/merovat_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target merovat pachet_documente ghid poze_ghid
(cd build && cpack -G DEB)
ls build/merovat_*_amd64.deb
