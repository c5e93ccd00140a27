// A record store over one table, view or read-only SELECT statement of an
// SQLite file. Tables are addressed by key (rowid, or the primary key of a
// table without rowid); views, statements and snapshots are read-only copies.
#pragma once

#include "data/recordstore.h"

#include <QString>
#include <memory>

namespace pelmora {

class SqliteStore : public RecordStore {
 public:
  struct Options {
    bool tableOnly = false;  // table-type record set: base tables only
    bool snapshot = false;   // a read-only copy taken at open
    bool readOnly = false;
    bool exclusive = false;
    int busyTimeoutMs = 2000;  // how long a statement waits for another connection's lock before 3260
  };

  // Opens the record source of the file at `path` (an existing SQLite file;
  // never created). Fails with a numbered pelmora::Failure.
  static std::unique_ptr<SqliteStore> Open(const QString& path, const QString& recordSource, const Options& options);
  ~SqliteStore() override;

  const std::vector<FieldInfo>& Fields() const override;
  std::int64_t RecordCount() const override;
  bool IsReadOnly() const override;
  void Load(BoundGrid* grid, LoadWatch* watch = nullptr) override;
  QVariant Value(std::int64_t position, int field) const override;
  void UpdateRecord(std::int64_t position, const FieldValues& changes) override;
  std::int64_t AppendRecord(const FieldValues& values) override;
  void DeleteRecord(std::int64_t position) override;

 private:
  struct Impl;
  explicit SqliteStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d_;
};

}  // namespace pelmora
