// A Pelmora control in a shown, active window over a fresh SQLite file, with
// the helpers the control's tests share.
#pragma once

#include "control/pelmora.h"
#include "grid/flexgrid.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace pelmora::test {

// Records the control's 15 events in the order they are raised.
class EventLog {
 public:
  explicit EventLog(Pelmora& control);
  const QStringList& Events() const { return events_; }
  QStringList Only(const QStringList& names) const;
  void Clear() { events_.clear(); }

 private:
  QStringList events_;
  QObject receiver_;  // the connections' context: they end with the log
};

class ControlTest : public ::testing::Test {
 public:
  ControlTest();
  ~ControlTest() override;

  // Makes the database from the SQL, binds the control to the source and
  // refreshes it.
  QString Open(const QString& sql, const QString& source, const QString& recordsetType = QStringLiteral("1"));
  QString Query(const QString& sql) const { return QuerySqlite(databasePath_, sql); }

  // The centre of a cell on screen, in the grid's own pixels.
  QPoint CellCenter(int row, int col) const;
  void ClickCell(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void TypeInEditor(const QString& text);
  void PressInEditor(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  bool EditorOpen() const;
  QString EditorText() const;

  FlexGrid& Grid() const { return control_->Grid(); }

  TempDir dir_;
  MessageBoxRecorder boxes_;
  std::unique_ptr<QWidget> window_;
  Pelmora* control_ = nullptr;
  QWidget* other_ = nullptr;  // a second widget that can take the focus
  QString databasePath_;
};

// The centre of a cell on screen, in the grid's own pixels, as scrolled.
QPoint CellCenter(const FlexGrid& grid, int row, int col);

// A table of n rows: t(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER).
QString NumberedTableSql(int rows);

}  // namespace pelmora::test
