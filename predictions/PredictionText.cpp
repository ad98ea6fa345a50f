#include "PredictionText.h"

#include <stdexcept>

#include "report/TextLookup.h"
#include "db/TextKeys.h"
#include "db/TextsDatabase.h"

namespace ostrel {

namespace {

Database& TextsOf(const ReportContext& context) {
    if (!context.Texts) throw std::logic_error("prediction texts without the texts database");
    return *context.Texts;
}

UserDialogs& DialogsOf(const ReportContext& context) {
    if (!context.Lookup) throw std::logic_error("prediction texts without a text lookup");
    return context.Lookup->Dialogs();
}

}  // namespace

QString PhaladeshKey(int point, int chart, int house) {
    return QStringLiteral("P%1D%2R%3").arg(point).arg(chart).arg(house);
}

PredictionTexts::PredictionTexts(ReportContext& context)
    : PredictionTexts(TextsOf(context), context.Style, DialogsOf(context)) {
    table_ = context.Predictions;
}

QString PredictionTexts::LookupPredictionText(const QString& code, bool silent) {
    if (!table_)
        table_ = &predictions_.emplace(db_.OpenRecordset(QString::fromLatin1(kPredictionsTable)));
    return LookupCodedText(*table_, QStringLiteral("CODE"), code, style_.HindiText, silent,
                           dialogs_);
}

QString PredictionTexts::LookupPhaladeshText(const QString& key) {
    TableRecordset table = db_.OpenRecordset(QString::fromLatin1(kPhaladeshTable));
    table.SetIndex(QStringLiteral("ID"));
    table.Seek(QStringLiteral("="), {key});
    const QString text = table.NoMatch() ? QString() : table.Text(Column("HIN", "ENG"));
    table.Close();
    return text;
}

QString PredictionTexts::LookupPlanetwisePrediction(int32_t point, uint8_t house) {
    return FirstRowText(kPlanetwisePredictionSql, QStringLiteral(":planet"), point, house);
}

QString PredictionTexts::LookupRashiwisePrediction(int32_t sign, uint8_t house) {
    return FirstRowText(kRashiwisePredictionSql, QStringLiteral(":sign"), sign, house);
}

QString PredictionTexts::FirstRowText(const char* sql, const QString& first, int32_t firstValue,
                                      uint8_t house) {
    QueryRecordset rows = db_.OpenRecordset(
        QString::fromLatin1(sql), {{first, firstValue}, {QStringLiteral(":house"), house}});
    const QString text = rows.Eof() ? QString() : rows.Text(Column("HINDI", "ENGLISH"));
    rows.Close();
    return text;
}

QString PredictionTexts::Column(const char* hindi, const char* english) const {
    return QString::fromLatin1(style_.HindiText ? hindi : english);
}

}  // namespace ostrel
