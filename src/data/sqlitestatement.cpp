/*
 * Owns one prepared statement from preparation to finalization and turns errors of preparing and
 * stepping into DataFailure. A run goes Reset, Bind with indexes from 1, then Step; Column, with
 * indexes from 0, reads the row Step has just reported. The connection is borrowed and not closed
 * here.
 */
#include "data/sqlitestatement.h"

#include "data/dataerrors.h"

#include <QByteArray>
#include <sqlite3.h>
#include <utility>

namespace pelmora {

void ThrowSqliteFailure(sqlite3* db, int code) {
  // sqlite3_errmsg describes the latest call on the connection, so no other call may come between
  // the failure and this one.
  const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
  throw DataFailure(SqliteErrorNumber(code), QStringLiteral("(%1)").arg(message));
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
  const QByteArray text = sql.toUtf8();
  const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr);
  // The destructor doesn't run when a constructor throws, but a failed prepare leaves stmt_ null,
  // so nothing leaks.
  if (rc != SQLITE_OK) ThrowSqliteFailure(db, rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // The old statement goes to the other object and is finalized with it. Assigning an empty
  // temporary therefore finalizes at once.
  std::swap(db_, other.db_);
  std::swap(stmt_, other.stmt_);
  return *this;
}

void SqliteStatement::Reset() {
  // sqlite3_reset keeps the bindings, hence the second call; a parameter that isn't bound again
  // then runs as NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void SqliteStatement::Bind(int index, qint64 value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::Bind(int index, const QVariant& value) {
  if (value.isNull()) {
    sqlite3_bind_null(stmt_, index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      sqlite3_bind_int64(stmt_, index, value.toLongLong());
      break;
    case QMetaType::Double:
      sqlite3_bind_double(stmt_, index, value.toDouble());
      break;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this block ends.
      sqlite3_bind_blob64(stmt_, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const QByteArray text = value.toString().toUtf8();
      sqlite3_bind_text64(stmt_, index, text.constData(), static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
      break;
    }
  }
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Ends the failed run. The reset reports the same error again, so the message read next still
  // fits.
  sqlite3_reset(stmt_);
  ThrowSqliteFailure(db_, rc);
}

QVariant SqliteStatement::Column(int index) const {
  switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER: return static_cast<qlonglong>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, index);
    case SQLITE_TEXT:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)),
                               sqlite3_column_bytes(stmt_, index));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, index)), sqlite3_column_bytes(stmt_, index));
    default: return QVariant();
  }
}

}  // namespace pelmora
