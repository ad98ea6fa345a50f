// The texts database "Ostrel-Def.MDB": the dictionary, match, prediction, varshphal and month
// texts of the report, with the statements the program runs on it. Its file schema is
// data/schema/texts.sql; the two must agree (Database checks it on open).
#pragma once

#include <vector>

#include "db/Schema.h"

namespace ostrel {

inline constexpr char kTextsDatabaseFile[] = "Ostrel-Def.MDB";

inline constexpr char kDictionaryTable[] = "Dictionary";
inline constexpr char kMatchTable[] = "Match";
inline constexpr char kPredictionsTable[] = "Predictions";
inline constexpr char kVarshphalTable[] = "Varshphal";
inline constexpr char kPhaladeshTable[] = "Phaladesh";
inline constexpr char kPlanetwiseTable[] = "Predictions-Planetwise";
inline constexpr char kRashiwiseTable[] = "Predictions-Rashiwise";
inline constexpr char kMonthsTable[] = "Months";
inline constexpr char kMonthStartsTable[] = "MonthsTable";

const DatabaseSchema& TextsSchema();

// How a table's key column is stored: upper case, padded with spaces to PadWidth when shorter
// (0: not padded), so that the lookups' key forms find the rows.
struct StoredKeyForm {
    QString Table;
    QString KeyColumn;
    int PadWidth = 0;
};
const std::vector<StoredKeyForm>& TextsKeyForms();

// The Hindi month of a date: the month whose start (MonthsTable.StartDate, "yyyy-MM-dd") is the
// latest not after :date ("yyyy-MM-dd"); no row for a date before the table's first start or
// after its last, the span the table covers.
inline constexpr char kHindiMonthSql[] =
    R"(SELECT "Months".* FROM "Months" INNER JOIN "MonthsTable")"
    R"( ON "Months"."HindiMonthID" = "MonthsTable"."HindiMonthID")"
    R"( WHERE "MonthsTable"."StartDate" <= :date)"
    R"( AND :date <= (SELECT MAX("StartDate") FROM "MonthsTable"))"
    R"( ORDER BY "MonthsTable"."StartDate" DESC LIMIT 1)";

// The planet-wise text of a point (:planet) in a house (:house).
inline constexpr char kPlanetwisePredictionSql[] =
    R"(SELECT * FROM "Predictions-Planetwise" WHERE "Planet" = :planet AND "Rashi" = :house)";

// The sign-wise text of a sign (:sign) in a house (:house).
inline constexpr char kRashiwisePredictionSql[] =
    R"(SELECT * FROM "Predictions-Rashiwise" WHERE "Rashi" = :sign AND "House" = :house)";

}  // namespace ostrel
