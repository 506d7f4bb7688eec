# Shared by the scripts: the checkout's root, package installation, the build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
# Paths inside the checkout are hashed relative to the build folder, so that every clone and
# worktree shares one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whatever of scripts/packages.txt is missing; does nothing when all is there.
install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^[[:space:]]*$' "$ROOT/scripts/packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build PRESET [TARGET...]
configure_and_build() {
    local preset="$1"; shift
    cmake --preset "$preset" -S "$ROOT" >/dev/null
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build "$ROOT/build/$preset" --parallel "${TOVRIN_JOBS:-$(nproc)}" "${targets[@]}"
}

# start_standin PROGRAM LOG: starts the stand-in backend on a free port of 127.0.0.1 with the
# sample data and waits until it serves; sets STANDIN_PID and STANDIN_HOST (http://127.0.0.1:N).
start_standin() {
    "$1" --port 0 --data "$ROOT/tools/standin/data" >"$2" 2>&1 &
    STANDIN_PID=$!
    STANDIN_HOST=""
    for _ in $(seq 100); do
        STANDIN_HOST="$(sed -n 's/^tovrin-standin: serving sample data at \(http:[^ ]*\)$/\1/p' "$2")"
        [ -n "$STANDIN_HOST" ] && return 0
        kill -0 "$STANDIN_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill "$STANDIN_PID" 2>/dev/null || true
    echo "The stand-in did not start (log: $2)" >&2
    return 1
}

# write_standin_deployment HOST FILE: deployment settings that send the app's every host to HOST.
write_standin_deployment() {
    python3 - "$1" "$2" <<'PY'
import json, sys
host, path = sys.argv[1], sys.argv[2]
keys = ["startupHost", "defaultHost", "regionHost", "mapsHost", "weatherIconHost",
        "speechStartupHost", "analyticsStartupHost"]
json.dump({key: host for key in keys}, open(path, "w"), indent=2)
PY
}

# The web engine refuses its sandbox as root; users are never root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
