// The engine journeys (engines/journeys.js) on Chromium.
"use strict";
require("./engines/journeys").journeys("chromium");
