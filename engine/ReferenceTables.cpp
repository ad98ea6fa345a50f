#include "engine/ReferenceTables.h"

namespace ostrel {
namespace {

ReferenceTables BuildReferenceTables() {
    ReferenceTables t{};
    t.WeekdayNames = {"",          "Sunday",   "Monday", "Tuesday",
                      "Wednesday", "Thursday", "Friday", "Saturday"};
    t.RashiKeys = {"",      "_Mesh",      "_Vrisha", "_Mithun", "_Kark",  "_Simha", "_Kanya",
                   "_Tula", "_Vrischika", "_Dhanu",  "_Makar",  "_Kumbh", "_Meen"};
    t.RashiShortKeys = {"",
                        "_Mesh_Short",
                        "_Vrisha_Short",
                        "_Mithun_Short",
                        "_Kark_Short",
                        "_Simha_Short",
                        "_Kanya_Short",
                        "_Tula_Short",
                        "_Vrischika_Short",
                        "_Dhanu_Short",
                        "_Makar_Short",
                        "_Kumbh_Short",
                        "_Meen_Short"};
    t.TithiKeys = {"",          "_Pratipada", "_Dvitiya",  "_Tritiya",    "_Chaturthi",
                   "_Panchami", "_Shashthi",  "_Saptami",  "_Ashtami",    "_Navami",
                   "_Dashmi",   "_Ekadashi",  "_Dwadashi", "_Trayodashi", "_Chaturdashi"};
    t.NakshatraKeys = {"",           "_Ashvini",    "_Bharni",     "_Krittika",   "_Rohini",
                       "_Mrig",      "_AAdra",      "_P_vasu",     "_Pushya",     "_Ashlesha",
                       "_Maagh",     "_P_Phalguni", "_U_Phalguni", "_Hast",       "_Chitra",
                       "_Swati",     "_Vishakha",   "_Anuradha",   "_Jyeshtha",   "_Moola",
                       "_P_ashadha", "_U_ashadha",  "_Shravan",    "_Dhanishtha", "_Satabhisaj",
                       "_P_BHADRA",  "_U_BHADRA",   "_Revati"};
    t.YogaKeys = {"",          "_Viskumbh", "_Priti",   "_Ayushman", "_Saubhagya", "_Sobhana",
                  "_Atiganda", "_Sukarma",  "_Dhriti",  "_Sula",     "_Gand",      "_Vriddhi",
                  "_Dhruva",   "_Vyaghata", "_Harsana", "_Vajra",    "_Siddhi",    "_Vyatipata",
                  "_Variyan",  "_Parigha",  "_Siva",    "_Siddha",   "_Sadhya",    "_Subha",
                  "_Shukla",   "_Brahma",   "_Indra",   "_Vaidhriti"};
    // Both Vimshottari tables start at 0 (Ketu).
    t.DashaLordNames = {"Ketu", "Shukra", "Ravi", "Chandra", "Mangal",
                        "Rahu", "Guru",   "Sani", "Budha"};
    t.DashaYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};
    // Nakshatra number modulo 9 -> TraditionalIndex of its lord (9, 18, 27 give element 0).
    t.NakshatraDashaLord = {5, 10, 7, 2, 3, 4, 9, 6, 8};
    t.PlanetKeys = {"",      "_LAGNA",   "_RAVI", "_BUDHA", "_SHUKRA", "_MANGAL",  "_GURU",
                    "_SANI", "_CHANDRA", "_RAHU", "_KETU",  "_URANUS", "_NEPTUNE", "_PLUTO"};
    t.PlanetNames = {"",     "LAGNA",   "RAVI", "BUDHA", "SHUKRA", "MANGAL",  "GURU",
                     "SANI", "CHANDRA", "RAHU", "KETU",  "URANUS", "NEPTUNE", "PLUTO"};
    t.TraditionalToStorage = {0, 1, 2, 8, 5, 3, 6, 4, 7, 9, 10, 11, 12, 13};
    t.SignLord = {0, 4, 7, 5, 3, 2, 5, 7, 4, 6, 8, 8, 6};
    t.SaptavargaNames = {"",        "Rasi",    "Drekkana",   "Sapthamsa",
                         "Navamsa", "Dasamsa", "Dwadasamsa", "Shodasamsa"};

    constexpr const char* kDev = "_DEV";
    constexpr const char* kManushya = "_MANUSHYA";
    constexpr const char* kRakshas = "_RAKSHAS";
    t.GanaByNakshatra = {"",        kDev, kManushya, kRakshas, kManushya, kDev,      kManushya,
                         kDev,      kDev, kRakshas,  kRakshas, kManushya, kManushya, kDev,
                         kRakshas,  kDev, kRakshas,  kDev,     kRakshas,  kRakshas,  kManushya,
                         kManushya, kDev, kRakshas,  kRakshas, kManushya, kManushya, kDev};

    t.YunjaByNakshatra[0] = "";
    t.NadiByNakshatra[0] = "";
    t.YoniByNakshatra[0] = "";
    constexpr const char* kNadiCycle[6] = {"_AADHYA", "_MADHYA", "_ANTYA",
                                           "_ANTYA",  "_MADHYA", "_AADHYA"};
    for (int n = 1; n <= 27; ++n) {
        t.YunjaByNakshatra[n] = n <= 5    ? "_PURVA"
                                : n <= 17 ? "_MADHYA"
                                : n <= 26 ? "_ANTYA"
                                          : "_PURVA";
        t.NadiByNakshatra[n] = kNadiCycle[(n - 1) % 6];
    }

    t.AyanaBySunSign[0] = "";
    t.GolaBySunSign[0] = "";
    t.RituBySunSign[0] = "";
    for (int s = 1; s <= 12; ++s) {
        t.AyanaBySunSign[s] = (s >= 4 && s <= 9) ? "_DAKSHIN" : "_UTTAR";
        t.GolaBySunSign[s] = s <= 6 ? "_UTTAR" : "_DAKSHIN";
    }
    t.RituBySunSign = {"",         "_VASANT",  "_GRISHMA", "_GRISHMA", "_VARSHA",
                       "_VARSHA",  "_SHARAD",  "_SHARAD",  "_HEMANT",  "_HEMANT",
                       "_SHISHIR", "_SHISHIR", "_VASANT"};

    t.GhatakColumnKeys = {"",    "RASHI",  "_MONTH",  "TITHI",    "_DAY",         "NAKSHATRA",
                          "YOG", "_KARAN", "_PRAHAR", "_CHANDRA", "_STRI-CHANDRA"};
    t.AvakahadaColumnKeys = {"", "_VARNA", "_HANSAK", "_VASHYA"};

    t.YoniByNakshatra = {"",         "_ASHVA",  "_GAJ",    "_MESH",  "_SARP",  "_SARP", "_SWAN",
                         "_MARJAR",  "_MESH",   "_MARJAR", "_UUDAR", "_UUDAR", "_GAU",  "_MAHEESH",
                         "_VYAGHRA", "_MAHI",   "_VYAGH",  "_MRIG",  "_MRIG",  "_SWAN", "_VAANAR",
                         "_NAKUL",   "_VAANAR", "_SIMHA",  "_ASHVA", "_SIMHA", "_GAU",  "_GAJ"};

    t.NameVargaByPada = {{
        {"", "", "", "", ""},
        {"", "_SIMHA", "_SIMHA", "_SIMHA", "_MRIG"},
        {"", "_MRIG", "_MRIG", "_MRIG", "_MRIG"},
        {"", "_GARUD", "_GARUD", "_GARUD", "_GARUD"},
        {"", "_GARUD", "_MRIG", "_MRIG", "_MRIG"},
        {"", "_MRIG", "_MRIG", "_MARJAR", "_MARJAR"},
        {"", "_MARJAR", "_MARJAR", "_MARJAR", "_SIMHA"},
        {"", "_MARJAR", "_MARJAR", "_MESH", "_MESH"},
        {"", "_MESH", "_MESH", "_MESH", "_SWAN"},
        {"", "_SWAN", "_SWAN", "_SWAN", "_SWAN"},
        {"", "_UUDAR", "_UUDAR", "_UUDAR", "_UUDAR"},
        {"", "_UUDAR", "_SWAN", "_SWAN", "_SWAN"},
        {"", "_SWAN", "_SWAN", "_UUDAR", "_UUDAR"},
        {"", "_UUDAR", "_MESH", "_SWAN", "_SWAN"},
        {"", "_UUDAR", "_UUDAR", "_MRIG", "_MRIG"},
        {"", "_MRIG", "_MRIG", "_MRIG", "_SARP"},
        {"", "_SARP", "_SARP", "_SARP", "_SARP"},
        {"", "_SARP", "_SARP", "_SARP", "_SARP"},
        {"", "_SARP", "_MRIG", "_MRIG", "_MRIG"},
        {"", "_MRIG", "_MRIG", "_UUDAR", "_UUDAR"},
        {"", "_UUDAR", "_SARP", "_UUDAR", "_SWAN"},
        {"", "_UUDAR", "_UUDAR", "_SIMHA", "_SIMHA"},
        {"", "_MARJAR", "_MARJAR", "_MARJAR", "_MARJAR"},
        {"", "_MARJAR", "_MARJAR", "_MARJAR", "_MARJAR"},
        {"", "_MARJAR", "_MESH", "_MESH", "_MESH"},
        {"", "_MESH", "_MESH", "_SARP", "_SARP"},
        {"", "_SARP", "_MESH", "_SIMHA", "_SARP"},
        {"", "_SARP", "_SARP", "_SIMHA", "_SIMHA"},
    }};

    // Rows in the order of GhatakColumnKeys; tithi, prahar and Moon entries are numbers as text.
    // Magh, Jyeshth and Ashvin take "_MAAS_" keys: "_MAAGH", "_JYESHTHA" and "_ASHVA" are the
    // nakshatras and the horse yoni.
    t.GhatakChakra = {{
        {"", "", "", "", "", "", "", "", "", "", ""},
        {"", "_MESH", "_KAARTIK", "1 6 11", "_RAVI", "_MADHYA", "_VISKUMBH", "_BAVA", "1", "1",
         "1"},
        {"", "_VRISHABH", "_MAAS_MAGH", "5 10 15", "_SAT", "_HAST", "_SUKMI", "_SHAKUNI", "4", "4",
         "8"},
        {"", "_MITHUN", "_AASHADH", "2 7 12", "_MON", "_SWATI", "_PARIGHA", "_CHATUSHPAD", "3", "9",
         "7"},
        {"", "_KARK", "_POOSH", "2 7 12", "_WED", "_ANURADHA", "_VYAGHATA", "_NAAG", "1", "2", "9"},
        {"", "_SIMHA", "_MAAS_JYESHTH", "3 8 13", "_SAT", "_MOOLA", "_DHRITI", "_BAVA", "1", "6",
         "4"},
        {"", "_KANYA", "_BHADRAPAD", "5 10 15", "_SAT", "_SHRAVAN", "_SHOOL", "_KAULAV", "1", "10",
         "3"},
        {"", "_TULA", "_MAAS_MAGH", "4 9 14", "_THU", "_SHAAT", "_SHUKLA", "_TAITIL", "4", "3",
         "6"},
        {"", "_VRISCHIKA", "_MAAS_ASHVIN", "1 6 11", "_FRI", "_REVATI", "_VYATIPATA", "_GARA", "1",
         "7", "2"},
        {"", "_DHANU", "_SAAVAN", "3 8 13", "_FRI", "_BHARNI", "_VAG", "_TAITIL", "1", "4", "10"},
        {"", "_MAKAR", "_VYSHAK", "4 9 14", "_TUE", "_ROHINI", "_VYTHETI", "_SHAKUNI", "4", "8",
         "11"},
        {"", "_KUMBH", "_CHAITRA", "3 8 13", "_THU", "_AADRA", "_GAND", "_KISHTUGHNA", "3", "11",
         "5"},
        {"", "_MEEN", "_PHALGUNI", "5 10 15", "_FRI", "_ASHLESHA", "_VAG", "_CHATUSHPAD", "4", "12",
         "12"},
    }};

    t.RashiVarnaTatvaVashya = {{
        {"", "", "", ""},
        {"", "_KSHATRIYA", "_AGNI", "_CHATUSHPAD"},
        {"", "_VAISHYA", "_BHOOMI", "_CHATUSHPAD"},
        {"", "_SHUDRA", "_VAYU", "_MAANAV"},
        {"", "_BRAHMIN", "_VAARI", "_JALCHAR"},
        {"", "_KSHATRIYA", "_AGNI", "_VANCHAR"},
        {"", "_VAISHYA", "_BHOOMI", "_MAANAV"},
        {"", "_SHUDRA", "_VAYU", "_MAANAV"},
        {"", "_BRAHMIN", "_VAARI", "_KEET"},
        {"", "_KSHATRIYA", "_AGNI", "_MAANAV/CHAT"},
        {"", "_VAISHYA", "_BHOOMI", "_CHAT/JAL"},
        {"", "_SHUDRA", "_VAYU", "_MAANAV"},
        {"", "_BRAHMIN", "_VAARI", "_JALCHAR"},
    }};
    return t;
}

}  // namespace

const ReferenceTables& GetReferenceTables() {
    static const ReferenceTables tables = BuildReferenceTables();
    return tables;
}

const char* TithiKey(int tithi) {
    const int inFortnight = ((tithi % 15) + 15) % 15;
    if (inFortnight != 0) return GetReferenceTables().TithiKeys[inFortnight];
    return tithi == 15 ? "_Purnima" : "_Amavasya";
}

}  // namespace ostrel
