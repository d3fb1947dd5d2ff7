#!/usr/bin/env bash
# Builds, then opens the stand-in viewer with the plug-in beside it and the example model.
# Press the Mensurix button in its tool bar to open the wizard.
#   bash scripts/run-viewer.sh [MODEL.ifc ...]    other models instead of the example
# The viewer runs in the caller's folder, so that models named relative to it are found; only the
# build goes to the project's root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"

ensure_packages
(cd "$root" && configure_and_build build)

viewer=$(find "$root/build" -name mensurix-viewer -type f -perm -u+x -print -quit)
[ $# -eq 0 ] && set -- "$root/examples/edificio.ifc"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: running the viewer under xvfb-run, where nobody can see it." >&2
    exec xvfb-run -a "$viewer" "$@"
fi
exec "$viewer" "$@"
