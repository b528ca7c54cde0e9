// Refuses, before Parse Server sees them, the requests that no client of the game sends and that
// Parse would answer with an internal error or a long stall: bodies over a few KB, queries over a
// few hundred bytes, JSON nested deeper than a few levels or with long arrays, and NUL characters
// (which PostgreSQL cannot store). The body is read and parsed here once; Parse's own parser then
// finds it done.
'use strict';

const express = require('express');

const LIMITS = {
  bodyBytes: 16 * 1024,
  queryBytes: 2048,
  depth: 8,
  arrayItems: 100,
  objectKeys: 64,
};

// Parse Server's own codes, so a client reads a refusal as it reads any other.
const INVALID_JSON = 107;
const OBJECT_TOO_LARGE = 116;

function refusal(status, code, error) {
  const failure = new Error(error);
  failure.refusal = { status, code, error };
  return failure;
}

// Walks the value without recursion, so that no nesting can exhaust the stack.
function checkShape(value) {
  const pending = [[value, 0]];
  while (pending.length > 0) {
    const [item, depth] = pending.pop();
    if (typeof item === 'string') {
      if (item.includes('\u0000')) {
        throw refusal(400, INVALID_JSON, 'NUL characters are not accepted');
      }
      continue;
    }
    if (item === null || typeof item !== 'object') {
      continue;
    }
    if (depth >= LIMITS.depth) {
      throw refusal(400, INVALID_JSON, `JSON nested deeper than ${LIMITS.depth} levels is not accepted`);
    }
    if (Array.isArray(item)) {
      if (item.length > LIMITS.arrayItems) {
        throw refusal(400, INVALID_JSON, `arrays of more than ${LIMITS.arrayItems} items are not accepted`);
      }
      item.forEach(element => pending.push([element, depth + 1]));
      continue;
    }
    const keys = Object.keys(item);
    if (keys.length > LIMITS.objectKeys) {
      throw refusal(400, INVALID_JSON, `objects of more than ${LIMITS.objectKeys} fields are not accepted`);
    }
    for (const key of keys) {
      pending.push([key, depth + 1], [item[key], depth + 1]);
    }
  }
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    throw refusal(400, INVALID_JSON, 'invalid JSON');
  }
}

// Query values are texts, and those that Parse reads as JSON (where, order's neighbours) are
// checked as a body is.
function checkQuery(originalUrl) {
  const mark = originalUrl.indexOf('?');
  if (mark < 0) {
    return;
  }
  const query = originalUrl.slice(mark + 1);
  if (query.length > LIMITS.queryBytes) {
    throw refusal(414, INVALID_JSON, `queries over ${LIMITS.queryBytes} bytes are not accepted`);
  }
  let parameters;
  try {
    parameters = new URLSearchParams(query);
  } catch {
    throw refusal(400, INVALID_JSON, 'invalid query');
  }
  for (const [name, value] of parameters) {
    checkShape(name);
    checkShape(value);
    if (value.startsWith('{') || value.startsWith('[')) {
      checkShape(parseJson(value));
    }
  }
}

function checkBody(req) {
  if (!Buffer.isBuffer(req.body) || req.body.length === 0) {
    req.body = {};
    return;
  }
  const body = parseJson(req.body.toString('utf8'));
  checkShape(body);
  req.body = body;
}

function answer(res, { status, code, error }) {
  res.status(status).json({ code, error });
}

function requestGuard() {
  const router = express.Router();
  router.use(express.raw({ type: () => true, limit: LIMITS.bodyBytes }));
  router.use((req, res, next) => {
    try {
      checkQuery(req.originalUrl);
      checkBody(req);
    } catch (error) {
      if (error.refusal) {
        answer(res, error.refusal);
        return;
      }
      next(error);
      return;
    }
    next();
  });
  // The body reader's own refusals (too large, unreadable) in the same form.
  router.use((error, req, res, next) => {
    if (error && error.type === 'entity.too.large') {
      const message = `bodies over ${LIMITS.bodyBytes} bytes are not accepted`;
      answer(res, { status: 413, code: OBJECT_TOO_LARGE, error: message });
    } else if (error && error.status >= 400 && error.status < 500) {
      answer(res, { status: error.status, code: INVALID_JSON, error: 'unreadable body' });
    } else {
      next(error);
    }
  });
  return router;
}

module.exports = { requestGuard, LIMITS };
