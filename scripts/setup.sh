#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the host shell need.
# Idempotent and without prompts; safe to run again. Quiet: one line before an
# install and one after it, naming what was installed; apt's own output is shown
# only when something failed.
set -euo pipefail

# One package a line, with the reason where the name does not tell it.
packages=(
  g++-mingw-w64-i686-posix
  wine
  wine32:i386
  fonts-wine
  xvfb
  xauth
  googletest
  cmake
  make
  icoutils
  python3-ezdxf
  python3-matplotlib
  gdal-bin
  # LibreCAD's dxf2pdf and pdftoppm: the picture another CAD program prints of a
  # saved drawing; LibreCAD's part library, drawings the OPEN tests open.
  librecad
  librecad-data
  poppler-utils
  imagemagick
  x11-apps
  # The help page goes to the desktop's browser through xdg-open.
  xdg-utils
  openbox  # the window manager the focus tests start on their hidden display
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

log="$(mktemp "${TMPDIR:-/tmp}/dorq-setup.XXXXXX")"
trap 'rm -f "$log"' EXIT
# Runs a step with its output in the log; a step that fails shows the whole log
# and ends the setup with its status.
quietly() {
  local status=0
  "$@" >>"$log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    {
      echo "setup.sh: \"$*\" ist fehlgeschlagen (Status $status):"
      cat "$log"
    } >&2
    exit $status
  fi
}

before="$(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' 2>/dev/null | grep -c ' installed$' || true)"
if [ ${#missing[@]} -eq 1 ]; then
  echo "setup.sh: das Paket ${missing[*]} wird installiert ..."
else
  echo "setup.sh: ${#missing[@]} Pakete werden installiert (${missing[*]}), das dauert einige Minuten ..."
fi
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  quietly "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
quietly "${sudo_cmd[@]}" apt-get update -qq
quietly "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
after="$(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' 2>/dev/null | grep -c ' installed$' || true)"

still=()
for p in "${missing[@]}"; do
  installed "$p" || still+=("$p")
done
if [ ${#still[@]} -ne 0 ]; then
  {
    echo "setup.sh: nicht installiert: ${still[*]}"
    cat "$log"
  } >&2
  exit 1
fi
count=$((after - before))
[ $count -eq 1 ] && count="1 Paket" || count="$count Pakete"
echo "setup.sh: installiert: ${missing[*]} (mit allem, was dazu gehört: $count)."
