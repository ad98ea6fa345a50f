#include "TextsDatabase.h"

#include "TextKeys.h"

namespace ostrel {

namespace {

// A table of one text key and its Hindi and English texts.
TableDef KeyedTextTable(const QString& name, const QString& key, const QString& index,
                        const QString& hindi, const QString& english) {
    return {name,
            QString(),
            {{key, ColumnType::Text}, {hindi, ColumnType::Text}, {english, ColumnType::Text}},
            {{index, {key}}}};
}

// A table of texts found by two numbers.
TableDef NumberedTextTable(const QString& name, const QString& first, const QString& second) {
    return {name,
            QString(),
            {{first, ColumnType::Integer},
             {second, ColumnType::Integer},
             {"HINDI", ColumnType::Text},
             {"ENGLISH", ColumnType::Text}},
            {{"PrimaryKey", {first, second}}}};
}

}  // namespace

const DatabaseSchema& TextsSchema() {
    static const DatabaseSchema schema = [] {
        DatabaseSchema s;
        s.Tables = {
            KeyedTextTable(kDictionaryTable, "ID", "ID", "HIN", "ENG"),
            KeyedTextTable(kMatchTable, "ID", "ID", "HIN", "ENG"),
            KeyedTextTable(kPredictionsTable, "CODE", "CODE", "Hindi", "English"),
            KeyedTextTable(kVarshphalTable, "PrimaryKey", "PrimaryKey", "Hindi", "English"),
            KeyedTextTable(kPhaladeshTable, "ID", "ID", "HIN", "ENG"),
            NumberedTextTable(kPlanetwiseTable, "Planet", "Rashi"),
            NumberedTextTable(kRashiwiseTable, "Rashi", "House"),
            {kMonthsTable,
             "HindiMonthID",
             {{"HindiMonthID", ColumnType::Integer},
              {"Hindi", ColumnType::Text},
              {"English", ColumnType::Text}},
             {{"PrimaryKey", {"HindiMonthID"}}}},
            {kMonthStartsTable,
             QString(),
             {{"HindiMonthID", ColumnType::Integer}, {"StartDate", ColumnType::Text}},
             {{"StartDate", {"StartDate"}}}},
        };
        ValidateSchema(s);
        return s;
    }();
    return schema;
}

const std::vector<StoredKeyForm>& TextsKeyForms() {
    static const std::vector<StoredKeyForm> forms = {
        {kDictionaryTable, "ID", kDictionaryKeyWidth},
        {kMatchTable, "ID", kDictionaryKeyWidth},
        {kPredictionsTable, "CODE", kPredictionCodeWidth},
        {kVarshphalTable, "PrimaryKey", kPredictionCodeWidth},
        {kPhaladeshTable, "ID", 0},
    };
    return forms;
}

}  // namespace ostrel
