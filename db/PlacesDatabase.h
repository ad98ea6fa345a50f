// The places database "Ostrel-Dat.MDB": time zones ("Countries") and the birth places of each
// zone ("Places"), with the statements the program runs on it. Its file schema is
// data/schema/places.sql; the two must agree (Database checks it on open).
#pragma once

#include "db/Schema.h"

namespace ostrel {

inline constexpr char kPlacesDatabaseFile[] = "Ostrel-Dat.MDB";

inline constexpr char kPlacesTable[] = "Places";
inline constexpr char kCountriesTable[] = "Countries";

const DatabaseSchema& PlacesSchema();

// Every zone as "Country ID" and CountryDesc = Country & " [" & Zone & "]", for the zone lists.
inline constexpr char kZoneListSql[] =
    R"(SELECT "Country ID", "Country" || ' [' || "Zone" || ']' AS CountryDesc FROM "Countries")";

// The places of one zone (:zone, a whole number), in table order: the shipped places of a zone
// stand largest first, and a place added later comes last.
inline constexpr char kPlacesOfZoneSql[] =
    R"(SELECT * FROM "Places" WHERE "Country ID" = :zone ORDER BY "Place ID")";

}  // namespace ostrel
