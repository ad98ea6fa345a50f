#include "TextKeys.h"

namespace ostrel {

QString PaddedKey(const QString& key, int width) {
    QString upper = key.toUpper();
    if (upper.size() < width) upper = upper.leftJustified(width, QLatin1Char(' '));
    return upper;
}

QString DictionaryKey(const QString& key) {
    return PaddedKey(key, kDictionaryKeyWidth);
}

QString PredictionCode(const QString& key) {
    return PaddedKey(key, kPredictionCodeWidth);
}

}  // namespace ostrel
