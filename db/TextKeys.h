// The stored forms of text keys: upper case, padded on the right with spaces.
#pragma once

#include <QString>

namespace ostrel {

inline constexpr int kDictionaryKeyWidth = 25;
inline constexpr int kPredictionCodeWidth = 10;

// The key in upper case, padded with spaces to width when shorter; a longer key is kept whole.
QString PaddedKey(const QString& key, int width);

// The key of the "Dictionary" and "Match" tables (25 characters).
QString DictionaryKey(const QString& key);

// The key of the "Predictions" and "Varshphal" tables (10 characters).
QString PredictionCode(const QString& key);

}  // namespace ostrel
