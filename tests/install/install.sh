#!/bin/sh
# `cmake --install` places exactly the program, its desktop entry, its icon, its metadata, the wall
# panel's user unit, its manual page, changelog and copyright; the desktop's own validators accept the
# entry and the metadata; the package holds the same files, depends on Debian's runtime packages and
# passes lintian with no error and no warning.
# Usage: install.sh BUILD APP_ID
set -u
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected="bin/otthon
lib/systemd/user/otthon-panel.service
share/applications/$id.desktop
share/doc/otthon/changelog.gz
share/doc/otthon/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/otthon.1.gz
share/metainfo/$id.metainfo.xml"

cmake --install "$build" --prefix "$work/root" >/dev/null || fail "cmake --install failed"
placed=$(cd "$work/root" && find . -type f | sed 's|^\./||' | sort)
[ "$placed" = "$expected" ] || fail "installed files differ:
$placed"

desktop-file-validate "$work/root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$work/root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "^Icon=$id\$" "$work/root/share/applications/$id.desktop" || fail "the entry names another icon"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    fail "no .deb was made"
else
    packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
    [ "$packed" = "$expected" ] || fail "packed files differ:
$packed"
    description=$(dpkg-deb -f "$deb" Description)
    case "$description" in *";"*) fail "the package description has a stray ';': $description" ;; esac
    depends=$(dpkg-deb -f "$deb" Depends)
    for package in libqt6core6 libqt6quick6 libavformat59 qml6-module-qtquick-virtualkeyboard libqt6keychain1 qt6-wayland; do
        echo "$depends" | grep -q "$package" || fail "the package does not depend on $package: $depends"
    done
    # Errors and warnings only (its informational notes are no fault); as root it first says so.
    complaints=$(lintian --fail-on none "$deb" 2>&1 | grep -E '^[EW]: ')
    [ -z "$complaints" ] || fail "lintian:
$complaints"
fi

if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$failed"
