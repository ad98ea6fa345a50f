// A print run's printer that draws on a recorder the test keeps, its printer dialog answered
// at once.
#pragma once

#include "report/RecordingSurface.h"
#include "shell/RunPrinter.h"

namespace ostrel {

class RecordingRunPrinter : public RunPrinter {
  public:
    explicit RecordingRunPrinter(RecordingSurface& surface) : surface_(surface) {}
    bool Setup(const QString&, QWidget*) override { return true; }
    DrawingSurface& Surface() override { return surface_; }

  private:
    RecordingSurface& surface_;
};

}  // namespace ostrel
