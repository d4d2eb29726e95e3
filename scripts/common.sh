# Sourced by the other scripts: installs what is missing and builds a preset.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qtbase5-dev libqt5svg5-dev libbenchmark-dev fonts-liberation)

# require PACKAGE...: Debian's names. Elsewhere it can only say what they are.
require() {
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system, so nothing is installed for you. Needed: a C++17 compiler, CMake 3.22, Ninja," \
            "Qt 5.15 (base and SVG), Google Benchmark and, to lint, clang-format and clang-tidy 14." >&2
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

# build PRESET [TARGET...]: talks on standard error, leaving standard output to the program that is then run.
build() {
    local preset=$1
    shift
    require "${build_packages[@]}"
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset" >&2)
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
