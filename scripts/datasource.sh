#!/usr/bin/env bash
# Registers the ODBC data source "vokar" for this user, on a SQLite file in the
# user's data folder, when no data source of that name exists yet: a "vokar"
# that points elsewhere is left as it is. The reference tables of the
# embedded file are refreshed from data/ at every start; work_table keeps its
# rows.
set -euo pipefail
cd "$(dirname "$0")/.."

data_home="${XDG_DATA_HOME:-$HOME/.local/share}/tarkesh"
db="$data_home/vokar.db"

if ! odbcinst -q -s -n vokar >/dev/null 2>&1; then
  mkdir -p "$data_home"
  [ -e "$db" ] || : > "$db"
  template=$(mktemp)
  trap 'rm -f "$template"' EXIT
  printf '[vokar]\nDescription=Tarkesh reference data and results\nDriver=SQLite3\nDatabase=%s\nNoCreat=1\n' "$db" > "$template"
  odbcinst -i -s -h -f "$template"
  echo "Registered the ODBC data source \"vokar\" on $db"
fi

# Only the embedded file is ours to refresh.
current=$(odbcinst -q -s -n vokar 2>/dev/null | sed -n 's/^Database *= *//p' | head -n1)
if [ "$current" = "$db" ]; then
  build/app/vokar-load data
fi
