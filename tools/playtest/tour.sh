#!/usr/bin/env bash
# tour OUT_DIR [STOP...]: a screenshot of every stop of the tour in both languages and three shapes, a list
# of the texts that do not fit their boxes (OUT_DIR/clipped.txt), a list of the stops that could not be
# reached (OUT_DIR/failed.txt) and contact sheets of the shots for looking at (OUT_DIR/sheets/).
# Exits non-zero when any text is clipped or any stop failed. TOUR_JOBS sets how many games run at once and
# TOUR_SIZES which shapes are played (all three unless it is set).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=${1:?usage: tour OUT_DIR [STOP...]}
shift
mkdir -p "$out/start" "$out/parts"
rm -f "$out"/*.png "$out"/parts/*
stops=("$@")
[ ${#stops[@]} -gt 0 ] || stops=("$here"/tour/*.txt)
read -ra sizes <<<"${TOUR_SIZES:-540x960 540x1200 720x960}"
jobs=${TOUR_JOBS:-3}
export TOUR_TOP=$top TOUR_HERE=$here TOUR_OUT=$out
game() { "$TOUR_TOP/build/bin/cardfort-playtest" --seed 1 --time 2026-08-05T12:00:00Z "$@" 2>/dev/null; }
export -f game

# Each stop file is played by tour-walk, which takes a screenshot at every `snap NAME` in it (or at its end).
# A stop that begins with "start NAME" goes on from the player made by tour/start/NAME.txt: that record is
# played once a language, and each run gets a copy of its folder.
mapfile -t starts < <(sed -n 's/^start \([a-z0-9-]*\)$/\1/p' "${stops[@]}" | sort -u)
for start in "${starts[@]}"; do
  for locale in ja en; do
    folder="$out/start/$start.$locale"
    rm -rf "$folder" && mkdir -p "$folder"
    answers=$(game --data-dir "$folder" --locale "$locale" <"$here/tour/start/$start.txt")
    if grep -q '"ok":false' <<<"$answers"; then
      echo "tour: start $start ($locale): $(grep '"ok":false' <<<"$answers" | head -n 1)" >&2
      exit 1
    fi
  done
done

run_one() {
  local stop=$1 locale=$2 size=$3 start
  start=$(sed -n 's/^start \([a-z0-9-]*\)$/\1/p' "$stop" | head -n 1)
  "$TOUR_HERE/tour-walk" "$TOUR_TOP/build/bin/cardfort-playtest" "$stop" "$locale" "$size" "$TOUR_OUT" \
    ${start:+"$TOUR_OUT/start/$start.$locale"}
}
export -f run_one

walks=()
for stop in "${stops[@]}"; do
  for locale in ja en; do
    for size in "${sizes[@]}"; do walks+=("$stop"$'\t'"$locale"$'\t'"$size"); done
  done
done
# shellcheck disable=SC2016  # the inner shell expands them
printf '%s\n' "${walks[@]}" |
  xargs -P "$jobs" -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r s l z <<<"$1"; run_one "$s" "$l" "$z"' _

cat "$out"/parts/*.clipped >"$out/clipped.txt" 2>/dev/null || : >"$out/clipped.txt"
cat "$out"/parts/*.failed >"$out/failed.txt" 2>/dev/null || : >"$out/failed.txt"
rm -rf "$out/sheets"
for locale in ja en; do "$here/tour-sheet" "$out" "$locale" "$out/sheets" || echo "tour: no contact sheet" >&2; done
clipped=$(wc -l <"$out/clipped.txt")
failed=$(wc -l <"$out/failed.txt")
echo "tour: $(find "$out" -maxdepth 1 -name '*.*.*.png' | wc -l) screenshots in $out, $clipped clipped texts, $failed stops not reached"
[ -s "$out/failed.txt" ] && cat "$out/failed.txt" >&2
[ "$clipped" -eq 0 ] && [ "$failed" -eq 0 ]
