#!/usr/bin/env bash
# Starts or stops the game's own online backend on this machine: a throwaway PostgreSQL cluster, a
# throwaway Redis that holds the rate limits, and one Parse Server instance, all listening on
# 127.0.0.1 only. The ports of an earlier run are taken again while they are free, so the exported
# address stays the same; else free ones are picked.
#
#   scripts/backend.sh start [--dir DIR] [--fresh] [--quiet]
#   scripts/backend.sh stop  [--dir DIR]
#   scripts/backend.sh instance --port PORT [--dir DIR]
#   scripts/backend.sh stop-postgres | start-postgres [--dir DIR]
#
# DIR (default build/backend) holds the cluster, the logs and the secrets generated for it (files
# readable by their owner only). "start" keeps the data of an earlier run unless --fresh is given,
# runs the bootstrap of the classes, writes DIR/backend.env and prints the two variables the game
# needs. "stop" ends the servers, says which, and may be called any number of times. "instance" runs
# one more Parse Server in the foreground on PORT, over the same database and Redis (a second
# instance of a scaled-out setup; PARSE_* settings in its environment win over the stack's).
# "stop-postgres" and "start-postgres" stop the database under a running stack and start it again
# on its port, for outage drills.
# The rate limits per client and minute are read from the environment by "start" and "instance":
# PARSE_SCORE_POSTS_PER_MINUTE (30), PARSE_READS_PER_MINUTE (60), PARSE_WRITES_PER_MINUTE (60).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
server_dir="$root/deploy/parse"
mount_path=/parse
app_id=com_norvendi_ralvoria
pg_admin=ralvoria_admin
pg_role=parse
pg_database=ralvoria

usage() {
    echo "usage: $0 start [--dir DIR] [--fresh] [--quiet] | stop [--dir DIR] |" \
        "instance --port PORT [--dir DIR] | stop-postgres [--dir DIR] | start-postgres [--dir DIR]" >&2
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
instance_port=""
while [ $# -gt 0 ]; do
    case "$1" in
        --dir) [ $# -ge 2 ] || usage; dir="$2"; shift 2 ;;
        --fresh) fresh=true; shift ;;
        --quiet) quiet=true; shift ;;
        --port) [ $# -ge 2 ] || usage; instance_port="$2"; shift 2 ;;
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

# A port free on 127.0.0.1: the one asked for when nothing listens on it, else one the system picks.
free_port() {
    node -e '
        const net = require("net");
        const take = (port, fallback) => {
            const server = net.createServer();
            server.once("error", () => (fallback ? take(0, false) : process.exit(1)));
            server.listen(port, "127.0.0.1", () => { console.log(server.address().port); server.close(); });
        };
        const wanted = Number(process.argv[1]) || 0;
        take(wanted, wanted !== 0);' "${1:-0}"
}

# The port a server had in the earlier run (from DIR/ports.env), or nothing.
earlier_port() {
    sed -n "s/^$1=\([0-9][0-9]*\)\$/\1/p" "$dir/ports.env" 2>/dev/null | head -n 1
}

parse_pid() {
    local pid
    pid="$(cat "$dir/parse.pid" 2>/dev/null)" || return 1
    [ -n "$pid" ] && grep -qs "deploy/parse/server.js" "/proc/$pid/cmdline" && echo "$pid"
}

redis_pid() {
    local pid
    pid="$(cat "$dir/redis.pid" 2>/dev/null)" || return 1
    [ -n "$pid" ] && grep -qs "redis-server" "/proc/$pid/cmdline" && echo "$pid"
}

cluster_running() {
    [ -d "$pg_data" ] && "${as_cluster_owner[@]}" "$(postgres_bin)/pg_ctl" -D "$pg_data" status >/dev/null 2>&1
}

# What the stop functions ended, for "stop" to tell.
stopped=()

end_process() {
    local pid="$1"
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

# Ends the server whose pid the function finds (in DIR/NAME.pid), named as told.
stop_server() {
    local find_pid="$1" pid_file="$2" shown="$3" pid
    if pid="$("$find_pid")"; then
        end_process "$pid"
        stopped+=("$shown (pid $pid)")
    fi
    rm -f "$dir/$pid_file"
}

stop_parse() {
    stop_server parse_pid parse.pid "Parse Server"
}

stop_redis() {
    stop_server redis_pid redis.pid Redis
}

stop_cluster() {
    if cluster_running; then
        "${as_cluster_owner[@]}" "$(postgres_bin)/pg_ctl" -D "$pg_data" -m fast -w stop >/dev/null
        stopped+=("PostgreSQL (port $(earlier_port PG_PORT))")
    fi
}

stop_all() {
    stop_parse
    stop_redis
    stop_cluster
}

report_stopped() {
    if [ "${#stopped[@]}" -eq 0 ]; then
        echo "backend: nothing was running in $dir"
        return
    fi
    local list="${stopped[0]}" item
    for item in "${stopped[@]:1}"; do
        list+=", $item"
    done
    echo "backend: stopped $list"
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
REDIS_PASSWORD=$(random_text 32)
EOF
    )
}

# The secrets of a folder made before Redis came along have no Redis password yet.
complete_secrets() {
    if ! grep -q '^REDIS_PASSWORD=' "$dir/secrets.env"; then
        (umask 077 && echo "REDIS_PASSWORD=$(random_text 32)" >>"$dir/secrets.env")
    fi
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

pg_start_on() {
    local bin="$1" port="$2"
    "${as_cluster_owner[@]}" "$bin/pg_ctl" -D "$pg_data" -l "$pg_home/postgres.log" -w -t 60 \
        -o "-p $port" start >/dev/null
}

start_cluster() {
    local bin="$1" attempt
    for attempt in 1 2 3; do
        pg_port="$(free_port "$(earlier_port PG_PORT)")"
        if pg_start_on "$bin" "$pg_port"; then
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

redis_answers() {
    for _ in $(seq 50); do
        local answer
        answer="$(REDISCLI_AUTH="$REDIS_PASSWORD" redis-cli -h 127.0.0.1 -p "$redis_port" ping 2>/dev/null)" || true
        if [ "$answer" = "PONG" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# A throwaway Redis on loopback, with a password and without persistence: it only counts requests.
# Its settings file holds the password, so it is readable by its owner only.
start_redis() {
    command -v redis-server >/dev/null ||
        fail "redis-server is missing (Debian package redis-server); run scripts/setup.sh"
    mkdir -p "$dir/redis"
    local attempt
    for attempt in 1 2 3; do
        redis_port="$(free_port "$(earlier_port REDIS_PORT)")"
        (
            umask 077
            cat >"$dir/redis.conf" <<EOF
bind 127.0.0.1
port $redis_port
protected-mode yes
requirepass $REDIS_PASSWORD
save ""
appendonly no
daemonize yes
pidfile $dir/redis.pid
logfile $dir/redis.log
dir $dir/redis
EOF
        )
        if redis-server "$dir/redis.conf" && redis_answers; then
            return 0
        fi
        stop_redis
        echo "backend: Redis did not start on port $redis_port (try $attempt)" >&2
    done
    fail "Redis would not start, see $dir/redis.log"
}

# The settings every Parse Server instance of this stack runs with, all but its port.
write_instance_settings() {
    (
        umask 077
        cat >"$dir/parse.env" <<EOF
PARSE_APP_ID=$app_id
PARSE_HOST=127.0.0.1
PARSE_MOUNT=$mount_path
PARSE_MASTER_KEY=$PARSE_MASTER_KEY
PARSE_MAINTENANCE_KEY=$PARSE_MAINTENANCE_KEY
PARSE_REST_API_KEY=$PARSE_REST_API_KEY
PARSE_DATABASE_URI=postgres://$pg_role:$PG_PARSE_PASSWORD@127.0.0.1:$pg_port/$pg_database
PARSE_REDIS_URL=redis://:$REDIS_PASSWORD@127.0.0.1:$redis_port
EOF
    )
}

# Replaces this (sub)shell with a Parse Server instance of the stack on the port. "detached" puts
# it in a session of its own, so that it outlives the terminal that started it; "own-settings"
# keeps the settings already in the environment (another PARSE_REDIS_URL, say) over the stack's.
exec_parse() {
    local port="$1" mode="${2:-}" detach=() name value
    [ "$mode" != detached ] || detach=(setsid)
    cd "$server_dir"
    while IFS='=' read -r name value; do
        if [ "$mode" != own-settings ] || [ -z "${!name:-}" ]; then
            export "$name=$value"
        fi
    done <"$dir/parse.env"
    export PARSE_PORT="$port"
    exec "${detach[@]}" node "$server_dir/server.js"
}

# Whether Parse Server answers its health check (in a subshell: a refused connection ends only that).
healthy() (
    exec 3<>"/dev/tcp/127.0.0.1/$1" || exit 1
    printf 'GET %s/health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$mount_path" >&3
    read -r -t 5 _ status _ <&3 || exit 1
    [ "$status" = "200" ]
) 2>/dev/null

start_parse() {
    parse_port="$(free_port "$(earlier_port PARSE_PORT)")"
    (exec_parse "$parse_port" detached >>"$dir/parse.log" 2>&1 </dev/null) &
    echo $! >"$dir/parse.pid"
    local pid=$!
    for _ in $(seq 600); do
        if healthy "$parse_port"; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || { tail -n 20 "$dir/parse.log" >&2; stop_all; fail "Parse Server exited"; }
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
REDIS_PORT=$redis_port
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
    stop_all
    if $fresh; then
        # The ports stay: a fresh start forgets the data and the secrets only.
        rm -rf "$pg_home" "$dir/redis" "$dir/secrets.env" "$dir/backend.env" "$dir/parse.env" \
            "$dir/parse.log" "$dir/redis.log" "$dir"/instance-*.log
    fi
    if [ ! -f "$dir/secrets.env" ]; then
        [ ! -d "$pg_data" ] || fail "$pg_data has no secrets beside it; start with --fresh"
        make_secrets
    fi
    complete_secrets
    load_secrets
    [ -d "$pg_data" ] || init_cluster "$bin"
    start_cluster "$bin"
    ensure_database "$bin" || { stop_all; fail "could not prepare the database"; }
    start_redis
    write_instance_settings
    start_parse
    run_bootstrap
    write_settings
    if ! $quiet; then
        echo "Backend running (PostgreSQL on 127.0.0.1:$pg_port, Redis on 127.0.0.1:$redis_port," \
            "Parse Server on 127.0.0.1:$parse_port)."
        echo "To play online, set:"
        sed 's/^/  export /' "$dir/backend.env"
    fi
}

instance() {
    [[ "$instance_port" =~ ^[0-9]+$ ]] || usage
    [ -f "$dir/parse.env" ] || fail "no stack in $dir; run $0 start first"
    exec_parse "$instance_port" own-settings
}

stop_postgres() {
    cluster_running || fail "PostgreSQL is not running in $dir"
    stop_cluster
}

start_postgres() {
    local port
    port="$(earlier_port PG_PORT)"
    [ -n "$port" ] && [ -d "$pg_data" ] || fail "no stack in $dir; run $0 start first"
    cluster_running && return 0
    pg_start_on "$(postgres_bin)" "$port" || fail "PostgreSQL would not start on port $port, see $pg_home/postgres.log"
}

case "$command" in
    start) start ;;
    stop) stop_all; report_stopped ;;
    instance) instance ;;
    stop-postgres) stop_postgres ;;
    start-postgres) start_postgres ;;
    *) usage ;;
esac
