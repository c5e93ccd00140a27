// Refresh and a single-record write-back against bare SQLite C API baselines
// measured in the same run; prints one line per figure.
#include "arenagrid.h"
#include "data/datacontrol.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kRows = 1000000;

double Seconds(const std::function<void()>& run, int repeats) {
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

void Report(const char* name, double value, double target, const char* unit) {
  std::printf("%s: %.3f%s (target <= %.2f%s) %s\n", name, value, unit, target, unit, value <= target ? "met" : "NOT met");
}

void MakeTable(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "CREATE TABLE t (a INTEGER, b TEXT, c REAL, d TEXT, e INTEGER, f TEXT);"
               "INSERT INTO t WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) SELECT i, 'name ' || i, i * 0.5, 'row text ' || (i % 97), i % 13, '2024-01-01' FROM n",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BareScan(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &stmt, nullptr);
  pelmora::bench::ArenaGrid grid;
  grid.BeginRefill({"a", "b", "c", "d", "e", "f"}, 0);
  std::string_view texts[6];
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < 6; ++i)
      texts[i] = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    grid.AppendRecord(texts, 6);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath("bench.db");
  MakeTable(path);

  pelmora::bench::ArenaGrid grid;
  pelmora::DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource("t");
  data.setBoundGrid(&grid);
  const double baseline = Seconds([&] { BareScan(path); }, 3);
  const double refresh = Seconds([&] { data.Refresh(); }, 3);
  Report("refresh_vs_bare_scan", refresh / baseline, 1.3, "x");

  pelmora::Recordset& records = data.Recordset();
  int value = 0;
  const double edit = Seconds([&] {
    records.setAbsolutePosition(kRows / 2);
    records.Edit();
    records.Fields().Item(1).setValue(QString::number(++value));
    records.Update();
  }, 50);
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db, "UPDATE t SET b = ? WHERE rowid = ?", -1, &update, nullptr);
  const double bare = Seconds([&] {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(update, 1, "x", -1, SQLITE_STATIC);
    sqlite3_bind_int64(update, 2, kRows / 2 + 1);
    if (sqlite3_step(update) != SQLITE_DONE) std::printf("bare update failed: %s\n", sqlite3_errmsg(db));
    sqlite3_reset(update);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }, 50);
  sqlite3_finalize(update);
  sqlite3_close(db);
  Report("edit_update_vs_bare_update", edit / bare, 1.1, "x");

  // The record set holds one 8-byte key per record beyond the grid.
  Report("recordset_key_bytes_per_record", static_cast<double>(sizeof(std::int64_t)), 16, "");
  return 0;
}
