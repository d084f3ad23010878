#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from the source of the Qt that Debian installed, once per machine: the build
# lies in the user's cache folder, keyed by the Qt version and the build options. Prints its prefix.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/frund"

# The host tools (moc, rcc, uic) are Debian's, so the target Qt must be the very same version.
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
upstream="${version%%+*}"
upstream="${upstream%%-*}"

# Core, Gui and Widgets: the program uses no network, printing, SQL, D-Bus, XML or Concurrent, reads only
# PNG pictures, and runs on the plain Windows platform plugin (the Direct2D one would build it all again)
# with the default font database (the DirectWrite 3 one is only had on request, and needs Direct2D here).
# Debian's source lacks wintab.h, so tablet events go; the Windows platform plugin needs OpenGL.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_network=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
key="$(printf '%s\n' "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)"
prefix="$cache/qt-$upstream-mingw-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/qt.lock"
flock 9  # another clone may be building the same Qt
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# apt-get source needs a deb-src line for the running release.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
    "Suites: $codename $codename-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/frund-deb-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi

work="$cache/qt-build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq "qt6-base=$version" >/dev/null)
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"

# Qt's toolchain file names the one Qt was built with: a copy beside the prefix outlives this clone.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
cmake -S "$source_dir" -B "$work/build" -G Ninja "${options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
