# Sourced by the other scripts: installs what is missing and builds a preset.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qtbase5-dev libqt5svg5-dev libbenchmark-dev fonts-liberation)

# What each Debian package that the scripts ask for is, for a system without apt-get.
declare -A package_names=(
    [g++]="a C++17 compiler" [cmake]="CMake 3.22" [ninja-build]="Ninja" [qtbase5-dev]="Qt 5.15 (base)"
    [libqt5svg5-dev]="Qt 5.15 SVG" [libbenchmark-dev]="Google Benchmark" [fonts-liberation]="the Liberation fonts"
    [clang-format]="clang-format 14" [clang-tidy]="clang-tidy 14" [jq]="jq"
    [g++-mingw-w64-x86-64-posix]="MinGW-w64's C++ compiler for x86_64 with POSIX threads"
)

# require PACKAGE...: Debian's names. Elsewhere it can only say what they are.
require() {
    if ! command -v apt-get >/dev/null; then
        local package needed=""
        for package in "$@"; do
            needed+="${needed:+, }${package_names[$package]:-$package}"
        done
        echo "Not a Debian system, so nothing is installed for you. Needed: $needed." >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# need COMMAND...: stops, naming in one line every command that is not on the PATH.
need() {
    local command missing=()
    for command in "$@"; do
        command -v "$command" >/dev/null || missing+=("$command")
    done
    ((${#missing[@]} == 0)) || { echo "$(basename "$0"): not on the PATH: ${missing[*]}." >&2; exit 1; }
}

# build PRESET [TARGET...]: talks on standard error, leaving standard output to the program that is then run.
build() {
    local preset=$1
    shift
    require "${build_packages[@]}"
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" >&2)
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
