# The save file is unreadable; its backup is whole.
set -euo pipefail
printf damaged >"$1/SaveData.es3"
