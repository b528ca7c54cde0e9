// The settings of one Parse Server instance of the game, read from the environment. Secrets are
// only ever read here: nothing prints them.
'use strict';

function required(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set`);
  }
  return value;
}

function positiveInteger(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === '') {
    return fallback;
  }
  const value = Number(text);
  if (!Number.isInteger(value) || value <= 0) {
    throw new Error(`${name} must be a positive whole number`);
  }
  return value;
}

function readSettings() {
  const host = process.env.PARSE_HOST || '127.0.0.1';
  const port = positiveInteger('PARSE_PORT', 1337);
  const mountPath = process.env.PARSE_MOUNT || '/parse';
  return {
    appId: process.env.PARSE_APP_ID || 'com_norvendi_ralvoria',
    databaseURI: required('PARSE_DATABASE_URI'),
    masterKey: required('PARSE_MASTER_KEY'),
    maintenanceKey: required('PARSE_MAINTENANCE_KEY'),
    restAPIKey: required('PARSE_REST_API_KEY'),
    host,
    port,
    mountPath,
    // The address this instance reaches itself on; a load balancer's address goes in PARSE_PUBLIC_URL.
    serverURL: `http://${host.includes(':') ? `[${host}]` : host}:${port}${mountPath}`,
    publicServerURL: process.env.PARSE_PUBLIC_URL || undefined,
    // Behind a load balancer: the proxies whose X-Forwarded-For is believed, in express's notation.
    trustProxy: process.env.PARSE_TRUST_PROXY || undefined,
    // Per client and minute: score posts, score reads, and each other write route (log lines,
    // events, the player's record) on its own.
    scorePostsPerMinute: positiveInteger('PARSE_SCORE_POSTS_PER_MINUTE', 30),
    readsPerMinute: positiveInteger('PARSE_READS_PER_MINUTE', 60),
    writesPerMinute: positiveInteger('PARSE_WRITES_PER_MINUTE', 60),
    // Where the rate limits are counted, shared by every instance: redis://[:password@]host:port[/db].
    // Without it each instance counts in its own memory.
    redisUrl: process.env.PARSE_REDIS_URL || undefined,
  };
}

module.exports = { readSettings };
