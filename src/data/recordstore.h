// The storage behind a record set: the records of one record source of one
// database file, addressed by position 0 .. RecordCount() - 1.
#pragma once

#include "platform/boundgrid.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace pelmora {

class LoadWatch;

enum class FieldType { Text, Memo, Integer, Real, Numeric, Boolean, DateTime, Blob, Guid, Other };

struct FieldInfo {
  QString name;
  FieldType type = FieldType::Text;
  int size = 0;            // declared size of a text field in characters; 0 when none
  bool notNull = false;
  bool primaryKey = false;  // part of the primary key
  QString declaredType;     // the type as the database declares it
};

// A value change: field index and the converted value (a null QVariant is NULL).
using FieldValues = std::vector<std::pair<int, QVariant>>;

class RecordStore {
 public:
  virtual ~RecordStore() = default;

  virtual const std::vector<FieldInfo>& Fields() const = 0;
  virtual std::int64_t RecordCount() const = 0;
  // True when no change may be made (read-only file or folder, Access file,
  // view, snapshot, statement over several tables, ...).
  virtual bool IsReadOnly() const = 0;

  // Reads every record once, in order, and feeds each to the grid when one is
  // given. Called once, right after the store is opened. A watch, when given,
  // may stop the load with its failure (canceled, out of memory).
  virtual void Load(BoundGrid* grid, LoadWatch* watch = nullptr) = 0;

  // The stored value of a field; a null QVariant for NULL.
  virtual QVariant Value(std::int64_t position, int field) const = 0;

  // Each change is one transaction: stored whole, or not at all and the file
  // left as it was. Failures throw pelmora::Failure with the data-source
  // number (3022, 3027, 3314, ...).
  virtual void UpdateRecord(std::int64_t position, const FieldValues& changes) = 0;
  // Stores a new record and returns its position (appended at the end).
  virtual std::int64_t AppendRecord(const FieldValues& values) = 0;
  // Deletes the record; the records after it move up one position.
  virtual void DeleteRecord(std::int64_t position) = 0;
};

}  // namespace pelmora
