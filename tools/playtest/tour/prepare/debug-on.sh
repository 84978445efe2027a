# The tool panel is on for this player: the debug setting on, the test setting off.
set -euo pipefail
printf '{"debugMode": true, "testMode": false}\n' >"$1/settings.json"
