// Keeps every analytics event as an Event row (name and dimensions): Parse Server's own adapter
// drops them. Rows are written through the server's database controller with master rights, so the
// Event class stays closed to clients. An event that is refused or not kept is answered as a
// failure (Parse's own controller would answer 200 whatever happened).
'use strict';

const crypto = require('crypto');
const Parse = require('parse/node');
const { AnalyticsController } = require('parse-server/lib/Controllers/AnalyticsController');

const OBJECT_ID_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
// The game's events are one word with two short properties.
const EVENT_NAME = /^[A-Za-z0-9_]{1,32}$/;
const MAX_KEY_LENGTH = 32;
const MAX_DIMENSIONS = 4;
const MAX_DIMENSION_LENGTH = 64;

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
    if (!isShortText(key, MAX_KEY_LENGTH) || typeof value !== 'string' || value.length > MAX_DIMENSION_LENGTH) {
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
    if (typeof eventName !== 'string' || !EVENT_NAME.test(eventName)) {
      throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'an event name is a word of 1 to 32 letters, digits or _');
    }
    if (dimensions === null) {
      throw new Parse.Error(
        Parse.Error.VALIDATION_ERROR,
        `an event has at most ${MAX_DIMENSIONS} dimensions, each a text of at most ${MAX_DIMENSION_LENGTH} characters`
      );
    }
    const unknown = Object.keys(parameters || {}).filter(key => key !== 'dimensions');
    if (unknown.length > 0) {
      throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'an event carries its dimensions only');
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
      throw new Parse.Error(Parse.Error.INTERNAL_SERVER_ERROR, 'the event could not be kept');
    }
    return {};
  }
}

// Parse's controller, without the catch that turns every failure of the adapter into a success.
class KeptEventsController extends AnalyticsController {
  trackEvent(req) {
    return Promise.resolve()
      .then(() => this.adapter.trackEvent(req.params.eventName, req.body || {}, req))
      .then(response => ({ response: response || {} }));
  }

  // Takes the place of the controller that Parse Server built for this configuration.
  static install(config) {
    const built = config.analyticsController;
    config.analyticsController = new KeptEventsController(built.adapter, built.appId, built.options);
  }
}

module.exports = { EventAnalyticsAdapter, KeptEventsController };
