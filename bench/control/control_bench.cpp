// The control as a container holds it: its first Refresh of a big table in a
// fresh process, the memory a bound cell costs, and a cell edit written back,
// each against a bare SQLite C API baseline doing the same work.
//
// Run without arguments it makes the table and starts itself once per
// measurement ("--refresh DB", "--scan DB"), so every Refresh is a user's
// first open: no cache of ours is warm, only the OS's file cache.
#include "benchsupport.h"
#include "benchtable.h"
#include "control/pelmora.h"
#include "grid/flexgrid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <charconv>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kRows = pelmora::bench::kTableRows;
constexpr int kColumns = pelmora::bench::kTableColumns;
constexpr int kRefreshPairs = 7;
constexpr int kWritePairs = 51;

using pelmora::bench::HeapInUse;
using pelmora::bench::MakeTable;
using pelmora::bench::Median;
using pelmora::bench::ReportAtMost;
using pelmora::bench::Seconds;

// Prepare SELECT *, step every row, read every cell as text, REALs formatted
// with std::to_chars as the grid shows them.
std::size_t BareScan(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &stmt, nullptr);
  std::size_t bytes = 0;
  char number[32];
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < kColumns; ++i) {
      if (sqlite3_column_type(stmt, i) == SQLITE_FLOAT) {
        bytes += static_cast<std::size_t>(std::to_chars(number, number + sizeof number, sqlite3_column_double(stmt, i)).ptr - number);
        continue;
      }
      const unsigned char* text = sqlite3_column_text(stmt, i);
      bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)) + (text != nullptr);
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return bytes;
}

// A window holding one control, shown as a container shows it.
struct Container {
  QWidget window;
  pelmora::Pelmora* control;

  Container() {
    auto* layout = new QVBoxLayout(&window);
    control = new pelmora::Pelmora(&window);
    layout->addWidget(control);
    window.resize(900, 520);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }
  void Bind(const QString& path) {
    control->setDatabaseName(path);
    control->setRecordSource(QStringLiteral("t"));
  }
};

// Child: the first Refresh of the control, a repeat one, and the bytes a cell costs.
int RunRefresh(const QString& path) {
  Container container;
  container.Bind(path);
  const std::size_t before = HeapInUse();
  const double first = Seconds([&] { container.control->Refresh(); });
  const std::size_t after = HeapInUse();
  QApplication::processEvents();
  const double repeat = Seconds([&] { container.control->Refresh(); });
  if (container.control->Rows() != kRows + 1 || container.control->FindError()) {
    std::fprintf(stderr, "Refresh filled %d rows\n", container.control->Rows());
    return 1;
  }
  const double cellBytes = static_cast<double>(after - before) / (static_cast<double>(kRows) * kColumns);
  std::printf("%.6f %.6f %.3f\n", first, repeat, cellBytes);
  return 0;
}

int RunScan(const QString& path) {
  std::size_t bytes = 0;
  const double seconds = Seconds([&] { bytes = BareScan(path); });
  if (bytes == 0) return 1;
  std::printf("%.6f\n", seconds);
  return 0;
}

// Starts this program again for one measurement; its numbers, or none.
std::vector<double> Measure(const QString& mode, const QString& path) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {mode, path});
  std::vector<double> numbers;
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    return numbers;
  }
  for (const QByteArray& word : child.readAllStandardOutput().simplified().split(' ')) numbers.push_back(word.toDouble());
  return numbers;
}

// A bare UPDATE by rowid in its own transaction, on a connection opened as
// SQLite opens one by default.
class BareUpdate {
 public:
  explicit BareUpdate(const QString& path) {
    sqlite3_open(path.toUtf8().constData(), &db_);
    sqlite3_prepare_v2(db_, "UPDATE t SET b = ? WHERE rowid = ?", -1, &update_, nullptr);
  }
  ~BareUpdate() {
    sqlite3_finalize(update_);
    sqlite3_close(db_);
  }
  void Run(std::int64_t rowid, const std::string& value) {
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(update_, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    sqlite3_bind_int64(update_, 2, rowid);
    if (sqlite3_step(update_) != SQLITE_DONE) std::printf("bare update failed: %s\n", sqlite3_errmsg(db_));
    sqlite3_reset(update_);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      std::printf("bare commit failed: %s\n", sqlite3_errmsg(db_));
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
};

// Opens the editor over the cell with a click, as a user does, and types the
// text.
void OpenAndType(pelmora::Pelmora& control, const QPoint& cell, const QString& text) {
  pelmora::FlexGrid& grid = control.Grid();
  const QPointF at(cell);
  QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&grid, &press);
  QApplication::sendEvent(&grid, &release);
  qobject_cast<QLineEdit*>(&control.CellEditorWidget())->setText(text);
}

// Each pair: one edit written back through the control (the focus leaving the
// editor stores it) and one bare UPDATE, both writing a new value (SQLite
// skips a write of bytes a record already holds).
bool MeasureWrites(const QString& path) {
  Container container;
  container.Bind(path);
  container.control->Refresh();
  pelmora::FlexGrid& grid = container.control->Grid();
  constexpr int kRow = kRows / 2 + 1;
  grid.setTopRow(kRow);
  QApplication::processEvents();
  // Column 2 (field b) of the top scrolling row.
  const QPoint cell(pelmora::TwipsToPixelsX(grid.ColWidth(0) + grid.ColWidth(1) + grid.ColWidth(2) / 2),
                    pelmora::TwipsToPixelsY(grid.RowHeight(0) + grid.RowHeight(kRow) / 2));
  BareUpdate bare(path);
  std::vector<double> ratios;
  std::vector<double> edits;
  std::vector<double> plains;
  int value = 0;
  for (int i = 0; i < kWritePairs; ++i) {
    OpenAndType(*container.control, cell, QString::number(++value));
    const double edit = Seconds([&] { grid.setFocus(Qt::OtherFocusReason); });
    const double plain = Seconds([&] { bare.Run(kRow, std::to_string(++value)); });
    edits.push_back(edit);
    plains.push_back(plain);
    ratios.push_back(edit / plain);
  }
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT b FROM t WHERE rowid = ?", -1, &stmt, nullptr);
  sqlite3_bind_int64(stmt, 1, kRow);
  const bool stored = sqlite3_step(stmt) == SQLITE_ROW &&
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == std::to_string(value);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  if (!stored || container.control->FindError()) {
    std::printf("the edits through the control were not all stored\n");
    return false;
  }
  std::printf("(cell write-back through the control %.1f us, bare UPDATE %.1f us, medians of %d pairs)\n",
              Median(edits) * 1e6, Median(plains) * 1e6, kWritePairs);
  ReportAtMost("cell_write_back_vs_bare_update", Median(ratios), 1.1, "x", 3);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == QStringLiteral("--refresh")) return RunRefresh(args[2]);
  if (args.size() == 3 && args[1] == QStringLiteral("--scan")) return RunScan(args[2]);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.db"));
  MakeTable(path);
  BareScan(path);  // the OS's file cache warm for both sides

  std::vector<double> ratios, firsts, repeats, scans, cellBytes;
  for (int i = 0; i < kRefreshPairs; ++i) {
    // Which side runs first alternates, so neither always finds the machine calmer.
    std::vector<double> refresh, scan;
    if (i % 2) {
      scan = Measure(QStringLiteral("--scan"), path);
      refresh = Measure(QStringLiteral("--refresh"), path);
    } else {
      refresh = Measure(QStringLiteral("--refresh"), path);
      scan = Measure(QStringLiteral("--scan"), path);
    }
    if (refresh.size() != 3 || scan.size() != 1) {
      std::printf("a measurement run failed\n");
      return 1;
    }
    firsts.push_back(refresh[0]);
    repeats.push_back(refresh[1] / scan[0]);
    cellBytes.push_back(refresh[2]);
    scans.push_back(scan[0]);
    ratios.push_back(refresh[0] / scan[0]);
  }
  std::printf("(bare scan %.0f ms, first Refresh of the control %.0f ms, medians of %d paired runs in fresh processes;"
              " a repeat Refresh in the same process takes %.3fx the scan)\n",
              Median(scans) * 1e3, Median(firsts) * 1e3, kRefreshPairs, Median(repeats));
  ReportAtMost("control_first_refresh_vs_bare_scan", Median(ratios), 1.3, "x", 3);
  ReportAtMost("control_bytes_per_cell", Median(cellBytes), 32, " bytes", 1);

  return MeasureWrites(path) ? 0 : 1;
}
