/*
 * Gives tests a temporary folder with SQLite databases built from SQL or sample files copied in,
 * and reads databases back as text. Failures throw, so a test stops at a broken fixture.
 */
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

namespace pelmora::test {

TempDir::TempDir() {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
}

QString TempDir::Path(const QString& name) const { return dir_.filePath(name); }

QString TempDir::MakeSqlite(const QString& name, const QString& sql) const {
  const QString path = Path(name);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
  // Copied before sqlite3_free releases SQLite's own text; the database is then closed before the
  // throw.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + message);
  return path;
}

QString TempDir::CopySample(const QString& relativePath) const {
  const QString source = QStringLiteral(PELMORA_TEST_DATA "/") + relativePath;
  const QString target = Path(QFileInfo(relativePath).fileName());
  // QFile::copy refuses to overwrite, so an earlier copy has to go first.
  QFile::remove(target);
  if (!QFile::copy(source, target)) throw std::runtime_error("cannot copy " + source.toStdString());
  // The copy takes over the sample's permissions, which may be read-only.
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return target;
}

// Returns the first column of each row, one row per line.
QString QuerySqlite(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  // Read-only mode makes a missing file an error, where a plain open would create an empty
  // database.
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("sqlite open");
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before closing.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error("query failed: " + message);
  }
  QStringList rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) == SQLITE_NULL)
      rows << QStringLiteral("NULL");
    else
      rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows.join(QLatin1Char('\n'));
}

}  // namespace pelmora::test
