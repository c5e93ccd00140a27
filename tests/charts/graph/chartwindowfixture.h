// A fixture for the chart window: renderers that record each draw and paint
// a box in their own colour, and a chart window that is gone after each test.
#pragma once

#include "charts/graph/frmgraph.h"

#include <QColor>
#include <QSize>
#include <vector>

namespace pelmora::test {

struct DrawCall {
  char kind;  // 'b'ar, 'l'ine, 'p'ie
  QSize size;
};

class ChartWindowFixture {
 public:
  // The colour each recording renderer fills the chart's square with.
  static const QColor kBarColor;
  static const QColor kLineColor;
  static const QColor kPieColor;

  explicit ChartWindowFixture(ChartType chartType = ChartType::Bar);
  ~ChartWindowFixture();

  // Shows the chart window, makes it the active window and returns it.
  frmGraph& Open();
  // Runs the deletions that closing windows asked for.
  static void FlushDeletes();
  // Makes the window active so that its shortcuts work.
  static bool Activate(QWidget& window);

  std::vector<DrawCall> calls;
};

}  // namespace pelmora::test
