#include "shell/Clock.h"

namespace ostrel {

Clock SystemClock() {
    return Clock{[] { return QDate::currentDate(); }};
}

Clock FixedClock(QDate today) {
    return Clock{[today] { return today; }};
}

}  // namespace ostrel
