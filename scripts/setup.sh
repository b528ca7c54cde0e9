#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need (PostgreSQL and Redis for the
# backend among them), checks Node.js and installs the backend server's npm packages (deploy/parse).
# Quick when everything is already there; uses sudo only when not root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
    libcairo2-dev libvorbis-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libboost-dev
    valgrind heaptrack libclang-rt-14-dev
    fonts-dosis fonts-leckerli-one
    postgresql redis-server
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The backend server (Parse Server 9) runs on Node.js 20.19 or newer, with npm.
node_needed=20.19
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "setup: Node.js $node_needed or newer and npm are needed for the backend server, and are missing." >&2
    echo "setup: install them (Debian's own nodejs package is older), then run this script again." >&2
    exit 1
fi
node_version="$(node --version)"
node_version="${node_version#v}"
if [ "$(printf '%s\n%s\n' "$node_needed" "$node_version" | sort -V | head -n 1)" != "$node_needed" ]; then
    echo "setup: the backend server needs Node.js $node_needed or newer; this machine has $node_version." >&2
    exit 1
fi

# The server's packages, exactly as package-lock.json pins them; installed again when the lock changed.
server_dir="$(cd "$(dirname "$0")/.." && pwd)/deploy/parse"
stamp="$server_dir/node_modules/.ralvoria-lock"
lock_sum="$(sha256sum "$server_dir/package-lock.json" | cut -d' ' -f1) node-$node_version"
if [ ! -d "$server_dir/node_modules" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$lock_sum" ]; then
    echo "Installing the backend server's packages (npm ci in deploy/parse)"
    (cd "$server_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" >"$stamp"
fi
