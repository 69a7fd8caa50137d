#!/bin/bash
# The folders of src/ stand on floors, in this order: a file includes headers
# of its own folder and of the folders below it only, and the method below
# the sentences holds no Russian text. Every breach is named; the exit code
# says whether there was one.
set -euo pipefail
src="$1/src"
floors=(platform state method sentences history files report picture analysis variants window solver additional)

floor_of() {
  local i
  for i in "${!floors[@]}"; do
    if [ "${floors[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

breaches=0
for folder in "${floors[@]}"; do
  [ -d "$src/$folder" ] || continue
  own=$(floor_of "$folder")
  while IFS=: read -r file line include; do
    used=${include%%/*}
    used_floor=$(floor_of "$used")
    if [ "$used_floor" -lt 0 ] || [ "$used_floor" -gt "$own" ]; then
      echo "layering: ${file#"$src/"}:$line includes $include, a floor above $folder/" >&2
      breaches=$((breaches + 1))
    fi
  done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$src/$folder" | sed -E 's/:#include "/:/; s/"$//')
done

if grep -rnP '[\x{0400}-\x{04FF}]' "$src/method" >&2; then
  echo "layering: src/method/ holds Russian text, which belongs to src/sentences/ and above" >&2
  breaches=$((breaches + 1))
fi

if [ "$breaches" -gt 0 ]; then
  echo "layering: $breaches breaches" >&2
  exit 1
fi
echo "layering: every include stands on its floor"
