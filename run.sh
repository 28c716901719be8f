#!/usr/bin/env bash
# Installs what is missing, builds, creates the data source "vokar" when there
# is none yet, and starts Tarkesh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
scripts/datasource.sh
exec build/app/tarkesh "$@"
