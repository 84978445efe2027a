# The server suspends every account it knows.
set -euo pipefail
python3 -c 'import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db: db.execute("UPDATE players SET banned = 1")' "$1/services.db"
