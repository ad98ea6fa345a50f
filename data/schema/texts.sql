-- Texts database "Ostrel-Def.MDB": the report's words and paragraphs in Hindi and English.
-- The program's own description of these tables is db/TextsDatabase.cpp; keep the two
-- in step (the program checks every table, column and index it names when it opens the file).
--
-- Hindi texts are Unicode Devanagari, English texts plain text; paragraphs inside a text are
-- separated by CR LF. Keys are stored in the form the lookups seek: upper case, and for
-- "Dictionary" and "Match" padded with spaces to 25 characters, for "Predictions" and
-- "Varshphal" to 10 (longer keys whole). Keys compare without regard to case.

CREATE TABLE "Dictionary" (
    "ID" TEXT NOT NULL COLLATE NOCASE,
    "HIN" TEXT NOT NULL DEFAULT '',
    "ENG" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Dictionary_ID" ON "Dictionary" ("ID");

CREATE TABLE "Match" (
    "ID" TEXT NOT NULL COLLATE NOCASE,
    "HIN" TEXT NOT NULL DEFAULT '',
    "ENG" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Match_ID" ON "Match" ("ID");

CREATE TABLE "Predictions" (
    "CODE" TEXT NOT NULL COLLATE NOCASE,
    "Hindi" TEXT NOT NULL DEFAULT '',
    "English" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Predictions_CODE" ON "Predictions" ("CODE");

-- Keys "XBBA:" .. "XJMA:": the mudda lord's slot letter and the house letter.
CREATE TABLE "Varshphal" (
    "PrimaryKey" TEXT NOT NULL COLLATE NOCASE,
    "Hindi" TEXT NOT NULL DEFAULT '',
    "English" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Varshphal_PrimaryKey" ON "Varshphal" ("PrimaryKey");

-- Keys "P" point "D" chart "R" house, unpadded (P2D1R5).
CREATE TABLE "Phaladesh" (
    "ID" TEXT NOT NULL COLLATE NOCASE,
    "HIN" TEXT NOT NULL DEFAULT '',
    "ENG" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Phaladesh_ID" ON "Phaladesh" ("ID");

-- A planet (1..12, the engine's body numbers) in a house (1..12).
CREATE TABLE "Predictions-Planetwise" (
    "Planet" INTEGER NOT NULL,
    "Rashi" INTEGER NOT NULL,
    "HINDI" TEXT NOT NULL DEFAULT '',
    "ENGLISH" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Planetwise_Key" ON "Predictions-Planetwise" ("Planet", "Rashi");

-- A sign (1..12) in a house (1..12).
CREATE TABLE "Predictions-Rashiwise" (
    "Rashi" INTEGER NOT NULL,
    "House" INTEGER NOT NULL,
    "HINDI" TEXT NOT NULL DEFAULT '',
    "ENGLISH" TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX "Rashiwise_Key" ON "Predictions-Rashiwise" ("Rashi", "House");

-- The Hindi months and the first day of each ("yyyy-MM-dd", so that text order is date order).
CREATE TABLE "Months" (
    "HindiMonthID" INTEGER PRIMARY KEY,
    "Hindi" TEXT NOT NULL DEFAULT '',
    "English" TEXT NOT NULL DEFAULT ''
);

CREATE TABLE "MonthsTable" (
    "HindiMonthID" INTEGER NOT NULL,
    "StartDate" TEXT NOT NULL
);
CREATE INDEX "MonthsTable_StartDate" ON "MonthsTable" ("StartDate");
