#!/usr/bin/env bash
# Installs the program's component into an empty folder and checks that what a desktop needs is
# there and that the installed program answers without a display.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --component tovrin --prefix "$prefix" >/dev/null
for path in bin/Tovrin.Search include/parlotune/api/Parlotune.h include/parlotune/api/IRecognizer.h \
            share/applications/example.tovrin.Search.desktop share/metainfo/example.tovrin.Search.metainfo.xml \
            share/icons/hicolor/scalable/apps/example.tovrin.Search.svg; do
    [ -e "$prefix/$path" ] || { echo "not installed: $path" >&2; exit 1; }
done
[ -n "$(find "$prefix" -name libTovrin.Parlotune.so -path '*/lib*')" ] \
    || { echo "not installed: the speech engine's library" >&2; exit 1; }
if find "$prefix" -path '*standin*' | grep -q .; then
    echo "the stand-in backend is in the program's component" >&2; exit 1
fi

version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/Tovrin.Search" --version)"
[[ "$version" =~ ^Tovrin\.Search\ 5\.0\.[0-9]+\.0$ ]] || { echo "unexpected version line: $version" >&2; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/Tovrin.Search" --help | grep -q -- '--deployment' \
    || { echo "--help does not list --deployment" >&2; exit 1; }
# The public headers stand on their own.
printf '#include "parlotune/api/Parlotune.h"\n#include "parlotune/api/IRecognizer.h"\n#include "parlotune/api/IInitializer.h"\n' \
    | "${CXX:-clang++-19}" -std=c++20 -fsyntax-only -x c++ -I"$prefix/include" -
echo "installed and answered: $version"
