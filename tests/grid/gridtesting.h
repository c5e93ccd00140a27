// Helpers for the grid tests: a shown grid, cell positions, an event recorder.
#pragma once

#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "platform/twips.h"
#include "support/failureof.h"

#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>

namespace pelmora::test {

// A grid of rows x cols shown at 600 x 300 pixels, cell (r, c) holding "r,c".
inline std::unique_ptr<FlexGrid> MakeGrid(int rows, int cols) {
  auto grid = std::make_unique<FlexGrid>();
  grid->resize(600, 300);
  grid->setRows(rows);
  grid->setCols(cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  grid->show();
  return grid;
}

// The centre of a cell of an unscrolled grid, in pixels.
inline QPoint CellCenter(const FlexGrid& grid, int row, int col) {
  int x = 0;
  for (int c = 0; c < col; ++c) x += TwipsToPixelsX(grid.ColWidth(c));
  const int h = TwipsToPixelsY(grid.RowHeight(0));
  return QPoint(x + TwipsToPixelsX(grid.ColWidth(col)) / 2, row * h + h / 2);
}

// Records the grid's events by name, with the current cell at each.
struct EventLog {
  explicit EventLog(FlexGrid& grid) : grid_(grid) {
    Watch(&FlexGrid::Click, "Click");
    Watch(&FlexGrid::DblClick, "DblClick");
    Watch(&FlexGrid::SelChange, "SelChange");
    Watch(&FlexGrid::RowColChange, "RowColChange");
    Watch(&FlexGrid::EnterCell, "EnterCell");
    Watch(&FlexGrid::LeaveCell, "LeaveCell");
    Watch(&FlexGrid::Scroll, "Scroll");
    Watch(&FlexGrid::GotFocus, "GotFocus");
    QObject::connect(&grid, &FlexGrid::MouseDown, [this](int, int, double, double) { Add("MouseDown"); });
    QObject::connect(&grid, &FlexGrid::MouseUp, [this](int, int, double, double) { Add("MouseUp"); });
    QObject::connect(&grid, &FlexGrid::Validate, [this](bool&) { Add("Validate"); });
  }

  // Names without the cells, leaving out the given ones.
  QStringList Names(const QStringList& without = {}) const {
    QStringList names;
    for (const QString& entry : entries)
      if (!without.contains(entry.section('@', 0, 0))) names << entry.section('@', 0, 0);
    return names;
  }

  QStringList entries;  // "Name@row,col"

 private:
  void Add(const char* name) {
    entries << QStringLiteral("%1@%2,%3").arg(QLatin1String(name)).arg(grid_.Row()).arg(grid_.Col());
  }
  void Watch(void (FlexGrid::*signal)(), const char* name) {
    QObject::connect(&grid_, signal, [this, name] { Add(name); });
  }
  FlexGrid& grid_;
};

}  // namespace pelmora::test
