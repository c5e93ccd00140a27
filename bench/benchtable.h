// The table the data and control benchmarks read: 1,000,000 rows of six
// columns (integers, texts, a REAL), made once per run in a temporary file.
#pragma once

#include <QString>
#include <sqlite3.h>

namespace pelmora::bench {

constexpr int kTableRows = 1000000;
constexpr int kTableColumns = 6;

inline void MakeTable(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "CREATE TABLE t (a INTEGER, b TEXT, c REAL, d TEXT, e INTEGER, f TEXT);"
               "INSERT INTO t WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) SELECT i, 'name ' || i, i * 0.5, 'row text ' || (i % 97), i % 13, '2024-01-01' FROM n",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace pelmora::bench
