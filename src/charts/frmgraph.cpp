/*
 * Keeps one shared chart window and redraws its chart as the window changes. Default() builds the
 * window on first use and runs Form_Load, which titles and draws it; later resizes and state
 * changes reach Draw through Form_Resize. The chartType in the shared ChartData picks the
 * renderer, so it has to be set before the window is loaded. Closing from the menu or the title
 * bar goes through closeEvent to Unload, after which Default() builds a new window.
 */
#include "charts/frmgraph.h"

#include "platform/designfont.h"

#include "charts/chartcapture.h"
#include "charts/chartrenderers.h"
#include "charts/chartwindowlauncher.h"
#include "charts/frmsave.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace pelmora {

namespace {

// A QPointer turns null by itself when its object is destroyed, so a window deleted along with its
// owner leaves no dangling pointer here.
QPointer<frmGraph>& Instance() {
  static QPointer<frmGraph> instance;
  return instance;
}

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

frmGraph::Renderers& InstalledRenderers() {
  static frmGraph::Renderers renderers;
  return renderers;
}

}  // namespace

frmGraph* frmGraph::Loaded() { return Instance(); }

frmGraph& frmGraph::Default() {
  if (!Instance()) {
    auto* window = new frmGraph;
    // Stored before Form_Load, so that code reached while loading finds this window instead of
    // building a second one. If loading throws, the pointer is cleared and the window deleted, and
    // the next call starts afresh.
    Instance() = window;
    try {
      window->Form_Load();
    } catch (...) {
      Instance() = nullptr;
      delete window;
      throw;
    }
  }
  return *Instance();
}

// Replaces all three renderers at once but redraws nothing; the new ones are used from the next
// Draw. An empty Renderers brings the built-in drawing back.
void frmGraph::SetRenderers(Renderers renderers) { InstalledRenderers() = std::move(renderers); }

void frmGraph::SetOwner(QWidget* owner) { Owner() = owner; }

frmGraph::frmGraph()
    : QWidget(Owner(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmGraph"));

  menuBar = new QMenuBar(this);
  menuFile = menuBar->addMenu(QStringLiteral("&File"));
  menuFile->setObjectName(QStringLiteral("menuFile"));
  menuSave = menuFile->addAction(QStringLiteral("Save As..."));
  menuSave->setObjectName(QStringLiteral("menuSave"));
  menuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuSpc = menuFile->addSeparator();
  MenuSpc->setObjectName(QStringLiteral("MenuSpc"));
  mnuClose = menuFile->addAction(QStringLiteral("Close"));
  mnuClose->setObjectName(QStringLiteral("mnuClose"));
  mnuClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  mnuCopy = mnuEdit->addAction(QStringLiteral("Copy"));
  mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
  mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // The menu bar is a child widget here, so its shortcuts must reach the window.
  addActions({menuSave, mnuClose, mnuCopy});

  surface_ = new SurfaceWidget(this);
  surface_->setObjectName(QStringLiteral("Surface"));
  surface_->setFont(DesignFont(QStringLiteral("Arial"), 8.25));
  surface_->setBackColor(0xFFFFFF);

  Picture1 = new PictureBox(surface_);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFont(DesignFont());
  Picture1->setBackColor(kSysWindowBackground);
  Picture1->setForeColor(kSysWindowText);
  Picture1->setBorderStyle(0);
  Picture1->setAutoSize(true);

  // The menu bar's height is added so that the surface below it keeps the full 4830 twips. Qt
  // holds back the resize event of a hidden window until it is shown, so LayOut is called directly
  // to size the surface before Form_Load draws on it.
  resize(TwipsToPixelsX(7845), TwipsToPixelsY(4830) + menuBar->sizeHint().height());
  LayOut();
  Picture1->setLeft(120);
  Picture1->setTop(120);
  Picture1->setWidth(735);
  Picture1->setHeight(495);

  connect(menuSave, &QAction::triggered, this, [] { RunGuarded([] { frmSave::ShowModally(); }); });
  connect(mnuClose, &QAction::triggered, this, [this] { close(); });
  connect(mnuCopy, &QAction::triggered, this, [this] { RunGuarded([this] { CopyFormImage(*surface_, *Picture1); }); });
}

void frmGraph::LayOut() {
  const int bar = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), bar);
  surface_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

std::int16_t frmGraph::WindowState() const {
  const Qt::WindowStates state = windowState();
  // Minimized is tested first because Qt can hold both flags: a maximized window that is then
  // minimized gives 1, not 2.
  if (state & Qt::WindowMinimized) return 1;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
  return 0;
}

// An installed renderer replaces the built-in one for its own type only. Any chartType outside 0
// to 2, such as the -1 of a cancelled wizard, draws nothing.
void frmGraph::Draw(std::int16_t chartType) {
  const Renderers& installed = InstalledRenderers();
  ChartData& data = SharedChartData();
  switch (chartType) {
    case 0: installed.bar ? installed.bar(*surface_, data) : DrawBarChart(*surface_, data); break;
    case 1: installed.line ? installed.line(*surface_, data) : DrawLineChart(*surface_, data); break;
    case 2: installed.pie ? installed.pie(*surface_, data) : DrawPieChart(*surface_, data); break;
    default: break;
  }
}

void frmGraph::Form_Load() {
  CenterForm(*this);
  surface_->setScaleMode(1);
  const std::int16_t chartType = SharedChartData().chartType;
  switch (chartType) {
    case 0: setWindowTitle(QStringLiteral("A Bar Chart")); break;
    case 1: setWindowTitle(QStringLiteral("A Line Chart")); break;
    case 2: setWindowTitle(QStringLiteral("A Pie Chart")); break;
    default: return;
  }
  Draw(chartType);
}

void frmGraph::Form_Resize() {
  if (WindowState() > 0) return;
  Draw(SharedChartData().chartType);
}

void frmGraph::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The surface takes its new size before Form_Resize, because the renderers draw on the surface
  // and not on the window.
  LayOut();
  RunGuarded([this] { Form_Resize(); });
}

void frmGraph::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) RunGuarded([this] { Form_Resize(); });
}

void frmGraph::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

void frmGraph::Unload() {
  // deleteLater leaves the object alive until the event loop gets to it, so the pointer is cleared
  // at once; otherwise Default() could hand out the closing window.
  if (Instance() == this) Instance() = nullptr;
  deleteLater();
}

void frmGraph::CopyFormImage(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl) {
  CaptureFormImage(ContainerForm, PictureBoxControl, PutImageOnClipboard);
}

void ShowChartWindow() {
  // A window that is already loaded is only shown and activated here; Form_Load does not run
  // again.
  frmGraph& window = frmGraph::Default();
  window.show();
  window.activateWindow();
}

}  // namespace pelmora
