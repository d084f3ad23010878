#!/usr/bin/env bash
# What the benchmark needs beyond the pet's own set-up: oneko to compare with, and xcb for the watcher.
# oneko is optional: without it (no archive to install from) the benchmark measures the pet alone.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

bash "$here/scripts/setup.sh"
bash "$here/scripts/install-packages.sh" oneko ||
    echo "oneko could not be installed; the benchmark runs without it" >&2
