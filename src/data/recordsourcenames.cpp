/*
 * Lists the tables of an Access file through its shared session, or the tables and views of an
 * SQLite file through a read-only connection opened just for this query.
 */
#include "data/recordsourcenames.h"

#include "data/accessstore.h"
#include "data/filekind.h"
#include "platform/failure.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace pelmora {

QStringList RecordSourceNames(const QString& databasePath) {
  FileKind kind = FileKind::Unknown;
  try {
    kind = KindOfFile(databasePath);
    if (kind == FileKind::Access) {
      QStringList tables = SharedAccessSession(databasePath)->TableNames();
      // Sorted without regard to case, while the ORDER BY below compares bytes and puts Zoo before
      // apple.
      tables.sort(Qt::CaseInsensitive);
      return tables;
    }
  } catch (const Failure&) {
    return {};
  }
  QStringList names;
  if (kind != FileKind::Sqlite) return names;
  sqlite3* db = nullptr;
  // An absolute path never reads as a URI.
  const QByteArray file = QFileInfo(databasePath).absoluteFilePath().toUtf8();
  if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle that has to be closed.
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
  // Finalized first, since sqlite3_close refuses a connection with open statements.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return names;
}

}  // namespace pelmora
