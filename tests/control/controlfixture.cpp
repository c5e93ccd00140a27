/*
 * Sets up a live control in an active window and drives it with simulated mouse and key input.
 * Open writes a database file, hands its path, source and type to the control and refreshes it;
 * the click and typing helpers then act on the grid and the cell editor, and Query reads the file
 * of the latest Open. Clicks depend on CellCenter, which turns the grid's twips and scroll
 * position into pixels. The event log connects to the control's signals and notes their names as
 * they arrive.
 */
#include "controlfixture.h"

#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace pelmora::test {

EventLog::EventLog(Pelmora& control) {
  const std::pair<const char*, void (Pelmora::*)()> events[] = {
      {"Click", &Pelmora::Click},         {"Compare", &Pelmora::Compare},     {"DblClick", &Pelmora::DblClick},
      {"EnterCell", &Pelmora::EnterCell}, {"KeyDown", &Pelmora::KeyDown},     {"KeyPress", &Pelmora::KeyPress},
      {"KeyUp", &Pelmora::KeyUp},         {"LeaveCell", &Pelmora::LeaveCell}, {"MouseDown", &Pelmora::MouseDown},
      {"MouseMove", &Pelmora::MouseMove}, {"MouseUp", &Pelmora::MouseUp},     {"RowColChange", &Pelmora::RowColChange},
      {"Scroll", &Pelmora::Scroll},       {"SelChange", &Pelmora::SelChange}, {"Validate", &Pelmora::Validate},
  };
  for (const auto& [name, signal] : events) {
    const QString event = QString::fromLatin1(name);
    QObject::connect(&control, signal, &receiver_, [this, event] { events_ << event; });
  }
}

// Keeps order and repeats, so a signal raised twice appears twice.
QStringList EventLog::Only(const QStringList& names) const {
  QStringList picked;
  for (const QString& e : events_)
    if (names.contains(e)) picked << e;
  return picked;
}

ControlTest::ControlTest() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  // The window is the parent of both widgets and deletes them with itself; control_ and other_ own
  // nothing.
  control_ = new Pelmora(window_.get());
  other_ = new QLineEdit(window_.get());
  layout->addWidget(control_);
  layout->addWidget(other_);
  window_->resize(700, 400);
  window_->show();
  QApplication::setActiveWindow(window_.get());
  // Keyboard focus, which opens and commits edits, works only in an active window.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

ControlTest::~ControlTest() = default;

QString ControlTest::Open(const QString& sql, const QString& source, const QString& recordsetType) {
  // The counter gives each Open its own file name, so a second Open within a test does not write
  // into the file still bound.
  static int opened = 0;
  databasePath_ = dir_.MakeSqlite(QStringLiteral("test%1.db").arg(++opened), sql);
  control_->setDatabaseName(databasePath_);
  control_->setRecordSource(source);
  control_->setRecordsetType(recordsetType);
  control_->Refresh();
  return databasePath_;
}

QPoint ControlTest::CellCenter(int row, int col) const { return test::CellCenter(Grid(), row, col); }

QPoint CellCenter(const FlexGrid& g, int row, int col) {
  double x = 0;
  for (int c = 0; c < g.FixedCols() && c < col; ++c) x += g.ColWidth(c);
  // Scrolled-off cells take no space: with one fixed column and LeftCol 3, column 4 starts after
  // the widths of columns 0 and 3. The cell must be in view for the point to be meaningful.
  if (col >= g.FixedCols())
    for (int c = g.LeftCol(); c < col; ++c) x += g.ColWidth(c);
  double y = 0;
  for (int r = 0; r < g.FixedRows() && r < row; ++r) y += g.RowHeight(r);
  if (row >= g.FixedRows())
    for (int r = g.TopRow(); r < row; ++r) y += g.RowHeight(r);
  x += g.ColWidth(col) / 2;
  y += g.RowHeight(row) / 2;
  return {TwipsToPixelsX(x), TwipsToPixelsY(y)};
}

void ControlTest::ClickCell(int row, int col, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(&Grid(), Qt::LeftButton, modifiers, CellCenter(row, col));
}

void ControlTest::TypeInEditor(const QString& text) {
  QWidget& editor = control_->CellEditorWidget();
  for (QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(&editor, c.toLatin1());
      continue;
    }
    // A character no key of the test keyboard has arrives as the text of a key event.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&editor, &press);
  }
}

void ControlTest::PressInEditor(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&control_->CellEditorWidget(), key, modifiers);
}

bool ControlTest::EditorOpen() const { return !control_->CellEditorWidget().isHidden(); }

QString ControlTest::EditorText() const { return static_cast<QLineEdit&>(control_->CellEditorWidget()).text(); }

QString NumberedTableSql(int rows) {
  // For 3 rows, record 2 is (2, 'name2', 20). The recursion's first row does not depend on the
  // limit, so 0 would still give one record.
  return QStringLiteral(
             "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
             "INSERT INTO t(id, name, qty) SELECT i, 'name' || i, i * 10 FROM n;")
      .arg(rows);
}

}  // namespace pelmora::test
