// One Parse Server instance of the game, mounted in an express app of its own that checks every
// request's size and shape first and answers /health from the database's state. Instances keep no
// state of their own: several of them can serve behind a load balancer over one PostgreSQL
// database, their rate limits counted in one Redis. Settings: settings.js.
'use strict';

const path = require('path');

// Logs go to the standard streams only (Parse Server would also write files under ./logs).
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';

const express = require('express');
const pgp = require('pg-promise')();
const redis = require('redis');
const { ParseServer } = require('parse-server');
const { EventAnalyticsAdapter, KeptEventsController } = require('./EventAnalyticsAdapter');
const { requestGuard, LIMITS } = require('./requestGuard');
const { readSettings } = require('./settings');

const MINUTE = 60 * 1000;
// The game reads ten rows; nobody gets more than this many in one answer.
const MAX_ROWS = 100;
const HEALTH_TIMEOUT_MS = 2000;

// Parse Server's rate limiter keys every rule's count by the client alone, so rules sharing one
// Redis database would add up each other's requests: each rule counts in a database of its own,
// the first one that of the address, the next ones after it.
function redisUrlForRule(redisUrl, index) {
  if (!redisUrl) {
    return undefined;
  }
  const url = new URL(redisUrl);
  const first = url.pathname.length > 1 ? Number(url.pathname.slice(1)) : 0;
  url.pathname = `/${first + index}`;
  return url.toString();
}

// Parse Server's rate limiter makes its own Redis clients, which by default hold every command
// while Redis is unreachable, and so every limited request, for as long as it stays so. Here a
// client that loses Redis closes instead; each later count tries to connect again, and while that
// fails at once the count fails and Parse lets the request through, logging the failure. Set
// before Parse Server builds its limiters.
function failFastRedisClients() {
  const createClient = redis.createClient;
  redis.createClient = options =>
    createClient({ ...options, socket: { connectTimeout: 2000, reconnectStrategy: false, ...options?.socket } });
}

// The limiters load their script when they are built, so Redis must answer at the start.
async function checkRedis(redisUrl) {
  if (!redisUrl) {
    return;
  }
  const client = redis.createClient({ url: redisUrl });
  client.on('error', () => {});
  try {
    await client.connect();
    await client.ping();
  } catch (error) {
    throw new Error(`Redis (PARSE_REDIS_URL) does not answer: ${error.code || error.name}`);
  } finally {
    client.destroy();
  }
}

function rateLimits(settings) {
  const rules = [
    { requestPath: '/classes/Score{/*rest}', requestMethods: ['POST'], requestCount: settings.scorePostsPerMinute,
      errorResponseMessage: 'Too many score posts, try again later.' },
    { requestPath: '/classes/Score{/*rest}', requestMethods: ['GET'], requestCount: settings.readsPerMinute,
      errorResponseMessage: 'Too many score reads, try again later.' },
    { requestPath: '/classes/LogLine{/*rest}', requestCount: settings.writesPerMinute,
      errorResponseMessage: 'Too many log lines, try again later.' },
    { requestPath: '/events/*name', requestCount: settings.writesPerMinute,
      errorResponseMessage: 'Too many events, try again later.' },
    { requestPath: '/installations{/*rest}', requestCount: settings.writesPerMinute,
      errorResponseMessage: 'Too many player saves, try again later.' },
  ];
  return rules.map((rule, index) => ({
    ...rule,
    requestTimeWindow: MINUTE,
    // Requests from this machine count too, so a TLS terminator on the same host lifts no limit.
    includeInternalRequests: true,
    redisUrl: redisUrlForRule(settings.redisUrl, index),
  }));
}

function parseOptions(settings) {
  return {
    appId: settings.appId,
    databaseURI: settings.databaseURI,
    masterKey: settings.masterKey,
    maintenanceKey: settings.maintenanceKey,
    restAPIKey: settings.restAPIKey,
    serverURL: settings.serverURL,
    publicServerURL: settings.publicServerURL,
    mountPath: settings.mountPath,
    trustProxy: settings.trustProxy,
    cloud: path.join(__dirname, 'cloud', 'main.js'),
    analyticsAdapter: new EventAnalyticsAdapter(),
    logLevel: 'warn',
    maxLimit: MAX_ROWS,
    maxUploadSize: `${LIMITS.bodyBytes}b`,
    // Clients reach only what the game uses; the master key (from this machine only) reaches all.
    allowClientClassCreation: false,
    enableAnonymousUsers: false,
    routeAllowList: ['health', 'classes/Score', 'classes/LogLine', 'events/[A-Za-z0-9_]+', 'installations'],
    fileUpload: {
      enableForPublic: false,
      enableForAnonymousUser: false,
      enableForAuthenticatedUser: false,
      allowedFileUrlDomains: [],
    },
    // The stricter settings that later Parse Server versions make the default.
    readOnlyMasterKeyIps: ['127.0.0.1', '::1'],
    allowAggregationForReadOnlyMasterKey: false,
    pages: { encodePageParamHeaders: true },
    requestComplexity: {
      includeDepth: 10,
      includeCount: 100,
      subqueryDepth: 10,
      queryDepth: 10,
      graphQLDepth: 20,
      graphQLFields: 200,
      batchRequestLimit: 100,
    },
    protectedFieldsOwnerExempt: false,
    protectedFieldsTriggerExempt: true,
    protectedFieldsSaveResponseExempt: false,
    installation: { duplicateDeviceTokenActionEnforceAuth: true },
    enableLiveQueryClassLevelPermissionRoles: true,
    // No request-id layer: a score carries its own post id under a unique index (cloud/main.js),
    // which holds also when a first try failed half-way.
    rateLimit: rateLimits(settings),
  };
}

// 200 while the database answers, 503 when it does not; checks running at once share one query.
function healthCheck(databaseURI) {
  const db = pgp({
    connectionString: databaseURI,
    max: 1,
    connectionTimeoutMillis: HEALTH_TIMEOUT_MS,
    query_timeout: HEALTH_TIMEOUT_MS,
  });
  let running = null;
  const databaseAnswers = () => {
    running = running || db.one('SELECT 1 AS up').then(() => true, () => false).finally(() => { running = null; });
    return running;
  };
  const handler = async (req, res) => {
    const up = await databaseAnswers();
    res.status(up ? 200 : 503).json({ status: up ? 'ok' : 'database unreachable' });
  };
  return { handler, close: () => db.$pool.end() };
}

function listen(app, settings) {
  return new Promise((resolve, reject) => {
    const server = app.listen(settings.port, settings.host, error => (error ? reject(error) : resolve(server)));
    server.once('error', reject);
  });
}

async function main() {
  const settings = readSettings();
  failFastRedisClients();
  await checkRedis(settings.redisUrl);
  const parse = new ParseServer(parseOptions(settings));
  await parse.start();
  KeptEventsController.install(parse.config);
  const health = healthCheck(settings.databaseURI);

  const app = express();
  app.disable('x-powered-by');
  if (settings.trustProxy) {
    app.set('trust proxy', settings.trustProxy);
  }
  app.get(`${settings.mountPath}/health`, health.handler);
  app.use(settings.mountPath, requestGuard(), parse.app);
  const server = await listen(app, settings);

  const leave = () => {
    server.close();
    Promise.allSettled([parse.handleShutdown(), health.close()]).then(() => process.exit(0));
    setTimeout(() => process.exit(0), 3000).unref();
  };
  process.once('SIGTERM', leave);
  process.once('SIGINT', leave);
  console.log(`parse server listening on ${settings.serverURL}`);
}

main().catch(error => {
  console.error(`parse server could not start: ${error.message}`);
  process.exit(1);
});
