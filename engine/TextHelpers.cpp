#include "engine/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Longitudes.h"
#include "engine/Reduction.h"

namespace ostrel {

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2) == 0 ? lower : lower + 1;
}

int16_t RoundHalfEvenInt16(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(std::clamp(RoundHalfEven(v), lo, hi));
}

std::string NumberText(double value) {
    if (value == 0) return "0";  // also for -0
    if (!std::isfinite(value)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    // 15 significant digits as d.ddddddddddddddde+XX, then written out without an exponent.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text;
    const int pointAfter = exponent + 1;  // digits before the decimal point
    if (pointAfter <= 0) {
        text = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
    } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
        text = digits + std::string(pointAfter - digits.size(), '0');
    } else {
        text = digits.substr(0, pointAfter) + "." + digits.substr(pointAfter);
    }
    return value < 0 ? "-" + text : text;
}

namespace {

std::string PadLeft(std::string_view text, int width, char fill) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    std::string result;
    if (text.size() < w) result.assign(w - text.size(), fill);
    result += text.substr(0, w);
    return result;
}

// Degrees-minutes-seconds style text of three whole numbers.
std::string JoinThree(double a, double b, double c, std::string_view colon) {
    std::string text = PadZeros(a, 2);
    text += colon;
    text += PadZeros(b, 2);
    text += colon;
    text += PadZeros(c, 2);
    return text;
}

}  // namespace

std::string PadZeros(std::string_view text, int width) {
    return PadLeft(text, width, '0');
}
std::string PadZeros(double value, int width) {
    return PadLeft(NumberText(value), width, '0');
}
std::string PadSpaces(std::string_view text, int width) {
    return PadLeft(text, width, ' ');
}
std::string PadSpaces(double value, int width) {
    return PadLeft(NumberText(value), width, ' ');
}

std::string FormatDegreesInSign(double longitude, std::string_view colon) {
    // A far-off value is brought into the circle first, so that the whole parts below stay
    // small; NaN reads as 0.
    const double x = std::fabs(longitude) < 1e4 ? longitude : ReducedLongitude(longitude);
    const int32_t r = FloorToInt(x / 30);
    int32_t d = FloorToInt(x - 30 * r);
    int32_t m = FloorToInt(60 * x - 1800 * r - 60 * d);
    int32_t s = FloorToInt(3600 * x - 108000 * r - 3600 * d - 60 * m + 0.5);
    if (s == 60) {
        s = 0;
        ++m;
    }
    if (m == 60) {
        m = 0;
        ++d;
    }
    if (d == 30) d = 0;  // the next sign is not shown
    return JoinThree(d, m, s, colon);
}

std::string FormatHoursHMS(double hours, std::string_view colon, double modulus) {
    const double t = hours;
    double h = std::floor(t);
    double m = std::floor(60 * t - 60 * h);
    double s = std::floor(3600 * t - 3600 * h - 60 * m + 0.5);
    if (s == 60) {
        s = 0;
        m += 1;
    }
    if (m == 60) {
        m = 0;
        h += 1;
    }
    // Same as subtracting the modulus while h exceeds it, then adding it while h is negative;
    // a value equal to the modulus stays.
    if (modulus > 0 && std::isfinite(h)) {
        if (h > modulus) h -= modulus * (std::ceil(h / modulus) - 1);
        if (h < 0) h += modulus * std::ceil(-h / modulus);
    }
    return JoinThree(h, m, s, colon);
}

void ParseDegMinDir(std::string_view text, double& degrees, double& minutes,
                    std::string& direction) {
    // The leading digits of acc as a number; acc holds digits only.
    const auto leadingNumber = [](const std::string& acc) {
        double value = 0;
        for (const char c : acc) value = value * 10 + (c - '0');
        return value;
    };
    std::string acc;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            // Every non-digit ends the degree part: the last one is the direction.
            direction = std::string(1, c);
            degrees = leadingNumber(acc);
            acc.clear();
        } else {
            acc += c;
        }
    }
    // A single minute digit is read as tens ("28N5" is 50 minutes).
    if (acc.size() < 2) acc += '0';
    minutes = leadingNumber(acc);
}

}  // namespace ostrel
