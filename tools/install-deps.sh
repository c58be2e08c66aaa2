#!/bin/sh
# Installs what the build needs when this machine lacks it (Debian packages).
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v ninja >/dev/null 2>&1 || missing="$missing ninja-build"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v gfortran >/dev/null 2>&1 || missing="$missing gfortran"
# GoogleTest: its library in any of the usual places (any architecture's folder).
gtest=""
for f in /usr/lib/*/libgtest.a /usr/lib/libgtest.a /usr/local/lib/libgtest.a /usr/local/lib64/libgtest.a; do
  [ -f "$f" ] && gtest="$f"
done
[ -n "$gtest" ] || missing="$missing libgtest-dev"
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -q && $SUDO apt-get install -y -q $missing
