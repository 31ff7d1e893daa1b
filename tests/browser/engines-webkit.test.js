// The engine journeys (engines/journeys.js) on WebKitGTK.
"use strict";
require("./engines/journeys").journeys("webkit");
