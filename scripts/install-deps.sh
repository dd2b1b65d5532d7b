#!/usr/bin/env bash
# Installs the Debian packages that building and testing Orbly need. Quick when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libwxgtk3.2-dev libgtk-3-dev libjpeg62-turbo-dev
  xdg-utils desktop-file-utils appstream
  clang libclang-rt-14-dev
  shared-mime-info adwaita-icon-theme librsvg2-common librsvg2-bin lintian dpkg-dev fakeroot
  xvfb xauth x11-utils fonts-dejavu-core openbox xdotool trayer
  xclip libreoffice-writer-nogui libreoffice-calc-nogui python3-vobject khard vdirsyncer
  cups-daemon cups-client cups-filters printer-driver-cups-pdf poppler-utils ghostscript
  fonts-liberation2 glabels-data
  iproute2 util-linux locales
  libcurl4-openssl-dev python3-pyftpdlib
  libpugixml-dev libsqlite3-dev radicale xandikos libsecret-1-dev gnome-keyring dbus-daemon
  php-cli php-sqlite3 php-sabre-dav davical libawl-php php-pgsql postgresql
  at-spi2-core python3-pyatspi
  libqrencode-dev zbar-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
