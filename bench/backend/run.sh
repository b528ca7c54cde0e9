#!/usr/bin/env bash
# The ranking's figures on one Parse Server instance: starts a fresh backend in build/bench-backend,
# fills the Score class with ROWS rows (default 1,000,000) straight into PostgreSQL, runs the
# benchmark of the top-ten read and of score posts, and stops the backend. All its clients are on
# this machine, so the per-client rate limits (kept in the stack's Redis) are lifted for it.
#   bench/backend/run.sh [ROWS] [benchmark options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
rows="${1:-1000000}"
shift || true
dir="$root/build/bench-backend"
bench="$root/build/default/backend_bench"
[ -x "$bench" ] || { echo "build the default preset first ($bench is missing)" >&2; exit 1; }

trap '"$root/scripts/backend.sh" stop --dir "$dir"' EXIT
PARSE_SCORE_POSTS_PER_MINUTE=100000000 PARSE_READS_PER_MINUTE=100000000 PARSE_WRITES_PER_MINUTE=100000000 \
    "$root/scripts/backend.sh" start --dir "$dir" --fresh --quiet
# shellcheck source=/dev/null
. "$dir/ports.env"
# shellcheck source=/dev/null
. "$dir/secrets.env"
echo "filling Score with $rows rows"
# Rows as the server itself writes them (public, no ACL), over both boards, values spread over a
# range the game reaches, so the index's order and not luck finds the top ten.
PGPASSWORD="$PG_PARSE_PASSWORD" psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$PG_PORT" -U parse -d ralvoria <<SQL
INSERT INTO "Score" ("objectId", "createdAt", "updatedAt", board, player, value)
SELECT substr(md5('bench' || i), 1, 10), now() - make_interval(secs => i), now() - make_interval(secs => i),
       CASE WHEN i % 4 = 0 THEN 'tesoros' ELSE 'clasificacion' END,
       'player-' || (i % 100000), floor(random() * 200000)
FROM generate_series(1, $rows) AS i;
ANALYZE "Score";
SQL
RALVORIA_TEST_BACKEND_DIR="$dir" "$bench" "$@"
