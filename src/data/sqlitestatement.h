// A prepared SQLite statement that finalizes itself; binds QVariant values.
#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace pelmora {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Prepares one statement; fails with the data-source number of the error.
  SqliteStatement(sqlite3* db, const QString& sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  sqlite3_stmt* Get() const { return stmt_; }
  // Resets the statement and clears its bindings for the next run.
  void Reset();
  void Bind(int index, const QVariant& value);
  void Bind(int index, qint64 value);
  // One step; true for a row, false when done. Fails with the number of the error.
  bool Step();
  // A column as a value: qlonglong, double, QString, QByteArray or null.
  QVariant Column(int index) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// The failure for an SQLite result code, with the database's message.
[[noreturn]] void ThrowSqliteFailure(sqlite3* db, int code);

}  // namespace pelmora
