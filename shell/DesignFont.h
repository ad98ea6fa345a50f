// The small dialog font the windows' twip layouts were drawn for.
#pragma once

class QWidget;

namespace ostrel {

// Gives window the 8-point dialog font, which its children inherit, and returns the logical
// dots per inch its twip layout is shown at.
double UseDesignFont(QWidget& window);

}  // namespace ostrel
