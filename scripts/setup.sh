#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the host shell need.
# Idempotent and without prompts; safe to run again.
set -euo pipefail

packages=(
  g++-mingw-w64-i686-posix
  wine wine32:i386
  fonts-wine
  xvfb xauth
  googletest
  cmake make
  icoutils
  python3-ezdxf python3-matplotlib
  gdal-bin
  # LibreCAD's dxf2pdf and pdftoppm: the picture another CAD program prints of a
  # saved drawing; LibreCAD's part library, drawings the OPEN tests open.
  librecad librecad-data poppler-utils
  imagemagick
  x11-apps
  # The help page goes to the desktop's browser through xdg-open.
  xdg-utils
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
