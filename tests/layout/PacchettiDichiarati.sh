#!/usr/bin/env bash
# Checks that every Debian package a configured build uses is installed by scripts/deps.
#
#   PacchettiDichiarati.sh BUILD_DIR [DEPS_SCRIPT]
#
# A machine that already holds a package hides its absence from scripts/deps until a fresh
# machine fails to configure. So the build is asked what it used: the package configurations
# CMake found (the *_DIR entries of CMakeCache.txt that hold a config file), the compiler and
# the build tool, and every library linked (the paths under /usr in build.ninja). Each file is
# mapped to the package that owns it (dpkg -S), and that package must be listed by
# `scripts/deps --list` or be pulled in, through Depends and Pre-Depends, by a listed package.
# Each file whose package is not is printed with the package, and the check fails.
# PACCHETTI_ESCLUSI (packages separated by blanks) leaves packages out of the list, so a test
# can show that the check notices a missing one.
set -euo pipefail

build="${1:?build folder}"
deps="${2:-$(dirname "${BASH_SOURCE[0]}")/../../scripts/deps}"
cache="$build/CMakeCache.txt"
ninja="$build/build.ninja"
[ -f "$cache" ] || { echo "no CMakeCache.txt in $build" >&2; exit 2; }
[ -f "$ninja" ] || { echo "no build.ninja in $build" >&2; exit 2; }

used=()
# Package configurations: a *_DIR entry counts when its folder holds a *Config.cmake or
# *-config.cmake file, which is what find_package read.
while IFS= read -r dir; do
  cfg=$(find "$dir" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) 2>/dev/null |
        sort | head -n 1)
  [ -n "$cfg" ] && used+=("$cfg")
done < <(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/usr\/.*\)$/\1/p' "$cache")
# The compiler and the build tool.
while IFS= read -r tool; do
  used+=("$tool")
done < <(sed -n 's/^CMAKE_\(CXX_COMPILER\|MAKE_PROGRAM\):FILEPATH=\(\/usr\/.*\)$/\2/p' "$cache")
# Libraries linked.
while IFS= read -r lib; do
  used+=("$lib")
done < <(grep -o '/usr/[^ ;"]*\.\(so\|a\)\(\.[0-9.]*\)\?' "$ninja" | sort -u)

owner() {
  local f="$1" out
  out=$(dpkg -S "$f" 2>/dev/null) || out=$(dpkg -S "$(readlink -f "$f")" 2>/dev/null) || return 1
  # "pkg:arch, other: /path": the first owner, without its architecture.
  out="${out%%: /*}"
  out="${out%%,*}"
  echo "${out%%:*}"
}

mapfile -t listed < <("$deps" --list | grep -vxF -f <(tr ' ' '\n' <<<"${PACCHETTI_ESCLUSI:-}" | grep .) || true)
[ ${#listed[@]} -gt 0 ] || { echo "$deps --list printed no package" >&2; exit 2; }
declare -A reachable=()
while IFS= read -r p; do
  reachable["${p%%:*}"]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ')
for p in "${listed[@]}"; do reachable["$p"]=1; done

status=0
declare -A seen=()
for f in "${used[@]}"; do
  [ -e "$f" ] || continue
  pkg=$(owner "$f") || { echo "no package owns $f (built by hand? install it from Debian)"; status=1; continue; }
  [ -n "${seen[$pkg]:-}" ] && continue
  seen["$pkg"]=1
  if [ -z "${reachable[$pkg]:-}" ]; then
    echo "$f comes from the package $pkg, which scripts/deps neither lists nor pulls in"
    status=1
  fi
done
[ $status -eq 0 ] && echo "every package the build uses is installed by scripts/deps (${#seen[@]} packages)"
exit $status
