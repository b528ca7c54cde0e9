// One Parse Server instance of the game. Instances keep no state of their own: several of them can
// serve behind a load balancer over one PostgreSQL database. Settings: settings.js.
'use strict';

const path = require('path');

// Logs go to the standard streams only (Parse Server would also write files under ./logs).
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';

const pgp = require('pg-promise')();
const { ParseServer } = require('parse-server');
const { EventAnalyticsAdapter } = require('./EventAnalyticsAdapter');
const { readSettings } = require('./settings');

// A retried score post carries the same request id for this long; a retry of it is then answered
// "Duplicate request" and stored once.
const IDEMPOTENCY_SECONDS = 300;

function parseOptions(settings) {
  return {
    appId: settings.appId,
    databaseURI: settings.databaseURI,
    masterKey: settings.masterKey,
    maintenanceKey: settings.maintenanceKey,
    restAPIKey: settings.restAPIKey,
    serverURL: settings.serverURL,
    publicServerURL: settings.publicServerURL,
    host: settings.host,
    port: settings.port,
    mountPath: settings.mountPath,
    trustProxy: settings.trustProxy,
    cloud: path.join(__dirname, 'cloud', 'main.js'),
    analyticsAdapter: new EventAnalyticsAdapter(),
    logLevel: 'warn',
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
    idempotencyOptions: { paths: ['classes/Score$'], ttl: IDEMPOTENCY_SECONDS },
    rateLimit: [
      {
        requestPath: '/classes/Score',
        requestMethods: ['POST'],
        requestTimeWindow: 60 * 1000,
        requestCount: settings.scorePostsPerMinute,
        errorResponseMessage: 'Too many score posts, try again later.',
      },
    ],
  };
}

// PostgreSQL has no expiry of its own for the stored request ids: sweep them now and then.
function sweepRequestIdsPeriodically(databaseURI) {
  const db = pgp({ connectionString: databaseURI, max: 1 });
  const sweep = () =>
    db.none('DELETE FROM "_Idempotency" WHERE expire < NOW()').catch(error => {
      if (error.code !== '42P01') {
        console.error(`idempotency sweep failed: ${error.message}`);
      }
    });
  const timer = setInterval(sweep, IDEMPOTENCY_SECONDS * 1000);
  timer.unref();
  return () => {
    clearInterval(timer);
    return db.$pool.end();
  };
}

async function main() {
  const settings = readSettings();
  const stopSweeping = sweepRequestIdsPeriodically(settings.databaseURI);
  await ParseServer.startApp(parseOptions(settings));
  // Parse Server closes its own listener and database connections on these signals.
  const leave = () => {
    stopSweeping();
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
