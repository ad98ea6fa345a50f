// Binds the report's font names to installed fonts.
#pragma once

namespace ostrel {

// "Ostrel" (Hindi) and "Ostrel English" stay the names the pages use; Qt substitutes installed
// fonts for them. Call once after the QGuiApplication exists; calling again changes nothing.
void RegisterReportFonts();

}  // namespace ostrel
