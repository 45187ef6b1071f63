#!/usr/bin/env bash
# Installs what is missing (with CPack's dpkg-dev and file), makes a Release build of its own in
# build-package/ and builds the .deb and the .tar.gz there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
PLUFFERN_PACKAGE_PACKAGES=1 "$here/tools/setup.sh" "$here/build-package" -DCMAKE_BUILD_TYPE=Release
"$here/packaging/cpack.sh" cpack "$here/build-package" "$here/build-package"
ls "$here"/build-package/pluffern*.deb "$here"/build-package/pluffern*.tar.gz
