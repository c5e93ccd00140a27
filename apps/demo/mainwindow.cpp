#include "mainwindow.h"

#include "charts/chartwindowlauncher.h"
#include "charts/chartwizard.h"
#include "charts/frmgraph.h"
#include "control/databaseerrormessage.h"
#include "control/pelmora.h"
#include "data/dataerrors.h"
#include "data/filekind.h"
#include "grid/flexgrid.h"
#include "opendialog.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

namespace pelmora {

namespace {

QPointer<MainWindow>& ChartOwner() {
  static QPointer<MainWindow> owner;
  return owner;
}

// The chart window as a window of the main window: it stays above it, goes
// with it, and the main window's shortcuts don't act while it is in front.
// Window managers keep a window above its owner only for a dialog's type of
// window, so it takes that type, with its own buttons, not modal.
void ShowOwnedChartWindow() {
  frmGraph& chart = frmGraph::Default();
  if (MainWindow* owner = ChartOwner(); owner && chart.parentWidget() != owner)
    chart.setParent(owner, (chart.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  ShowChartWindow();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  ChartOwner() = this;
  SetChartWindowLauncher(&ShowOwnedChartWindow);
  setWindowTitle(tr("Pelmora demo"));
  control_ = new Pelmora(this);
  setCentralWidget(control_);
  status_ = new QLabel(this);
  statusBar()->addWidget(status_, 1);
  BuildActions();
  RelayEvents();
  resize(900, 520);
  ShowStatus();
}

void MainWindow::BuildActions() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  QAction* open = file->addAction(tr("&Open..."), this, &MainWindow::ChooseDatabase);
  open->setShortcut(QKeySequence::Open);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Quit);

  QMenu* records = menuBar()->addMenu(tr("&Records"));
  QToolBar* bar = addToolBar(tr("Records"));
  bar->setObjectName(QStringLiteral("recordsToolBar"));
  struct Entry {
    QString name;
    QString text;
    QKeySequence key;
    void (Pelmora::*method)();
  };
  const Entry entries[] = {
      {QStringLiteral("Refresh"), tr("Refresh"), QKeySequence(Qt::Key_F5), &Pelmora::Refresh},
      {QStringLiteral("MoveFirst"), tr("First"), QKeySequence(Qt::CTRL | Qt::Key_Home), &Pelmora::MoveFirst},
      {QStringLiteral("MovePrevious"), tr("Previous"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), &Pelmora::MovePrevious},
      {QStringLiteral("MoveNext"), tr("Next"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), &Pelmora::MoveNext},
      {QStringLiteral("MoveLast"), tr("Last"), QKeySequence(Qt::CTRL | Qt::Key_End), &Pelmora::MoveLast},
      {QStringLiteral("AddNewRow"), tr("Add"), QKeySequence(Qt::CTRL | Qt::Key_N), &Pelmora::AddNewRow},
      {QStringLiteral("Update"), tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &Pelmora::Update},
      {QStringLiteral("DeleteRow"), tr("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), &Pelmora::DeleteRow},
      {QStringLiteral("CancelUpdate"), tr("Cancel"), QKeySequence(Qt::CTRL | Qt::Key_Z), &Pelmora::CancelUpdate},
      {QStringLiteral("DataToGraph"), tr("Chart data"), QKeySequence(Qt::CTRL | Qt::Key_G), &Pelmora::DataToGraph},
      {QStringLiteral("DrawGraph"), tr("Draw chart"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), &Pelmora::DrawGraph},
  };
  for (const Entry& entry : entries) {
    if (entry.method == &Pelmora::DataToGraph) {
      records->addSeparator();
      bar->addSeparator();
    }
    QAction* action = records->addAction(entry.text);
    action->setObjectName(entry.name);
    action->setShortcut(entry.key);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(entry.text, entry.key.toString(QKeySequence::NativeText)));
    const auto method = entry.method;
    const QString name = entry.name;
    connect(action, &QAction::triggered, this, [this, name, method] { Call(name, method); });
    bar->addAction(action);
  }

  bar->addSeparator();
  bar->addWidget(new QLabel(tr(" Record set: "), bar));
  typeChooser_ = new QComboBox(bar);
  typeChooser_->setObjectName(QStringLiteral("recordsetType"));
  typeChooser_->addItems({tr("Table"), tr("Dynaset"), tr("Snapshot")});
  typeChooser_->setCurrentIndex(1);
  bar->addWidget(typeChooser_);
  connect(typeChooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
    control_->setRecordsetType(QString::number(index));
    Call(QStringLiteral("Refresh"), &Pelmora::Refresh);
  });
}

void MainWindow::RelayEvents() {
  const std::pair<const char*, void (Pelmora::*)()> events[] = {
      {"Click", &Pelmora::Click},         {"Compare", &Pelmora::Compare},   {"DblClick", &Pelmora::DblClick},
      {"EnterCell", &Pelmora::EnterCell}, {"KeyDown", &Pelmora::KeyDown},   {"KeyPress", &Pelmora::KeyPress},
      {"KeyUp", &Pelmora::KeyUp},         {"LeaveCell", &Pelmora::LeaveCell}, {"MouseDown", &Pelmora::MouseDown},
      {"MouseUp", &Pelmora::MouseUp},     {"RowColChange", &Pelmora::RowColChange}, {"Scroll", &Pelmora::Scroll},
      {"SelChange", &Pelmora::SelChange}, {"Validate", &Pelmora::Validate},
  };
  // MouseMove is left out: it would drown every other event in the status line.
  for (const auto& [name, signal] : events) {
    const QString event = QString::fromLatin1(name);
    connect(control_, signal, this, [this, event] {
      lastEvent_ = event;
      ShowStatus();
    });
  }
}

void MainWindow::Call(const QString& name, void (Pelmora::*method)()) {
  // As a button that takes the focus would: the cell being edited is stored
  // (or refused) before the method runs. Cancel abandons it instead, as
  // CancelUpdate hides the editor without taking its text.
  if (method != &Pelmora::CancelUpdate)
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  (control_->*method)();
  bool failed = false;
  // The chart methods fail back to their caller: the container tells the user.
  if (control_->LastErrorNumber() != 0) {
    MsgBox(control_->LastErrorDescription());
    failed = true;
  }
  // The record operations report their own failures and leave FindError set;
  // the chart methods never touch it.
  const bool charts = method == &Pelmora::DataToGraph || method == &Pelmora::DrawGraph;
  if (!charts && control_->FindError()) failed = true;
  lastEvent_ = name + (failed ? tr(" failed") : tr(" done"));
  ShowStatus();
  // Back to the grid, where the current cell shows, unless the call put the
  // focus somewhere (the editor over a new row, a chart window).
  if (!focusWidget()) control_->Grid().setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowStatus() {
  status_->setText(tr("%1 - %2    FindError: %3    Last event: %4")
                       .arg(control_->DatabaseName().isEmpty() ? tr("(no database)") : control_->DatabaseName(),
                            control_->RecordSource(), control_->FindError() ? tr("True") : tr("False"),
                            lastEvent_.isEmpty() ? tr("(none)") : lastEvent_));
}

namespace {

// Why a file offers no table or view, in the control's words for a file that
// can't be opened.
QString WhyNothingOpens(const QString& path) {
  try {
    if (KindOfFile(path) == FileKind::Unknown) throw DataFailure(kUnrecognisedFormat, path);
  } catch (const Failure& failure) {
    return DatabaseErrorText(static_cast<std::int16_t>(failure.Number()), failure.Description());
  }
  return MainWindow::tr("The file has no table or view to open.");
}

}  // namespace

void MainWindow::OpenDatabase(const QString& path, const QString& recordSource) {
  if (recordSource.isEmpty()) {
    // The control would open nothing and say nothing: tell why, and keep
    // what it shows.
    const QString why = WhyNothingOpens(path);
    MsgBox(why);
    lastEvent_ = tr("Open of %1 failed: %2").arg(path, why.section(QLatin1Char('\n'), -1));
    ShowStatus();
    return;
  }
  control_->setDatabaseName(path);
  control_->setRecordSource(recordSource);
  control_->setRecordsetType(QString::number(typeChooser_->currentIndex()));
  Call(QStringLiteral("Refresh"), &Pelmora::Refresh);
}

void MainWindow::ChooseDatabase() {
  OpenDialog dialog(control_->DatabaseName(), control_->RecordSource(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  OpenDatabase(dialog.DatabasePath(), dialog.RecordSource());
}

}  // namespace pelmora
