// Keeps every analytics event as an Event row (name and dimensions): Parse Server's own adapter
// drops them. Rows are written through the server's database controller with master rights, so the
// Event class stays closed to clients.
'use strict';

const crypto = require('crypto');

const OBJECT_ID_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
const MAX_NAME_LENGTH = 64;
const MAX_DIMENSIONS = 16;
const MAX_DIMENSION_LENGTH = 256;

function newObjectId() {
  const bytes = crypto.randomBytes(10);
  return Array.from(bytes, byte => OBJECT_ID_LETTERS[byte % OBJECT_ID_LETTERS.length]).join('');
}

function isShortText(value, limit) {
  return typeof value === 'string' && value.length > 0 && value.length <= limit;
}

// Parse's dimensions are a flat object of short texts.
function validDimensions(dimensions) {
  if (dimensions === undefined) {
    return {};
  }
  if (dimensions === null || typeof dimensions !== 'object' || Array.isArray(dimensions)) {
    return null;
  }
  const entries = Object.entries(dimensions);
  if (entries.length > MAX_DIMENSIONS) {
    return null;
  }
  for (const [key, value] of entries) {
    if (!isShortText(key, MAX_NAME_LENGTH) || typeof value !== 'string' || value.length > MAX_DIMENSION_LENGTH) {
      return null;
    }
  }
  return Object.fromEntries(entries);
}

class EventAnalyticsAdapter {
  constructor(logger = console) {
    this.logger = logger;
  }

  appOpened() {
    return Promise.resolve({});
  }

  async trackEvent(eventName, parameters, req) {
    const dimensions = validDimensions(parameters && parameters.dimensions);
    if (!isShortText(eventName, MAX_NAME_LENGTH) || dimensions === null) {
      this.logger.warn('analytics: an event with a bad name or bad dimensions was not kept');
      return {};
    }
    const now = new Date().toISOString();
    try {
      await req.config.database.create('Event', {
        objectId: newObjectId(),
        name: eventName,
        dimensions,
        createdAt: now,
        updatedAt: now,
      });
    } catch (error) {
      this.logger.error(`analytics: event "${eventName}" was not kept: ${error.message}`);
      throw error;
    }
    return {};
  }
}

module.exports = { EventAnalyticsAdapter };
