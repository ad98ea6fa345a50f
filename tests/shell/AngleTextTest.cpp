// Which stored angle texts a request accepts from the places database, and the letters of an axis.
#include <gtest/gtest.h>

#include "shell/AngleText.h"

namespace ostrel {
namespace {

TEST(AngleText, SoundAnglesAreThoseTheEditorsWrite) {
    struct Case {
        const char* text;
        int maxDegrees;
        const char* letters;
        bool sound;
    };
    const Case cases[] = {
        {"28N39", kMaxLatitude, kLatitudeLetters, true},
        {"28s39", kMaxLatitude, kLatitudeLetters, true},  // either case
        {"90S00", kMaxLatitude, kLatitudeLetters, true},
        {"90N01", kMaxLatitude, kLatitudeLetters, false},  // past the limit
        {"95N00", kMaxLatitude, kLatitudeLetters, false},
        {"10S75", kMaxLatitude, kLatitudeLetters, false},   // minutes past 59
        {"10E30", kMaxLatitude, kLatitudeLetters, false},   // the other axis's letter
        {"7515", kMaxLongitude, kLongitudeLetters, false},  // no letter
        {"180W00", kMaxLongitude, kLongitudeLetters, true},
        {"195E00", kMaxZoneMeridian, kLongitudeLetters, true},
        {"195E00", kMaxLongitude, kLongitudeLetters, false},
        {"999999999999E00", kMaxZoneMeridian, kLongitudeLetters, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSoundAngle(QLatin1String(c.text), c.maxDegrees, c.letters), c.sound)
            << c.text << " up to " << c.maxDegrees;
    }
}

TEST(AngleText, AnAxisLetterIsOneOfItsTwoLetters) {
    EXPECT_TRUE(IsAxisLetter(QStringLiteral("N"), kLatitudeLetters));
    EXPECT_TRUE(IsAxisLetter(QStringLiteral("W"), kLongitudeLetters));
    EXPECT_FALSE(IsAxisLetter(QStringLiteral("n"), kLatitudeLetters));
    EXPECT_TRUE(IsAxisLetter(QStringLiteral("n"), kLatitudeLetters, Qt::CaseInsensitive));
    EXPECT_FALSE(IsAxisLetter(QStringLiteral("E"), kLatitudeLetters));
    EXPECT_FALSE(IsAxisLetter(QStringLiteral("NS"), kLatitudeLetters));
    EXPECT_FALSE(IsAxisLetter(QString(), kLatitudeLetters));
}

}  // namespace
}  // namespace ostrel
