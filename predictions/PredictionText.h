// The interpretation texts of the texts database in the language of the report: codes of the
// "Predictions" table, keys of "Phaladesh", rows of "Predictions-Planetwise" and
// "Predictions-Rashiwise"; and the block that prints a heading and the paragraphs of one text.
// Nothing is cached: every lookup reads the database again. The block itself is
// report/PredictionBlock.h.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "report/DrawingSurface.h"
#include "report/PredictionBlock.h"
#include "report/ReportContext.h"
#include "report/TextLookup.h"
#include "report/UserDialogs.h"
#include "db/Database.h"
#include "db/TableRecordset.h"

namespace ostrel {

// "P" point "D" chart "R" house, plain digits: P2D1R5.
QString PhaladeshKey(int point, int chart, int house);

class PredictionTexts {
  public:
    // texts: the open texts database; style.HindiText selects the column. All three must
    // outlive the lookups.
    PredictionTexts(Database& texts, const LanguageStyle& style, UserDialogs& dialogs)
        : db_(texts), style_(style), dialogs_(dialogs) {}
    // The report's texts database, its open "Predictions" recordset when it carries one, and
    // its messages; throws std::logic_error when the context has no texts database or text
    // lookup.
    explicit PredictionTexts(ReportContext& context);
    // table_ may point into this object.
    PredictionTexts(const PredictionTexts&) = delete;
    PredictionTexts& operator=(const PredictionTexts&) = delete;

    // A code of "Predictions" (index "CODE"), as LookupCodedText.
    QString LookupPredictionText(const QString& code, bool silent = false);
    // A key of "Phaladesh", sought as given (not upper-cased or padded); missing: empty, no
    // message. The table is opened for the lookup and closed again.
    QString LookupPhaladeshText(const QString& key);
    // The text of a point (the engine's body numbers 1..12) in a house 1..12; no row: empty,
    // no message.
    QString LookupPlanetwisePrediction(int32_t point, uint8_t house);
    // The text of a sign 1..12 with a house number 1..12; no row: empty, no message.
    QString LookupRashiwisePrediction(int32_t sign, uint8_t house);

  private:
    QString FirstRowText(const char* sql, const QString& first, int32_t firstValue, uint8_t house);
    QString Column(const char* hindi, const char* english) const;

    Database& db_;
    const LanguageStyle& style_;
    UserDialogs& dialogs_;
    TableRecordset* table_ = nullptr;            // the program's own, or predictions_ once open
    std::optional<TableRecordset> predictions_;  // opened on the first code sought without one
};

// The prediction block of the report framework with the geometry and style of context.
inline void PrintPredictionBlock(DrawingSurface& target, const QString& text,
                                 const QString& heading, bool compact,
                                 const ReportContext& context) {
    PrintPredictionBlock(target, text, heading, compact, context.Geometry, context.Style);
}

}  // namespace ostrel
