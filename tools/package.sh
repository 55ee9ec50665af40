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
# Debian's hardening, as a Debian package is built: fortified calls and a stack protector
# (CPPFLAGS, CXXFLAGS), a read-only relocation table bound at start (LDFLAGS). The Release
# build's own -O3 -DNDEBUG come after CXXFLAGS' -O2 and keep the program as fast as before.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
# no tests, and installing does not build every target first: only what the package holds
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DDOLVIRA_PACKAGE=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_C_FLAGS="$cppflags $(dpkg-buildflags --get CFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${launcher[@]}"
cmake --build build-package -j2 --target dolvira dolvira-admin package_files
# the flags reached the programs: one built without them fails here, not only in lintian's notes
for program in build-package/src/dolvira build-package/admin/dolvira-admin; do
  nm -D "$program" | grep -q '__stack_chk_fail' || { echo "FAIL: $program built without a stack protector" >&2; exit 1; }
done
rm -f build-package/dolvira_*.deb
(cd build-package && umask 022 && cpack -G DEB)

deb=$(ls build-package/dolvira_*.deb)
desktop-file-validate packaging/dolvira.desktop
echo "== lintian"
lintian --info "$deb" || true
echo "package: $deb"
