#!/usr/bin/env bash
# tour OUT_DIR [STOP...]: a screenshot of every stop of the tour in both languages and three shapes, and a
# list of the texts that do not fit their boxes (OUT_DIR/clipped.txt). Exits non-zero when any text is clipped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=${1:?usage: tour OUT_DIR [STOP...]}
shift
mkdir -p "$out"
: >"$out/clipped.txt"
stops=("$@")
[ ${#stops[@]} -gt 0 ] || stops=("$here"/tour/*.txt)
sizes=(540x960 540x1200 720x960)
for stop in "${stops[@]}"; do
  name=$(basename "$stop" .txt)
  for locale in ja en; do
    for size in "${sizes[@]}"; do
      data=$(mktemp -d)
      shot="$out/$name.$locale.$size.png"
      answers=$( { cat "$stop"; echo look; echo "shot $shot"; } |
        "$top/build/bin/cardfort-playtest" --data-dir "$data" --locale "$locale" --size "$size" --seed 1 \
          --time 2026-08-05T12:00:00Z 2>/dev/null)
      rm -rf "$data"
      if grep -q '"ok":false' <<<"$answers"; then
        echo "tour: $name ($locale, $size): $(grep '"ok":false' <<<"$answers" | head -n 1)" >&2
      fi
      grep '"texts"' <<<"$answers" | python3 -c '
import json, sys
for line in sys.stdin:
    for t in json.loads(line).get("texts", []):
        if t.get("clipped"):
            print(sys.argv[1] + ": " + t["text"].replace("\n", " ")[:80])
' "$name ($locale, $size)" >>"$out/clipped.txt"
    done
  done
done
count=$(wc -l <"$out/clipped.txt")
echo "tour: $(ls "$out"/*.png | wc -l) screenshots in $out, $count clipped texts"
[ "$count" -eq 0 ]
