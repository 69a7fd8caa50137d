#!/bin/bash
# The English catalogue holds every message of the program, each translated:
# lupdate runs over the sources into a copy of the catalogue, and a message
# that is new, whose Russian text changed, or that is left unfinished is
# named with its context. Over all of src/, a message the sources no longer
# have is named too.
#   catalogue_test.sh LUPDATE SOURCE_ROOT [FOLDER…]
# The folders are under SOURCE_ROOT (src/window src/main.cpp …); all of src/
# when none is given, and then the copy must equal the catalogue.
set -euo pipefail
lupdate="$1"
root="$2"
shift 2
folders=("$@")
whole=no
if [ ${#folders[@]} -eq 0 ]; then
  folders=(src)
  whole=yes
fi
cd "$root"
catalogue=translations/dualsimplex_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/copy.ts"

# Over a part of the sources the other parts' messages are kept as obsolete.
options=(-I src -source-language ru -target-language en -locations none -silent)
[ $whole = no ] || options+=(-no-obsolete)
"$lupdate" "${folders[@]}" -ts "$work/copy.ts" "${options[@]}" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}

# The messages of a catalogue, one a line: context, tab, source, tab, state
# ("unfinished", "obsolete", "vanished", or "done" for a translated one).
messages() {
  perl -CSD -0777 -ne '
    while (/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/gs) {
      my ($context, $body) = ($1, $2);
      while ($body =~ /<message[^>]*>.*?<source>(.*?)<\/source>.*?<translation([^>]*)>/gs) {
        my ($source, $state) = ($1, $2);
        $state = $state =~ /type="(\w+)"/ ? $1 : "done";
        print "$context\t$source\t$state\n";
      }
    }' "$1"
}

failures=0
while IFS=$'\t' read -r context source state; do
  [ "$state" = unfinished ] || continue
  echo "catalogue: new, changed or untranslated: $context: \"$source\"" >&2
  failures=$((failures + 1))
done < <(messages "$work/copy.ts")

if [ $whole = yes ]; then
  while IFS= read -r gone; do
    echo "catalogue: no longer in the sources: ${gone/$'\t'/: }" >&2
    failures=$((failures + 1))
  done < <(comm -23 <(messages "$catalogue" | cut -f1,2 | sort) \
    <(messages "$work/copy.ts" | cut -f1,2 | sort))
fi

if [ $failures -gt 0 ]; then
  echo "catalogue: $failures messages to bring into $catalogue: run lupdate as README.md says and translate them" >&2
  exit 1
fi
echo "catalogue: every message of ${folders[*]} is in $catalogue, translated"
