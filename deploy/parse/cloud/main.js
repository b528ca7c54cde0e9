// Checks every score before it is stored: only the game's two boards, a whole value in the signed
// 32-bit range and a player name of 1 to 64 characters.
'use strict';

const BOARDS = new Set(['clasificacion', 'tesoros']);
const MIN_VALUE = -2147483648;
const MAX_VALUE = 2147483647;
const MAX_PLAYER_LENGTH = 64;

function refuse(message) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, message);
}

Parse.Cloud.beforeSave('Score', request => {
  const score = request.object;
  if (!score.isNew() && !request.master) {
    refuse('a score cannot be changed');
  }
  const board = score.get('board');
  if (typeof board !== 'string' || !BOARDS.has(board)) {
    refuse('unknown board');
  }
  const value = score.get('value');
  if (!Number.isInteger(value) || value < MIN_VALUE || value > MAX_VALUE) {
    refuse('the value must be a whole number in the signed 32-bit range');
  }
  const player = score.get('player');
  // Counted in characters, not UTF-16 units.
  const playerLength = typeof player === 'string' ? Array.from(player).length : 0;
  if (playerLength === 0 || playerLength > MAX_PLAYER_LENGTH) {
    refuse(`the player name must have 1 to ${MAX_PLAYER_LENGTH} characters`);
  }
});
