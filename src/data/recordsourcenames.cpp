#include "data/recordsourcenames.h"

#include "data/accessstore.h"
#include "platform/failure.h"

#include <QFile>
#include <sqlite3.h>

namespace pelmora {

namespace {

bool IsAccessFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(20);
  return head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB";
}

}  // namespace

QStringList RecordSourceNames(const QString& databasePath) {
  if (IsAccessFile(databasePath)) {
    try {
      QStringList tables = AccessTableNames(databasePath);
      tables.sort(Qt::CaseInsensitive);
      return tables;
    } catch (const Failure&) {
      return {};
    }
  }
  QStringList names;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return names;
  }
  sqlite3_stmt* stmt = nullptr;
  const char* sql =
      "SELECT name FROM sqlite_schema WHERE type IN ('table','view') AND name NOT LIKE 'sqlite_%' ORDER BY name";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
      names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return names;
}

}  // namespace pelmora
