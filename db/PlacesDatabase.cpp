/*
 * Describes the tables, columns and indexes of the places database in code and hands out that one
 * checked description on each call.
 */
#include "PlacesDatabase.h"

namespace ostrel {

const DatabaseSchema& PlacesSchema() {
    // Built on the first call and kept until the program ends, because a Database holds its schema
    // by pointer. If ValidateSchema throws, nothing is kept and the next call builds it again.
    static const DatabaseSchema schema = [] {
        DatabaseSchema s;
        s.Tables = {
            {kCountriesTable,
             "Country ID",
             {{"Country ID", ColumnType::Integer},
              {"Country", ColumnType::Text},
              {"Zone", ColumnType::Text}},
             {{"PrimaryKey", {"Country ID"}}, {"Country", {"Country"}}}},
            {kPlacesTable,
             "Place ID",
             {{"Place ID", ColumnType::Integer},
              {"Country ID", ColumnType::Integer},
              {"PlaceName", ColumnType::Text},
              {"Latitude", ColumnType::Text},
              {"Longitude", ColumnType::Text}},
             {{"PrimaryKey", {"Place ID"}}, {"Place", {"Country ID", "PlaceName"}}}},
        };
        ValidateSchema(s);
        return s;
    }();
    return schema;
}

}  // namespace ostrel
