#!/usr/bin/env bash
# Builds the Debian package (Debian 12): build-package/dolvira_VERSION_ARCH.deb.
# Installs what building and checking a package needs when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev fonts-noto-core
          dpkg-dev fakeroot file librsvg2-bin desktop-file-utils lintian)
bash tools/install-missing.sh "${packages[@]}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# no tests, and installing does not build every target first: only what the package holds
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DDOLVIRA_PACKAGE=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DCMAKE_EXE_LINKER_FLAGS="$(DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow dpkg-buildflags --get LDFLAGS)" "${launcher[@]}"
cmake --build build-package -j2 --target dolvira dolvira-admin package_files
rm -f build-package/dolvira_*.deb
(cd build-package && umask 022 && cpack -G DEB)

deb=$(ls build-package/dolvira_*.deb)
desktop-file-validate packaging/dolvira.desktop
echo "== lintian"
lintian --info "$deb" || true
echo "package: $deb"
