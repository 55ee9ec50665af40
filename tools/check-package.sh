#!/usr/bin/env bash
# Installs the built package in a clean Debian 12 root and checks it, then removes it:
#   bash tools/check-package.sh [ROOT]    (as root; default root /var/tmp/dolvira-check/root)
# The root is made with debootstrap on first use and can be used again.
set -euo pipefail
cd "$(dirname "$0")/.."

root=${1:-/var/tmp/dolvira-check/root}
deb=$(ls build-package/dolvira_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || { echo "no package: run tools/package.sh first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "run as root (chroot)" >&2; exit 1; }
for tool in debootstrap desktop-file-validate lintian; do
  command -v "$tool" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    debootstrap desktop-file-utils lintian
done

if [ ! -x "$root/usr/bin/apt-get" ]; then
  mkdir -p "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi

mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
step() { echo; echo "== $*"; }

in_root dpkg-query -W -f='${Package}\n' | sort > "$root/../packages-before"
cp "$deb" "$root/tmp/"
name=$(basename "$deb")

# without what Depends merely recommend: the programs must run on their Depends alone
step "apt-get install --no-install-recommends ./$name"
in_root apt-get update -q
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./$name"
in_root dpkg-query -W -f='${Package}\n' | sort > "$root/../packages-installed"
pulled=$(comm -13 "$root/../packages-before" "$root/../packages-installed" | grep -vx dolvira || true)
echo "pulled in: $(echo "$pulled" | wc -l) packages"
echo "$pulled" | tr '\n' ' '; echo
if echo "$pulled" | grep -E -- '-dev$|^(cmake|ninja-build|g\+\+.*|gcc.*|pkg-config|librsvg2-bin|lintian)$'; then
  echo "FAIL: build-only packages pulled in" >&2; exit 1
fi
if echo "$pulled" | grep -E -- '^(systemd|systemd-sysv|dbus|libllvm[0-9]+|libgl1-mesa-dri)$'; then
  echo "FAIL: a service manager or a graphics driver stack pulled in" >&2; exit 1
fi
echo "declared: $(in_root dpkg-query -W -f='${Depends}' dolvira)"

step "programs"
in_root dolvira --version
in_root dolvira-admin --version
missing=$(in_root ldd /usr/bin/dolvira /usr/bin/dolvira-admin | grep 'not found' || true)
[ -z "$missing" ] || { echo "FAIL: libraries not found: $missing" >&2; exit 1; }
in_root dolvira-admin --data /srv/dolvira-check init
in_root dolvira-admin --data /srv/dolvira-check demo 100
in_root dolvira-admin --data /srv/dolvira-check check
# the program itself starts (no display: offscreen) and runs until stopped
code=0
in_root env QT_QPA_PLATFORM=offscreen DOLVIRA_HOME=/srv/dolvira-check timeout 10 dolvira || code=$?
[ "$code" -eq 124 ] || { echo "FAIL: dolvira ended with $code instead of running" >&2; exit 1; }
echo "dolvira ran until stopped"
rm -rf "$root/srv/dolvira-check"

step "desktop entry, icon, manual pages"
desktop-file-validate "$root/usr/share/applications/dolvira.desktop" && echo "desktop entry valid"
ls "$root/usr/share/icons/hicolor/"*/apps/dolvira.*
in_root sh -c 'zcat /usr/share/man/man1/dolvira-admin.1.gz | head -n 1'

step "lintian"
lintian --info "$deb" || true

step "apt-get remove --purge"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q dolvira
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q
rm -f "$root/tmp/$name"
left=$(find "$root" -mindepth 1 -xdev -path "$root/proc" -prune -o -iname '*dolvira*' -print)
[ -z "$left" ] || { echo "FAIL: left after removal:" >&2; echo "$left" >&2; exit 1; }
in_root dpkg-query -W -f='${Package}\n' | sort > "$root/../packages-after"
if ! diff "$root/../packages-before" "$root/../packages-after"; then
  echo "FAIL: the package list differs from before installing" >&2; exit 1
fi
echo "removed cleanly: nothing named dolvira left, the same packages as before"
