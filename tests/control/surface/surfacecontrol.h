// A fresh control whose grid has room (10 x 10), with message boxes recorded.
#pragma once

#include "control/pelmora.h"
#include "grid/flexgrid.h"
#include "support/msgboxrecorder.h"

namespace pelmora::test {

struct SurfaceControl {
  SurfaceControl() {
    control.Grid().setRows(10);
    control.Grid().setCols(10);
  }
  MessageBoxRecorder boxes;
  Pelmora control;
};

}  // namespace pelmora::test
