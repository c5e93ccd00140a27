/*
 * Swaps the chart window's three renderers for ones that note each draw in the fixture's list, and
 * sets the shared chart type before the window loads. The renderers refer to that list, so the
 * destructor closes and deletes the window, then clears the renderers and the modal handler.
 */
#include "charts/graph/chartwindowfixture.h"

#include "charts/chartdata.h"
#include "charts/graph/chartwindowlauncher.h"
#include "platform/modal.h"
#include "platform/surfacewidget.h"

#include <QCoreApplication>
#include <QTest>

namespace pelmora::test {

const QColor ChartWindowFixture::kBarColor(255, 0, 0);
const QColor ChartWindowFixture::kLineColor(0, 255, 0);
const QColor ChartWindowFixture::kPieColor(0, 0, 255);

namespace {

frmGraph::Renderer Recorder(std::vector<DrawCall>& calls, char kind, const QColor& color) {
  return [&calls, kind, color](DrawingSurface& surface, ChartData&) {
    auto& widget = dynamic_cast<SurfaceWidget&>(surface);
    calls.push_back({kind, widget.size()});
    // The x axis runs from -200 to 1600 and the y axis from 1400 down to -300, so the box below
    // covers (500, 500), the point the tests sample.
    surface.setScaleLeft(-200);
    surface.setScaleTop(1400);
    surface.setScaleWidth(1800);
    surface.setScaleHeight(-1700);
    surface.Cls();
    surface.setAutoRedraw(true);
    surface.setFillStyle(0);
    surface.setFillColor(CodeFromColor(color));
    surface.LineBox(0, 0, 1000, 1000);
  };
}

}  // namespace

ChartWindowFixture::ChartWindowFixture(ChartType chartType) {
  frmGraph::SetRenderers({Recorder(calls, 'b', kBarColor), Recorder(calls, 'l', kLineColor),
                          Recorder(calls, 'p', kPieColor)});
  SharedChartData().chartType = chartType;
}

ChartWindowFixture::~ChartWindowFixture() {
  if (frmGraph* window = frmGraph::Loaded()) window->close();
  // close() leaves the deletion pending; it has to run while `calls` still exists.
  FlushDeletes();
  frmGraph::SetRenderers({});
  SetModalHandler(nullptr);
}

frmGraph& ChartWindowFixture::Open() {
  ShowChartWindow();
  frmGraph& window = *frmGraph::Loaded();
  Activate(window);
  return window;
}

void ChartWindowFixture::FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool ChartWindowFixture::Activate(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace pelmora::test
