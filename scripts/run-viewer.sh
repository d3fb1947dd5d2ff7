#!/usr/bin/env bash
# Installs what is missing, builds, and runs the plug-in. Until the stand-in viewer is ready this
# starts the window-less test host: it loads the plug-in as a viewer does, with the example model
# reported as loaded, and prints what the plug-in did.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

ensure_packages
configure_and_build build
exec build/host/testhost/mensurix-testhost build/plugin/libmensurix.so examples/edificio.ifc
