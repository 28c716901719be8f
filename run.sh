#!/usr/bin/env bash
# Installs what is missing, builds the two programs and the data loader (not
# the tests), creates the data source "vokar" when there is none yet, and
# starts Tarkesh. Tarkesh opens windows: without a display it says so and
# stops before anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to open Tarkesh's windows on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Start ./run.sh from a terminal of a desktop session (or over ssh -X)." >&2
  exit 1
fi
scripts/deps.sh
scripts/build.sh programs
scripts/datasource.sh
exec build/app/tarkesh "$@"
