#!/usr/bin/env bash
# Starts or stops the game's own online backend on this machine: a throwaway PostgreSQL cluster and
# one Parse Server instance, both listening on 127.0.0.1 only, on free ports.
#
#   scripts/backend.sh start [--dir DIR] [--fresh] [--quiet]
#   scripts/backend.sh stop  [--dir DIR]
#
# DIR (default build/backend) holds the cluster, the logs and the secrets generated for it (files
# readable by their owner only). "start" keeps the data of an earlier run unless --fresh is given,
# runs the bootstrap of the classes, writes DIR/backend.env and prints the two variables the game
# needs. "stop" ends both servers and may be called any number of times.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
server_dir="$root/deploy/parse"
mount_path=/parse
app_id=com_norvendi_ralvoria
pg_admin=ralvoria_admin
pg_role=parse
pg_database=ralvoria

usage() {
    echo "usage: $0 start [--dir DIR] [--fresh] [--quiet] | stop [--dir DIR]" >&2
    exit 2
}

fail() {
    echo "backend: $*" >&2
    exit 1
}

command="${1:-}"
[ -n "$command" ] || usage
shift
dir="$root/build/backend"
fresh=false
quiet=false
while [ $# -gt 0 ]; do
    case "$1" in
        --dir) [ $# -ge 2 ] || usage; dir="$2"; shift 2 ;;
        --fresh) fresh=true; shift ;;
        --quiet) quiet=true; shift ;;
        *) usage ;;
    esac
done
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"

# PostgreSQL refuses to run as root: the cluster then belongs to the postgres user.
as_cluster_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_cluster_owner=(runuser -u postgres --)
fi

# The cluster's home: inside DIR when the cluster's owner can reach it, else in a private folder
# under /tmp named after DIR.
cluster_home() {
    if [ "${#as_cluster_owner[@]}" -gt 0 ] && ! "${as_cluster_owner[@]}" test -x "$dir"; then
        echo "${TMPDIR:-/tmp}/ralvoria-pg-$(printf '%s' "$dir" | sha256sum | cut -c1-16)"
    else
        echo "$dir/pg"
    fi
}
pg_home="$(cluster_home)"
pg_data="$pg_home/data"

postgres_bin() {
    local bin="${RALVORIA_PG_BIN:-/usr/lib/postgresql/15/bin}"
    if [ ! -x "$bin/pg_ctl" ]; then
        bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
    fi
    [ -n "$bin" ] && [ -x "$bin/pg_ctl" ] ||
        fail "PostgreSQL's server programs are missing (Debian package postgresql); run scripts/setup.sh"
    echo "$bin"
}

# Letters and digits only, so the secrets need no quoting anywhere.
random_text() {
    local length="$1" text=""
    while [ "${#text}" -lt "$length" ]; do
        text+="$(head -c 64 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
    done
    echo "${text:0:$length}"
}

free_port() {
    node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

parse_pid() {
    local pid
    pid="$(cat "$dir/parse.pid" 2>/dev/null)" || return 1
    [ -n "$pid" ] && grep -qs "deploy/parse/server.js" "/proc/$pid/cmdline" && echo "$pid"
}

cluster_running() {
    [ -d "$pg_data" ] && "${as_cluster_owner[@]}" "$(postgres_bin)/pg_ctl" -D "$pg_data" status >/dev/null 2>&1
}

stop_parse() {
    local pid
    if pid="$(parse_pid)"; then
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/parse.pid"
}

stop_cluster() {
    if cluster_running; then
        "${as_cluster_owner[@]}" "$(postgres_bin)/pg_ctl" -D "$pg_data" -m fast -w stop >/dev/null
    fi
}

stop_all() {
    stop_parse
    stop_cluster
}

load_secrets() {
    # shellcheck source=/dev/null
    . "$dir/secrets.env"
}

make_secrets() {
    (
        umask 077
        cat >"$dir/secrets.env" <<EOF
PG_ADMIN_PASSWORD=$(random_text 32)
PG_PARSE_PASSWORD=$(random_text 32)
PARSE_MASTER_KEY=$(random_text 40)
PARSE_MAINTENANCE_KEY=$(random_text 40)
PARSE_REST_API_KEY=$(random_text 16)
EOF
    )
}

init_cluster() {
    local bin="$1"
    mkdir -p "$pg_home"
    chmod 700 "$pg_home"
    local password_file="$pg_home/admin.password"
    (umask 077 && printf '%s\n' "$PG_ADMIN_PASSWORD" >"$password_file")
    if [ "${#as_cluster_owner[@]}" -gt 0 ]; then
        chown -R postgres: "$pg_home"
    fi
    "${as_cluster_owner[@]}" "$bin/initdb" -D "$pg_data" -U "$pg_admin" --pwfile="$password_file" \
        --auth=scram-sha-256 -E UTF8 --no-locale >"$pg_home/initdb.log" 2>&1 ||
        { rm -f "$password_file"; fail "initdb failed, see $pg_home/initdb.log"; }
    rm -f "$password_file"
    "${as_cluster_owner[@]}" tee -a "$pg_data/postgresql.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = ''
EOF
    "${as_cluster_owner[@]}" tee "$pg_data/pg_hba.conf" >/dev/null <<EOF
host all all 127.0.0.1/32 scram-sha-256
EOF
}

start_cluster() {
    local bin="$1" attempt
    for attempt in 1 2 3; do
        pg_port="$(free_port)"
        if "${as_cluster_owner[@]}" "$bin/pg_ctl" -D "$pg_data" -l "$pg_home/postgres.log" -w -t 60 \
            -o "-p $pg_port" start >/dev/null; then
            return 0
        fi
        echo "backend: PostgreSQL did not start on port $pg_port (try $attempt)" >&2
    done
    fail "PostgreSQL would not start, see $pg_home/postgres.log"
}

# Runs SQL read from standard input as the cluster's administrator, over loopback.
admin_sql() {
    local bin="$1" database="$2"
    PGPASSWORD="$PG_ADMIN_PASSWORD" "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$pg_port" \
        -U "$pg_admin" -d "$database" -t -A
}

ensure_database() {
    local bin="$1"
    admin_sql "$bin" postgres <<EOF
SELECT 'CREATE ROLE $pg_role LOGIN PASSWORD ''$PG_PARSE_PASSWORD'''
    WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '$pg_role')\gexec
SELECT 'CREATE DATABASE $pg_database OWNER $pg_role'
    WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = '$pg_database')\gexec
EOF
}

# Whether Parse Server answers its health check (in a subshell: a refused connection ends only that).
healthy() (
    exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf 'GET %s/health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$mount_path" >&3
    read -r -t 5 _ status _ <&3 || exit 1
    [ "$status" = "200" ]
) 2>/dev/null

start_parse() {
    parse_port="$(free_port)"
    (
        cd "$server_dir"
        export PARSE_APP_ID="$app_id" PARSE_HOST=127.0.0.1 PARSE_PORT="$parse_port" PARSE_MOUNT="$mount_path"
        export PARSE_MASTER_KEY PARSE_MAINTENANCE_KEY PARSE_REST_API_KEY
        export PARSE_DATABASE_URI="postgres://$pg_role:$PG_PARSE_PASSWORD@127.0.0.1:$pg_port/$pg_database"
        exec setsid node "$server_dir/server.js" >>"$dir/parse.log" 2>&1 </dev/null
    ) &
    echo $! >"$dir/parse.pid"
    local pid=$!
    for _ in $(seq 600); do
        if healthy "$parse_port"; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || { tail -n 20 "$dir/parse.log" >&2; fail "Parse Server exited"; }
        sleep 0.1
    done
    stop_all
    fail "Parse Server did not answer within 60 s, see $dir/parse.log"
}

run_bootstrap() {
    (
        cd "$server_dir"
        PARSE_URL="http://127.0.0.1:$parse_port$mount_path" PARSE_APP_ID="$app_id" \
            PARSE_MASTER_KEY="$PARSE_MASTER_KEY" \
            PARSE_DATABASE_URI="postgres://$pg_role:$PG_PARSE_PASSWORD@127.0.0.1:$pg_port/$pg_database" \
            node "$server_dir/bootstrap.js" >>"$dir/parse.log" 2>&1
    ) || { stop_all; tail -n 5 "$dir/parse.log" >&2; fail "the bootstrap failed, see $dir/parse.log"; }
}

write_settings() {
    (
        umask 077
        cat >"$dir/backend.env" <<EOF
RALVORIA_BACKEND_URL=http://127.0.0.1:$parse_port$mount_path
RALVORIA_GAME_KEY=$PARSE_REST_API_KEY
EOF
        cat >"$dir/ports.env" <<EOF
PG_PORT=$pg_port
PARSE_PORT=$parse_port
EOF
    )
}

start() {
    command -v node >/dev/null || fail "Node.js is missing; run scripts/setup.sh"
    [ -d "$server_dir/node_modules/parse-server" ] ||
        fail "Parse Server is not installed in deploy/parse; run scripts/setup.sh"
    local bin
    bin="$(postgres_bin)"
    if $fresh; then
        stop_all
        rm -rf "$pg_home" "$dir/secrets.env" "$dir/backend.env" "$dir/ports.env" "$dir/parse.log"
    fi
    stop_all
    if [ ! -f "$dir/secrets.env" ]; then
        [ ! -d "$pg_data" ] || fail "$pg_data has no secrets beside it; start with --fresh"
        make_secrets
    fi
    load_secrets
    [ -d "$pg_data" ] || init_cluster "$bin"
    start_cluster "$bin"
    ensure_database "$bin" || { stop_all; fail "could not prepare the database"; }
    start_parse
    run_bootstrap
    write_settings
    if ! $quiet; then
        echo "Backend running (PostgreSQL on 127.0.0.1:$pg_port, Parse Server on 127.0.0.1:$parse_port)."
        echo "To play online, set:"
        sed 's/^/  export /' "$dir/backend.env"
    fi
}

case "$command" in
    start) start ;;
    stop) stop_all ;;
    *) usage ;;
esac
