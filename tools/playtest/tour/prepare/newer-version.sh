# The server announces a version newer than this one.
set -euo pipefail
python3 -c 'import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("UPDATE title_data SET value = ? WHERE key = ?", ("9.999", "LatestVersion"))' "$1/services.db"
