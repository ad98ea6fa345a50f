-- Places database "Ostrel-Dat.MDB": the time zones and the birth places of each zone.
-- The program's own description of these tables is db/PlacesDatabase.cpp; keep the two
-- in step (the program checks every table, column and index it names when it opens the file).
--
-- Angles are AngleText: degree digits, one direction letter, minute digits, nothing between
-- (28N39, 77E13; a zone meridian 82E30). Ids are never reused after a delete.
-- Names compare without regard to (ASCII) case, so that the editors' ">=" seeks find "Delhi"
-- from "del"; the index columns are never NULL, so that every row has its place in the order.

CREATE TABLE "Countries" (
    "Country ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Country" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "Zone" TEXT NOT NULL DEFAULT ''
);
-- Index "Country".
CREATE INDEX "Countries_Country" ON "Countries" ("Country");

CREATE TABLE "Places" (
    "Place ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Country ID" INTEGER NOT NULL DEFAULT 0,
    "PlaceName" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "Latitude" TEXT NOT NULL DEFAULT '',
    "Longitude" TEXT NOT NULL DEFAULT ''
);
-- Index "Place": the places of a zone by name.
CREATE INDEX "Places_Place" ON "Places" ("Country ID", "PlaceName");
