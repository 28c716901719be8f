#!/usr/bin/env bash
# Installs what is missing (with what only the tests need: their locale, and
# where VOKAR_TEST_PG names a PostgreSQL server the psqlODBC driver), builds,
# and runs every test with ctest on Qt's offscreen platform. The tests bring
# their own data source; the PostgreSQL twins run on the server that
# VOKAR_TEST_PG names, and are skipped without one.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh tests ${VOKAR_TEST_PG:+postgresql}
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
