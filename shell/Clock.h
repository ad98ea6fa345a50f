// Today's date for the program's logic, from one replaceable source.
#pragma once

#include <QDate>
#include <functional>

namespace ostrel {

struct Clock {
    std::function<QDate()> Today;
};

// Today's date from the computer's calendar.
Clock SystemClock();

// Always the given date; for tests and reproducible runs.
Clock FixedClock(QDate today);

}  // namespace ostrel
