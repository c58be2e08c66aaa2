#!/bin/sh
# Installs what the build needs when this machine lacks it (Debian packages).
missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v ninja >/dev/null 2>&1 || missing="$missing ninja-build"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v gfortran >/dev/null 2>&1 || missing="$missing gfortran"
[ -f /usr/lib/x86_64-linux-gnu/libgtest.a ] || [ -f /usr/lib/libgtest.a ] || [ -f /usr/local/lib/libgtest.a ] || missing="$missing libgtest-dev"
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -q && $SUDO apt-get install -y -q $missing
