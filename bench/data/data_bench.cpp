// Refresh into the real grid, a single-record write-back and the record set's
// own memory, each against a bare SQLite C API baseline measured in the same
// run; prints one line per figure.
#include "benchsupport.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kRows = 1000000;
constexpr int kColumns = 6;

using pelmora::bench::HeapInUse;
using pelmora::bench::ReportAtMost;
using pelmora::bench::Seconds;

void MakeTable(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "CREATE TABLE t (a INTEGER, b TEXT, c REAL, d TEXT, e INTEGER, f TEXT);"
               "INSERT INTO t WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) SELECT i, 'name ' || i, i * 0.5, 'row text ' || (i % 97), i % 13, '2024-01-01' FROM n",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Prepare SELECT *, step every row, read every column as text.
std::size_t BareScan(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &stmt, nullptr);
  std::size_t bytes = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < kColumns; ++i) {
      const unsigned char* text = sqlite3_column_text(stmt, i);
      bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)) + (text != nullptr);
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return bytes;
}

// A bare UPDATE by rowid in its own transaction, on a connection opened as
// SQLite opens one by default. Each write stores a new value: SQLite skips a
// write of bytes a record already holds, which would leave nothing to commit.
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath("bench.db");
  MakeTable(path);

  // The record set's own memory: opened without a grid, so nothing else grows.
  {
    pelmora::DataControl data;
    data.setDatabaseName(path);
    data.setRecordSource("t");
    const std::size_t before = HeapInUse();
    data.Refresh();
    const std::size_t after = HeapInUse();
    const double perRecord = static_cast<double>(after - before) / data.Recordset().RecordCount();
    ReportAtMost("recordset_heap_bytes_per_record", perRecord, 16, "", 3);
  }

  pelmora::FlexGrid grid;
  pelmora::DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource("t");
  data.setBoundGrid(&grid);
  // Alternated, best of each, so that both see the same state of the machine.
  double baseline = 1e30;
  double refresh = 1e30;
  std::size_t scanned = 0;
  for (int i = 0; i < 3; ++i) {
    baseline = std::min(baseline, Seconds([&] { scanned += BareScan(path); }));
    refresh = std::min(refresh, Seconds([&] { data.Refresh(); }));
  }
  if (grid.Rows() != kRows + 1 || scanned == 0) std::printf("refresh filled %d rows\n", grid.Rows());
  std::printf("(bare scan %.0f ms, Refresh into FlexGrid %.0f ms)\n", baseline * 1e3, refresh * 1e3);
  ReportAtMost("refresh_into_flexgrid_vs_bare_scan", refresh / baseline, 1.3, "x", 3);

  // Each write is a commit to disk, whose cost varies: alternate rounds of
  // both and compare the totals.
  pelmora::Recordset& records = data.Recordset();
  BareUpdate bare(path);
  constexpr int kRounds = 10;
  constexpr int kWritesPerRound = 20;
  double edit = 0;
  double plain = 0;
  int value = 0;
  for (int round = 0; round < kRounds; ++round) {
    edit += Seconds([&] {
      for (int i = 0; i < kWritesPerRound; ++i) {
        records.setAbsolutePosition(kRows / 2);
        records.Edit();
        records.Fields().Item(1).setValue(QString::number(++value));
        records.Update();
      }
    });
    plain += Seconds([&] {
      for (int i = 0; i < kWritesPerRound; ++i) bare.Run(kRows / 2 + 1, std::to_string(++value));
    });
  }
  const double writes = kRounds * kWritesPerRound;
  std::printf("(Update %.1f us, bare UPDATE %.1f us a write)\n", edit / writes * 1e6, plain / writes * 1e6);
  ReportAtMost("edit_update_vs_bare_update", edit / plain, 1.1, "x", 3);
  return 0;
}
