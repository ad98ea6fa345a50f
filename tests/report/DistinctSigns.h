// The texts a page prints for the twelve signs, told apart.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>

namespace ostrel {

// The texts of the signs 1..12 (element 0 unused).
using SignTexts = std::array<QString, 13>;

// Every sign printed, and no two alike: a reader can tell each sign from its cell.
inline void ExpectTwelveDistinct(const SignTexts& bySign) {
    for (int a = 1; a <= 12; ++a) {
        EXPECT_FALSE(bySign[a].isEmpty()) << "sign " << a;
        for (int b = a + 1; b <= 12; ++b) {
            EXPECT_NE(bySign[a], bySign[b]) << "signs " << a << " and " << b;
        }
    }
}

}  // namespace ostrel
