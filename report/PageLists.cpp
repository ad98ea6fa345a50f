#include "report/PageLists.h"

namespace ostrel {

namespace {

struct RowText {
    const char* title;
    const char* code;
};

constexpr RowText kHoroscopeRows[] = {
    {"Basic Details", "a"},
    {"Nirayana Longitudes and Lagna/Rasi/Asc Ostrel, Moon/Chandra Ostrel, Navamsa Ostrel, Bhav "
     "Chalit",
     "b"},
    {"Sayana Longitudes, Aspects", "c"},
    {"Bhav Positions, Chalit, Bhav Chalit", "d"},
    {"Sudarshan Chakra", "e"},
    {"Maitri", "f"},
    {"Sade Sati", "0"},
    {"Manglik Consideration", "9"},
    {"Shodashvarga Page 1 : Rasi, Hora, Drekkana, Chaturthamsa", "g"},
    {"Shodashvarga Page 2 : Saptamsa, Navamsa, Dasamsa, Dwadasamsa", "h"},
    {"Shodashvarga Page 3 : Shodasamsa, Vishamsa, Chaturvisamsa, Saptavisamsa", "i"},
    {"Shodashvarga Page 4 : Trisamsa, Khavedamsa, Akshavedamsa, Shatyamsa", "j"},
    {"Shodashvarga Table", "k"},
    {"Ashtakvarga", "l"},
    {"Vimsottari Mahadasa", "m"},
    {"Vimsottari Pratyantar Dasa", "n"},
    {"Yogini Mahadasa Page 1", "o"},
    {"Yogini Mahadasa Page 2", "p"},
    {"Yogini Pratyantar", "q"},
    {"Chara Dasa Cycle 1", "r"},
    {"Chara Dasa Cycle 2", "s"},
};

constexpr RowText kHoroscopePreviewRows[] = {
    {"General Predictions Part 1", "t"},
    {"General Predictions Part 2", "u"},
    {"General Predictions Part 3", "v"},
    {"Planetary Position Predictions Page 1", "p1"},
    {"Planetary Position Predictions Page 2", "p2"},
    {"Planetary Position Predictions Page 3", "p3"},
    {"Rashi Position Predictions Page 1", "r1"},
    {"Rashi Position Predictions Page 2", "r2"},
    {"Interpretation of Aspects : Page 1", "w"},
    {"Interpretation of Aspects : Page 2", "x"},
    {"Interpretation of Aspects : Page 3", "y"},
    {"Interpretation of Aspects : Page 4", "z"},
    {"Varshphal : Page 1", "1"},
    {"Varshphal : Page 2", "2"},
    {"Varshphal : Page 3", "3"},
};

constexpr RowText kHoroscopePrintRows[] = {
    {"General Predictions", "A"},
    {"Interpretation of Aspects", "B"},
    {"Planetary Predictions", "D"},
    {"Rashi Predictions", "E"},
    {"Varshphal", "C"},
};

constexpr RowText kMatchRows[] = {
    {"Basic Details", "a"},
    {"Nirayana Longitudes and Lagna Ostrel, Bhava Chalit", "b"},
    {"Chalit, Chandra Ostrel, Navamsa", "c"},
    {"Interpretation of Ashta Kootas", "d"},
    {"Result", "e"},
};

template <std::size_t N>
void Append(std::vector<PageRow>& rows, const RowText (&table)[N]) {
    for (const RowText& r : table)
        rows.push_back({QString::fromLatin1(r.title), QString::fromLatin1(r.code)});
}

}  // namespace

std::vector<PageRow> PageListRows(bool matchMode, bool toPrinter) {
    std::vector<PageRow> rows;
    if (matchMode) {
        Append(rows, kMatchRows);
        return rows;
    }
    Append(rows, kHoroscopeRows);
    if (toPrinter)
        Append(rows, kHoroscopePrintRows);
    else
        Append(rows, kHoroscopePreviewRows);
    return rows;
}

}  // namespace ostrel
