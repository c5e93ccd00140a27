// frmGraph: the chart window. It draws the chart of ChartData when it loads
// and at every resize in its normal state, and copies the chart to the
// clipboard, saves it through frmSave or closes from its menu.
#pragma once

#include "charts/chartdata.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace pelmora {

class DrawingSurface;
class PictureBox;
class SurfaceWidget;

class frmGraph : public QWidget {
  Q_OBJECT

 public:
  // The shared instance while it is loaded, else null.
  static frmGraph* Loaded();
  // The shared instance, loaded (and drawn) first when it isn't.
  static frmGraph& Default();

  // The renderers by chartType; tests put their own in place (empty: the real ones).
  using Renderer = std::function<void(DrawingSurface&, ChartData&)>;
  struct Renderers {
    Renderer bar, line, pie;
  };
  static void SetRenderers(Renderers renderers);
  // The window a chart window loaded from now on belongs to: it stays above
  // it and closes with it. None by default.
  static void SetOwner(QWidget* owner);

  // 0 normal, 1 minimized, 2 maximized.
  std::int16_t WindowState() const;
  // The client area, on which the chart is drawn.
  SurfaceWidget& Surface() const { return *surface_; }

  // Takes the window's picture at the size of its client area onto the clipboard.
  void CopyFormImage(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl);

  QMenuBar* menuBar = nullptr;
  QMenu* menuFile = nullptr;
  QAction* menuSave = nullptr;
  QAction* MenuSpc = nullptr;
  QAction* mnuClose = nullptr;
  QMenu* mnuEdit = nullptr;
  QAction* mnuCopy = nullptr;
  PictureBox* Picture1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  frmGraph();
  void LayOut();
  void Form_Load();
  void Form_Resize();
  void Draw(std::int16_t chartType);
  void Unload();

  SurfaceWidget* surface_ = nullptr;
};

}  // namespace pelmora
