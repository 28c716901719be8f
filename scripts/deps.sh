#!/usr/bin/env bash
# Installs the Debian packages that are missing, as root or through sudo.
# Without arguments: what the programs need to build and run (./run.sh).
# Each argument adds a group:
#   tests       the tests' own needs: the German locale they read numbers in
#   postgresql  the psqlODBC driver, for the tests' PostgreSQL twins
#   server      a PostgreSQL server and pg_virtualenv, for a throw-away server
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libqt6sql6-odbc
  unixodbc unixodbc-dev odbcinst libsqliteodbc libsqlite3-dev
  fonts-liberation poppler-utils
)
test_locale=no
for group in "$@"; do
  case "$group" in
    tests) packages+=(locales); test_locale=yes ;;
    postgresql) packages+=(odbc-postgresql) ;;
    server) packages+=(postgresql postgresql-common) ;;
    *) echo "deps.sh: unknown group \"$group\" (tests, postgresql, server)" >&2; exit 2 ;;
  esac
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The number readers are tested under a German locale (a comma as decimal
# separator); it is generated once when the machine lacks it.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  "${as_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "$test_locale" = no ] || ensure_test_locale
