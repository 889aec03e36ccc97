# Shared by the scripts beside it, which run from the top of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing.
need_packages() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed' ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# build FOLDER [CMAKE OPTION...]
build() {
  need_packages g++ make cmake
  cmake -S . -B "$@" >/dev/null
  cmake --build "$1" --parallel "$(nproc)" -- --no-print-directory
}

# Makes FOLDER an empty drive C, the only drive, with the built suite installed in C:\ORVANTA.
new_drive() {
  rm -rf "$1"
  mkdir -p "$1"
  unset "${!ORVANTA_DRIVE_@}"
  export ORVANTA_DRIVE_C="$PWD/$1" ORVANTA='C:\ORVANTA' EZY='C:\EZY'
  cmake --install build --prefix "$1/ORVANTA" >/dev/null
}
