// The table of Saturn's sidereal sign ingresses that lies beside the program as "shani.dat":
// one ingress a line, in time order, forward and retrograde alike. Columns 1-10 hold the date
// ("DD-MM-YYYY"), 11-20 are not read, 21 to the end the sign entered (1 Mesha .. 12 Meena).
// tools/shani writes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/CivilDate.h"

namespace ostrel {

inline constexpr char kSaturnIngressFile[] = "shani.dat";
// Lines dated after this year end the reading; the first of them is still kept, as it may end
// the period of an ingress just before it.
inline constexpr int32_t kLastIngressYear = 2150;

struct SaturnIngress {
    CivilDate Date;    // India Standard Time
    int16_t Sign = 0;  // 1..12, the sign Saturn enters
};

// Short: read whole without fault, but it ends before the years the page lists.
enum class IngressFileState { Read, Missing, Damaged, Short };

struct SaturnIngressTable {
    IngressFileState State = IngressFileState::Read;
    std::vector<SaturnIngress> Ingresses;  // those before the damage, when damaged
    int DamagedLine = 0;                   // 1-based number of the first line not understood
};

// Blank lines are passed over; a line that is too short, has no valid date, no sign 1..12, or a
// date before the line above it ends the table as damaged there, and a text without any ingress
// is damaged at line 1. A table that never passes kLastIngressYear is Short. CR LF and LF both
// end a line.
SaturnIngressTable ParseSaturnIngresses(const QByteArray& text);

// The file at path; Missing when it cannot be read.
SaturnIngressTable ReadSaturnIngressFile(const QString& path);

}  // namespace ostrel
