// Creates the game's classes, their class-level permissions and the Score indexes, with the master
// key (Parse Server refuses to create classes for clients). Safe to run again on a running server:
// it adds what is missing and sets the permissions anew.
//   PARSE_URL (the mount, e.g. http://127.0.0.1:1337/parse), PARSE_APP_ID, PARSE_MASTER_KEY,
//   PARSE_DATABASE_URI
'use strict';

const pgp = require('pg-promise')();

const NOBODY = {};
const EVERYONE = { '*': true };

const CLASSES = [
  {
    // The ranking's rows: readable and creatable by every client, never changed afterwards. No one
    // may add a field, so a post with an unknown field is refused. postId is the id the client made
    // for the post, the same for each of its tries.
    className: 'Score',
    fields: {
      board: { type: 'String', required: true },
      player: { type: 'String', required: true },
      value: { type: 'Number', required: true },
      postId: { type: 'String' },
    },
    // The post ids are nobody's business but the server's.
    classLevelPermissions: permissions({
      find: EVERYONE,
      get: EVERYONE,
      create: EVERYONE,
      protectedFields: { '*': ['postId'] },
    }),
  },
  {
    className: 'LogLine',
    fields: { text: { type: 'String' }, device: { type: 'String' }, version: { type: 'String' } },
    classLevelPermissions: permissions({ create: EVERYONE }),
  },
  {
    // Written by the analytics adapter only.
    className: 'Event',
    fields: { name: { type: 'String' }, dimensions: { type: 'Object' } },
    classLevelPermissions: permissions({}),
  },
  {
    // The players' records: a client creates its own and saves it again (by its installationId); it
    // can neither read others' nor add fields.
    className: '_Installation',
    fields: {},
    classLevelPermissions: permissions({ create: EVERYONE, update: EVERYONE }),
  },
];

// The top-ten read: one board, best value first, earlier posts first among equals. Parse Server's
// own index definitions lose the direction on PostgreSQL, so this one is made in SQL. A post id is
// stored once: a retry of a post that was stored meets it and is answered 137 (duplicate value),
// while a try that failed left nothing behind.
const INDEXES = [
  'CREATE INDEX IF NOT EXISTS "Score_board_value_desc" ON "Score" ("board", "value" DESC, "createdAt")',
  'CREATE UNIQUE INDEX IF NOT EXISTS "Score_postId_unique" ON "Score" ("postId")',
];

function permissions(granted) {
  return {
    find: NOBODY,
    count: NOBODY,
    get: NOBODY,
    create: NOBODY,
    update: NOBODY,
    delete: NOBODY,
    addField: NOBODY,
    protectedFields: {},
    ...granted,
  };
}

function setting(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set`);
  }
  return value;
}

async function schemaRequest(method, className, body) {
  const response = await fetch(`${setting('PARSE_URL')}/schemas${className ? `/${className}` : ''}`, {
    method,
    headers: {
      'X-Parse-Application-Id': setting('PARSE_APP_ID'),
      'X-Parse-Master-Key': setting('PARSE_MASTER_KEY'),
      'Content-Type': 'application/json',
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json().catch(() => ({}));
  return { status: response.status, answer };
}

async function ensureClass({ className, fields, classLevelPermissions }, existingSchemas) {
  const existing = existingSchemas.find(schema => schema.className === className);
  if (existing) {
    const missing = Object.fromEntries(Object.entries(fields).filter(([name]) => !(name in existing.fields)));
    check(await schemaRequest('PUT', className, { className, fields: missing, classLevelPermissions }), `update ${className}`);
  } else {
    check(await schemaRequest('POST', className, { className, fields, classLevelPermissions }), `create ${className}`);
  }
}

function check({ status, answer }, what) {
  if (status !== 200 && status !== 201) {
    throw new Error(`${what}: HTTP ${status} ${answer.error || ''}`.trim());
  }
}

async function main() {
  const schemas = await schemaRequest('GET');
  check(schemas, 'read the schemas');
  for (const definition of CLASSES) {
    await ensureClass(definition, schemas.answer.results);
  }
  const db = pgp({ connectionString: setting('PARSE_DATABASE_URI'), max: 1 });
  try {
    for (const index of INDEXES) {
      await db.none(index);
    }
  } finally {
    await db.$pool.end();
  }
  console.log(`bootstrap: ${CLASSES.map(c => c.className).join(', ')} and their indexes are ready`);
}

main().catch(error => {
  console.error(`bootstrap failed: ${error.message}`);
  process.exit(1);
});
