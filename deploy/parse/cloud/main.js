// Checks every row a client writes before it is stored: only the fields the game sends, each of
// the kind and length the game gives it. Nothing else, not even an ACL, gets in.
//   Score         board (one of the game's two), player (a device identifier), value (a signed
//                 32-bit whole number), postId (the id the client made for this post, a UUID)
//   LogLine       text (one short printable line), device (a device identifier, or empty), version
//   _Installation installationId, deviceType, appIdentifier, appVersion
'use strict';

const BOARDS = new Set(['clasificacion', 'tesoros']);
const MIN_VALUE = -2147483648;
const MAX_VALUE = 2147483647;
// A device identifier is a hardware address ("a4:5e:60:c2:1f:09") or a name of the same letters.
const IDENTIFIER = /^[A-Za-z0-9:._-]{1,64}$/;
const POST_ID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
const MAX_LOG_LINE_LENGTH = 200;
// Printable characters only: no control characters, line breaks, bidirectional marks, zero-width
// or other invisible characters.
const PRINTABLE_LINE = /^[^\p{Cc}\p{Cf}\p{Zl}\p{Zp}]+$/u;

function refuse(message) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, message);
}

// The fields this save sets, ACL included, must all be among `allowed`.
function onlyFields(object, allowed) {
  const extra = object.dirtyKeys().filter(key => !allowed.has(key));
  if (object.getACL() && !allowed.has('ACL')) {
    extra.push('ACL');
  }
  if (extra.length > 0) {
    refuse(`not accepted: ${[...new Set(extra)].join(', ')}`);
  }
}

function isIdentifier(value) {
  return typeof value === 'string' && IDENTIFIER.test(value);
}

const SCORE_FIELDS = new Set(['board', 'player', 'value', 'postId']);

Parse.Cloud.beforeSave('Score', request => {
  const score = request.object;
  if (!score.isNew() && !request.master) {
    refuse('a score cannot be changed');
  }
  onlyFields(score, SCORE_FIELDS);
  const board = score.get('board');
  if (typeof board !== 'string' || !BOARDS.has(board)) {
    refuse('unknown board');
  }
  const value = score.get('value');
  if (!Number.isInteger(value) || value < MIN_VALUE || value > MAX_VALUE) {
    refuse('the value must be a whole number in the signed 32-bit range');
  }
  if (!isIdentifier(score.get('player'))) {
    refuse('the player name must be 1 to 64 letters, digits or : . _ -');
  }
  const postId = score.get('postId');
  if (typeof postId !== 'string' || !POST_ID.test(postId)) {
    refuse('a score carries its post id, a UUID in lower case');
  }
});

const LOG_LINE_FIELDS = new Set(['text', 'device', 'version']);

Parse.Cloud.beforeSave('LogLine', request => {
  const line = request.object;
  onlyFields(line, LOG_LINE_FIELDS);
  const text = line.get('text');
  if (typeof text !== 'string' || Array.from(text).length > MAX_LOG_LINE_LENGTH || !PRINTABLE_LINE.test(text)) {
    refuse(`a log line is one printable line of 1 to ${MAX_LOG_LINE_LENGTH} characters`);
  }
  const device = line.get('device');
  if (device !== undefined && device !== '' && !isIdentifier(device)) {
    refuse('the device must be a device identifier');
  }
  if (!isIdentifier(line.get('version'))) {
    refuse('the version must be 1 to 64 letters, digits or : . _ -');
  }
});

const INSTALLATION_FIELDS = new Set(['installationId', 'deviceType', 'appIdentifier', 'appVersion']);

Parse.Cloud.beforeSave('_Installation', request => {
  const installation = request.object;
  if (request.master) {
    return;
  }
  onlyFields(installation, INSTALLATION_FIELDS);
  for (const field of installation.dirtyKeys()) {
    if (!isIdentifier(installation.get(field))) {
      refuse(`${field} must be 1 to 64 letters, digits or : . _ -`);
    }
  }
});
