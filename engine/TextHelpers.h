// Padding, degree and time texts, angle-text parsing, rounding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

// Nearest whole number, halves to even.
double RoundHalfEven(double v);
// RoundHalfEven held to the 16-bit range; NaN gives 0.
int16_t RoundHalfEvenInt16(double v);

// A number in its plain shortest form ("7", "1.5", "-3").
std::string NumberText(double value);

std::string PadZeros(std::string_view text, int width);
std::string PadZeros(double value, int width);
std::string PadSpaces(std::string_view text, int width);
std::string PadSpaces(double value, int width);

// "DD:MM:SS" of the degrees within the sign, joined by the language's colon glyph.
std::string FormatDegreesInSign(double longitude, std::string_view colon);
// "HH:MM:SS" of a time in hours; modulus 24 for clock times, 60 for ghatis.
std::string FormatHoursHMS(double hours, std::string_view colon, double modulus = 24);

// Splits an angle text such as "28N39" into degrees, minutes and direction letter.
void ParseDegMinDir(std::string_view text, double& degrees, double& minutes,
                    std::string& direction);

}  // namespace ostrel
