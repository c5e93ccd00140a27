/*
 * Packs SQLite rows into one byte string and reads single cells back as QVariants. AppendRow adds
 * a cell's bytes and its end offset in row order; Value finds a cell through these offsets,
 * without scanning.
 */
#include "data/snapshotrows.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <sqlite3.h>

namespace pelmora {

void SnapshotRows::AppendRow(sqlite3_stmt* stmt, int firstColumn) {
  for (int i = firstColumn; i < firstColumn + fieldCount_; ++i) {
    const int type = sqlite3_column_type(stmt, i);
    // Value switches on this same code. A NULL cell is this one byte.
    cells_.push_back(static_cast<char>(type));
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(stmt, i);
      cells_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if (type == SQLITE_FLOAT) {
      const double value = sqlite3_column_double(stmt, i);
      cells_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
      // Fetched before the length, because sqlite3_column_text may convert the value to UTF-8 and
      // the length must count the converted bytes.
      const void* bytes = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, i)) : sqlite3_column_blob(stmt, i);
      cells_.append(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)));
    }
    ends_.push_back(cells_.size());
  }
}

QVariant SnapshotRows::Value(std::int64_t row, int field) const {
  // With 3 fields, field 1 of row 2 is cell 7, which spans ends_[7] to ends_[8].
  const std::size_t cell = static_cast<std::size_t>(row * fieldCount_ + field);
  const char* begin = cells_.data() + ends_[cell];
  const std::size_t size = ends_[cell + 1] - ends_[cell] - 1;
  const char* bytes = begin + 1;
  switch (*begin) {
    case SQLITE_INTEGER: {
      sqlite3_int64 value = 0;
      // A cell can start at any offset, so the number may be unaligned and is copied out.
      std::memcpy(&value, bytes, sizeof value);
      return static_cast<qlonglong>(value);
    }
    case SQLITE_FLOAT: {
      double value = 0;
      std::memcpy(&value, bytes, sizeof value);
      return value;
    }
    case SQLITE_TEXT: return QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    case SQLITE_BLOB: return QByteArray(bytes, static_cast<qsizetype>(size));
    default: return QVariant();
  }
}

}  // namespace pelmora
