// The engine journeys (engines/journeys.js) on Firefox ESR.
"use strict";
require("./engines/journeys").journeys("firefox");
