#!/usr/bin/env bash
# Installs what is missing, builds the program (optimized; stripped in the
# package) and makes its Debian package, build-package/kalmor_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMOR_TESTS=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/kalmor_*.deb
