/*
 * Presents a table, a view or a row-returning statement of an SQLite file as records addressed by
 * position. For a keyed table only the key of each record stays in memory, and reads and writes go
 * to the file through it; other sources are copied whole and are read-only. Open chooses between
 * the two and prepares loadStmt, then Load must run once to fill the keys or the copy that later
 * calls index. Writes go through Prepared and Run, after which the key list is adjusted so that
 * positions still match the records.
 */
#include "data/sqlitestore.h"

#include "data/dataerrors.h"
#include "data/fieldconversion.h"
#include "data/loadwatch.h"
#include "data/snapshotrows.h"
#include "data/sqlitestatement.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <unistd.h>

namespace pelmora {
namespace {

// Virtual-machine steps between two looks of a load's watch.
constexpr int kWatchedSteps = 1000;

// A quote inside the name is doubled, as SQL wants it: my"col becomes "my""col".
QString Quote(QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'); }

// Semicolons and white space may follow the statement. Anything else counts as more text, even an
// SQL comment.
bool IsBlank(const char* tail) {
  for (; *tail; ++tail)
    if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';') return false;
  return true;
}

FieldInfo FieldOf(const QString& name, const QString& declaredType) {
  FieldInfo field;
  field.name = name;
  field.declaredType = declaredType;
  field.type = FieldTypeOfDeclaration(declaredType, &field.size);
  return field;
}

}  // namespace

// While keyed is set, entry i of rowids, or of tupleKeys when rowidName is empty, is the key of
// the record at position i. Otherwise copy holds the records themselves.
struct SqliteStore::Impl {
  sqlite3* db = nullptr;
  QString table;  // quoted; set for a table addressed by key
  QString tableName;  // as the schema names it
  std::vector<FieldInfo> fields;
  bool readOnly = false;
  bool keyed = false;
  QString rowidName;          // the rowid's name when the table has one
  int rowidAlias = -1;        // the INTEGER PRIMARY KEY field, -1 when none
  std::vector<int> keyFields;  // primary key fields of a table without rowid
  std::vector<qint64> rowids;
  std::vector<QVariantList> tupleKeys;
  std::optional<SnapshotRows> copy;
  SqliteStatement loadStmt;
  SqliteStatement readStmt;
  // Write statements by kind and the fields they name: each SQL text is built
  // and prepared once, not on every write.
  std::map<std::pair<char, std::vector<int>>, SqliteStatement> writeStmts;
  // The position whose fields cachedRow holds, -1 for none.
  std::int64_t cachedPosition = -1;
  std::vector<QVariant> cachedRow;
  // The write being run, 'I', 'U' or 'D', and the fields it names.
  char writeKind = 0;
  std::vector<int> writeFields;

  ~Impl() {
    // Members are destroyed after this body, so the statements are emptied by hand to finalize
    // them first; sqlite3_close_v2 would otherwise keep the connection alive until the last one is
    // gone.
    loadStmt = SqliteStatement();
    readStmt = SqliteStatement();
    writeStmts.clear();
    sqlite3_close_v2(db);
  }

  std::int64_t Count() const {
    if (!keyed) return copy->RowCount();
    return rowidName.isEmpty() ? static_cast<std::int64_t>(tupleKeys.size()) : static_cast<std::int64_t>(rowids.size());
  }

  // The number of columns that KeyColumns names, and so the number Load skips to reach the first
  // field.
  int KeyCount() const { return rowidName.isEmpty() ? static_cast<int>(keyFields.size()) : 1; }

  QString KeyColumns() const {
    if (!rowidName.isEmpty()) return Quote(rowidName);
    QStringList names;
    for (int field : keyFields) names << Quote(fields[field].name);
    return names.join(QLatin1Char(','));
  }

  // Names the key columns in the order of KeyColumns, because BindKey fills the marks by place. A
  // key of a and b gives "a"=? AND "b"=?.
  QString KeyCondition() const {
    if (!rowidName.isEmpty()) return Quote(rowidName) + QStringLiteral("=?");
    QStringList terms;
    for (int field : keyFields) terms << Quote(fields[field].name) + QStringLiteral("=?");
    return terms.join(QStringLiteral(" AND "));
  }

  QString AllColumns() const {
    QStringList names;
    for (const FieldInfo& field : fields) names << Quote(field.name);
    return names.join(QLatin1Char(','));
  }

  // first is the 1-based number of the first key mark. In an UPDATE it follows the marks of the
  // new values.
  void BindKey(SqliteStatement& stmt, int first, std::int64_t position) {
    if (!rowidName.isEmpty()) {
      stmt.Bind(first, rowids[position]);
      return;
    }
    const QVariantList& key = tupleKeys[position];
    for (int i = 0; i < key.size(); ++i) stmt.Bind(first + i, key[i]);
  }

  QVariantList KeyOf(SqliteStatement& stmt, int first) const {
    QVariantList key;
    for (int i = 0; i < KeyCount(); ++i) key << stmt.Column(first + i);
    return key;
  }

  void StoreKey(std::int64_t position, const QVariantList& key) {
    if (!rowidName.isEmpty())
      rowids[position] = key[0].toLongLong();
    else
      tupleKeys[position] = key;
  }

  // Finds or prepares the statement for this kind of write and these fields in this order; callers
  // must bind the values in the same order. The write is noted in writeKind and writeFields on
  // every call, also when the statement is found, because ThrowRelationFailure reads them. The
  // returned reference stays valid as the map grows.
  template <typename BuildSql>
  SqliteStatement& Prepared(char kind, const FieldValues& values, BuildSql buildSql) {
    std::pair<char, std::vector<int>> key(kind, {});
    key.second.reserve(values.size());
    for (const auto& value : values) key.second.push_back(value.first);
    writeKind = kind;
    writeFields = key.second;
    auto found = writeStmts.find(key);
    if (found == writeStmts.end()) found = writeStmts.emplace(std::move(key), SqliteStatement(db, buildSql())).first;
    found->second.Reset();
    return found->second;
  }

  void RequireWritable() const {
    if (readOnly) throw DataFailure(kReadOnly);
  }

  // A NULL meant for a field that refuses it fails before anything is written.
  void CheckNulls(const FieldValues& values, bool inserting) const {
    for (const auto& [field, value] : values) {
      if (!value.isNull()) continue;
      const FieldInfo& info = fields[field];
      // An insert may give NULL to an INTEGER PRIMARY KEY, since SQLite then assigns the number.
      // Fields missing from values aren't looked at here; for those the database applies its
      // default or refuses the record.
      if (info.primaryKey && !(inserting && field == rowidAlias)) throw DataFailure(kNullKey, info.name);
      if (info.notNull) throw DataFailure(kNullField, info.name);
    }
  }

  [[noreturn]] void ThrowWriteFailure(int code) {
    // Read before the rollback, which would replace the message.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    // A failed statement may leave its transaction open; nothing of it stays.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (code == SQLITE_CONSTRAINT_FOREIGNKEY) ThrowRelationFailure();
    int number = SqliteErrorNumber(code);
    if (number == kNullField) {
      // SQLite ends the message with table and column, as in "NOT NULL constraint failed:
      // orders.id", which gives id. When that column belongs to the primary key, the error becomes
      // the one for a null key.
      const QString column = message.section(QLatin1Char('.'), -1);
      for (const FieldInfo& field : fields)
        if (field.primaryKey && field.name == column) number = kNullKey;
    }
    throw DataFailure(number, QStringLiteral("(%1)").arg(message));
  }

  bool Writes(const QString& column) const {
    for (int field : writeFields)
      if (fields[field].name.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  // Needed for foreign keys that name no target column and so refer to this table's primary key.
  bool WritesKey() const {
    for (int field : writeFields)
      if (fields[field].primaryKey) return true;
    return false;
  }

  // SQLite tells only that a foreign key failed; the write and the fields it
  // names tell which way: a related record missing, or related records left.
  [[noreturn]] void ThrowRelationFailure() {
    QString parent;
    bool named = false;
    // A delete can't miss a related record, so parents matter to inserts and updates only.
    if (writeKind != 'D') {
      SqliteStatement parents(db, QStringLiteral("SELECT \"table\", \"from\" FROM pragma_foreign_key_list(?1)"));
      parents.Bind(1, QVariant(tableName));
      while (!named && parents.Step()) {
        // The first parent table is kept as a fallback until a foreign key is found whose column
        // this write sets.
        named = Writes(parents.Column(1).toString());
        if (parent.isEmpty() || named) parent = parents.Column(0).toString();
      }
    }
    QString child;
    // An update that sets none of its own foreign key columns is taken to have changed a value
    // that other tables refer to.
    if (writeKind == 'D' || (writeKind == 'U' && !named)) {
      SqliteStatement children(db, QStringLiteral("SELECT m.name, f.\"to\" FROM sqlite_schema m, "
                                                  "pragma_foreign_key_list(m.name) f WHERE m.type = 'table' "
                                                  "AND f.\"table\" = ?1 COLLATE NOCASE"));
      children.Bind(1, QVariant(tableName));
      while (children.Step()) {
        const QVariant to = children.Column(1);
        // For an update the first child table is a fallback, replaced by one whose target column
        // was written. A null target means the primary key.
        if (child.isEmpty() || writeKind == 'D' || (to.isNull() ? WritesKey() : Writes(to.toString())))
          child = children.Column(0).toString();
        if (writeKind == 'D') break;
      }
    }
    // An insert never looks for children, so with a parent found it reports kForeignKey. A delete
    // never looks for parents and ends here with the child table's name.
    if (!child.isEmpty() || parent.isEmpty())
      throw DataFailure(kRelatedRecords, child);
    throw DataFailure(kForeignKey, parent);
  }

  bool Exists(std::int64_t position) {
    readStmt.Reset();
    BindKey(readStmt, 1, position);
    const bool found = readStmt.Step();
    readStmt.Reset();
    return found;
  }

  // Runs a write to its end; returns the first row it returned, if any.
  std::optional<QVariantList> Run(SqliteStatement& stmt, int returnedColumns) {
    // Dropped even if the write then fails. A write can change the cached row, and a delete can
    // bring another record to its position.
    cachedPosition = -1;
    std::optional<QVariantList> returned;
    // Outside an open transaction the statement commits when it finishes, so it is stepped on to
    // SQLITE_DONE even after the returned row has been read.
    for (;;) {
      const int rc = sqlite3_step(stmt.Get());
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        sqlite3_reset(stmt.Get());
        ThrowWriteFailure(rc);
      }
      if (!returned) {
        returned = QVariantList();
        for (int i = 0; i < returnedColumns; ++i) *returned << stmt.Column(i);
      }
    }
    sqlite3_reset(stmt.Get());
    return returned;
  }

  void OpenDatabase(const QString& path, bool readOnlyWanted, int busyTimeoutMs) {
    // An absolute path never reads as a URI; a missing file is never created.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    // A store and its connection are used by one thread at a time: no lock
    // around every column read.
    const int flags =
        (readOnlyWanted ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.constData(), &db, flags, nullptr);
    // db is already set in Impl, whose destructor closes the handle that a failed open may leave.
    if (rc != SQLITE_OK) ThrowSqliteFailure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // With a limit of 0 no statement can attach another database file.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // The file's declared relations hold for every change made through us.
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // SQLite puts its journal beside the database, so a folder that takes no new files makes the
    // store read-only even if the file itself could be written.
    readOnly = readOnlyWanted || sqlite3_db_readonly(db, "main") == 1 ||
               access(QFileInfo(path).absolutePath().toUtf8().constData(), W_OK) != 0;
  }

  void ReadTableFields(const QString& name) {
    SqliteStatement info(db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)"));
    info.Bind(1, QVariant(name));
    std::vector<std::pair<int, int>> keyOrder;
    while (info.Step()) {
      FieldInfo field = FieldOf(info.Column(0).toString(), info.Column(1).toString());
      field.notNull = info.Column(2).toLongLong() != 0;
      const int pk = static_cast<int>(info.Column(3).toLongLong());
      field.primaryKey = pk > 0;
      if (pk > 0) keyOrder.emplace_back(pk, static_cast<int>(fields.size()));
      fields.push_back(field);
    }
    // pk is the column's 1-based place in the key, which can differ from the column order. For
    // columns a, b and PRIMARY KEY (b, a) the pairs (2,0), (1,1) sort to (1,1), (2,0), and
    // keyFields becomes 1, 0.
    std::sort(keyOrder.begin(), keyOrder.end());
    for (const auto& entry : keyOrder) keyFields.push_back(entry.second);
  }

  // The rowid under a name that no column shadows; empty when all are taken.
  QString RowidName() const {
    for (const char* candidate : {"rowid", "oid", "_rowid_"}) {
      bool taken = false;
      for (const FieldInfo& field : fields) taken = taken || field.name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
      if (!taken) return QLatin1String(candidate);
    }
    return {};
  }

  void OpenTable(const QString& name, bool withoutRowid, bool snapshot) {
    ReadTableFields(name);
    table = Quote(name);
    tableName = name;
    keyed = !snapshot;
    if (!withoutRowid) {
      rowidName = RowidName();
      // The declared type must be exactly INTEGER, in any case: a key declared INT is an ordinary
      // column beside the rowid.
      if (keyFields.size() == 1 && fields[keyFields[0]].declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        rowidAlias = keyFields[0];
      // Without a reachable rowid the records can't be addressed: a read-only copy.
      if (rowidName.isEmpty()) keyed = false;
    }
    if (!keyed) {
      readOnly = true;
      OpenCopy(QStringLiteral("SELECT %1 FROM %2").arg(AllColumns(), table));
      return;
    }
    // The key comes ahead of the fields. With a two-column key, field 0 is column 2 of the row.
    loadStmt = SqliteStatement(db, QStringLiteral("SELECT %1,%2 FROM %3").arg(KeyColumns(), AllColumns(), table));
    readStmt = SqliteStatement(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(AllColumns(), table, KeyCondition()));
  }

  void OpenCopy(const QString& sql) {
    loadStmt = SqliteStatement(db, sql);
    // A table's fields are already known from its schema. A view or statement is described by its
    // result columns, and an expression among them has no declared type.
    if (fields.empty()) {
      for (int i = 0; i < sqlite3_column_count(loadStmt.Get()); ++i) {
        const char* declared = sqlite3_column_decltype(loadStmt.Get(), i);
        fields.push_back(FieldOf(QString::fromUtf8(sqlite3_column_name(loadStmt.Get(), i)),
                                 declared ? QString::fromUtf8(declared) : QString()));
      }
    }
    copy.emplace(static_cast<int>(fields.size()));
  }

  // A statement runs only when it is one read-only statement that returns rows.
  void OpenStatement(const QString& source) {
    const QByteArray text = source.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, &tail);
    // Text of nothing but white space or comments prepares without an error to a null statement.
    if (rc != SQLITE_OK || !stmt) {
      sqlite3_finalize(stmt);
      throw DataFailure(kNoSuchSource, source);
    }
    // Each test refuses something the others let through: a second statement after the first, a
    // DELETE with RETURNING, and BEGIN, which counts as read-only but returns no columns.
    const bool acceptable = IsBlank(tail) && sqlite3_stmt_readonly(stmt) && sqlite3_column_count(stmt) > 0;
    sqlite3_finalize(stmt);
    if (!acceptable) throw DataFailure(kInvalidOperation, source);
    readOnly = true;
    OpenCopy(source);
  }
};

std::unique_ptr<SqliteStore> SqliteStore::Open(const QString& path, const QString& recordSource, const Options& options) {
  auto d = std::make_unique<Impl>();
  d->OpenDatabase(path, options.readOnly || options.snapshot, options.busyTimeoutMs);
  if (options.exclusive) sqlite3_exec(d->db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
  // The source is tried as a table or view name first, in any case, and the schema's spelling is
  // used from then on. Only a source that matches no name is treated as a statement.
  SqliteStatement lookup(d->db, QStringLiteral("SELECT name, type, wr FROM pragma_table_list "
                                               "WHERE schema = 'main' AND name = ?1 COLLATE NOCASE"));
  lookup.Bind(1, QVariant(recordSource));
  if (lookup.Step()) {
    const QString name = lookup.Column(0).toString();
    const QString type = lookup.Column(1).toString();
    const bool withoutRowid = lookup.Column(2).toLongLong() != 0;
    if (type == QLatin1String("view")) {
      if (options.tableOnly) throw DataFailure(kInvalidOperation, recordSource);
      d->readOnly = true;
      d->OpenCopy(QStringLiteral("SELECT * FROM %1").arg(Quote(name)));
    } else {
      d->OpenTable(name, withoutRowid, options.snapshot);
    }
  } else if (options.tableOnly) {
    throw DataFailure(kNoSuchSource, recordSource);
  } else {
    d->OpenStatement(recordSource);
  }
  return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(d)));
}

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
SqliteStore::~SqliteStore() = default;

const std::vector<FieldInfo>& SqliteStore::Fields() const { return d_->fields; }
std::int64_t SqliteStore::RecordCount() const { return d_->Count(); }
bool SqliteStore::IsReadOnly() const { return d_->readOnly; }

namespace {

// Runs inside sqlite3_step, also while a statement works long before its first row.
int WatchProgress(void* watch) { return static_cast<LoadWatch*>(watch)->Poll() ? 0 : 1; }

}  // namespace

void SqliteStore::Load(BoundGrid* grid, LoadWatch* watch) {
  QStringList names;
  for (const FieldInfo& field : d_->fields) names << field.name;
  const int count = static_cast<int>(d_->fields.size());
  const int first = d_->keyed ? d_->KeyCount() : 0;
  sqlite3_stmt* stmt = d_->loadStmt.Get();
  // The texts point into SQLite's row or into numbers and hold only until the next step. Each
  // field has its own slot in numbers, so one real number doesn't overwrite another of the same
  // row.
  std::vector<std::string_view> texts(static_cast<std::size_t>(count));
  std::vector<char> numbers(static_cast<std::size_t>(count) * kRealTextSize);
  if (grid) grid->BeginRefill(names, 0);
  // A nonzero result of the handler interrupts the running step, so a load can be stopped even
  // while no row has come yet.
  if (watch) sqlite3_progress_handler(d_->db, kWatchedSteps, WatchProgress, watch);
  int rc = SQLITE_OK;
  std::int64_t rows = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (watch) {
      watch->SetRows(++rows);
      if (!watch->Poll()) break;
    }
    // Done before the grid's texts are fetched: sqlite3_column_text may convert a value, and its
    // column type can't be relied on after that.
    if (!d_->keyed)
      d_->copy->AppendRow(stmt, 0);
    else if (!d_->rowidName.isEmpty())
      d_->rowids.push_back(sqlite3_column_int64(stmt, 0));
    else
      d_->tupleKeys.push_back(d_->KeyOf(d_->loadStmt, 0));
    if (!grid) continue;
    for (int i = 0; i < count; ++i) {
      const int column = first + i;
      if (sqlite3_column_type(stmt, column) == SQLITE_FLOAT) {
        char* number = numbers.data() + static_cast<std::size_t>(i) * kRealTextSize;
        const char* end = WriteRealText(sqlite3_column_double(stmt, column), number);
        texts[i] = std::string_view(number, static_cast<std::size_t>(end - number));
        continue;
      }
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      // A NULL becomes a view without a data pointer, which sets it apart from an empty text.
      texts[i] = text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string_view();
    }
    grid->AppendRecord(texts.data(), count);
  }
  // The handler keeps a pointer to the caller's watch, so it must not stay on the connection for
  // later statements.
  if (watch) sqlite3_progress_handler(d_->db, 0, nullptr, nullptr);
  if (grid) grid->EndRefill();
  sqlite3_reset(stmt);
  // Asked before rc, which after a stop is an interrupt or still SQLITE_ROW and doesn't tell why
  // the load ended.
  if (watch && watch->HasStopped()) throw watch->Stopped();
  if (rc != SQLITE_DONE) ThrowSqliteFailure(d_->db, rc);
}

QVariant SqliteStore::Value(std::int64_t position, int field) const {
  if (!d_->keyed) return d_->copy->Value(position, field);
  // The first field asked for reads the whole record; the other fields of the same position then
  // need no query. The row stays cached until another position is read or a write runs.
  if (d_->cachedPosition != position) {
    SqliteStatement& read = d_->readStmt;
    read.Reset();
    d_->BindKey(read, 1, position);
    // The key was there at load time, so no row means the record has been deleted or given another
    // key since.
    if (!read.Step()) throw DataFailure(kRecordDeleted);
    d_->cachedRow.clear();
    for (int i = 0; i < static_cast<int>(d_->fields.size()); ++i) d_->cachedRow.push_back(read.Column(i));
    // Ends the read, so that it holds no lock on the file.
    read.Reset();
    d_->cachedPosition = position;
  }
  return d_->cachedRow[field];
}

void SqliteStore::UpdateRecord(std::int64_t position, const FieldValues& changes) {
  d_->RequireWritable();
  d_->CheckNulls(changes, false);
  bool keyChanges = false;
  // Follows from the fields alone, as does the key in writeStmts, so a statement found there has
  // RETURNING exactly when keyChanges is true.
  for (const auto& change : changes) keyChanges = keyChanges || d_->fields[change.first].primaryKey;
  SqliteStatement& stmt = d_->Prepared('U', changes, [&] {
    QStringList sets;
    for (const auto& change : changes) sets << Quote(d_->fields[change.first].name) + QStringLiteral("=?");
    // A changed key moves the record: the new key comes back from the update.
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(d_->table, sets.join(QLatin1Char(',')), d_->KeyCondition());
    if (keyChanges) sql += QStringLiteral(" RETURNING ") + d_->KeyColumns();
    return sql;
  });
  int index = 1;
  for (const auto& change : changes) stmt.Bind(index++, change.second);
  // After two changes, bound to marks 1 and 2, the key starts at mark 3. It is the old key, still
  // stored for this position.
  d_->BindKey(stmt, index, position);
  const std::optional<QVariantList> key = d_->Run(stmt, keyChanges ? d_->KeyCount() : 0);
  if (sqlite3_changes(d_->db) == 0) {
    // A record still there was left as it was by an ON CONFLICT IGNORE rule.
    if (d_->Exists(position)) throw DataFailure(kDuplicateKey, QStringLiteral("(the record was not changed)"));
    throw DataFailure(kRecordDeleted);
  }
  // Stored under the same position, so the record keeps its place and can be found by its new key.
  if (key) d_->StoreKey(position, *key);
}

std::int64_t SqliteStore::AppendRecord(const FieldValues& values) {
  d_->RequireWritable();
  d_->CheckNulls(values, true);
  SqliteStatement& stmt = d_->Prepared('I', values, [&] {
    QStringList names;
    QStringList marks;
    for (const auto& value : values) {
      names << Quote(d_->fields[value.first].name);
      marks << QStringLiteral("?");
    }
    // A record saved without any put has no values, and SQL allows no empty column list; DEFAULT
    // VALUES fills it from the column defaults.
    const QString columns = values.empty() ? QStringLiteral(" DEFAULT VALUES")
                                           : QStringLiteral(" (%1) VALUES (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    return QStringLiteral("INSERT INTO %1%2 RETURNING %3").arg(d_->table, columns, d_->KeyColumns());
  });
  int index = 1;
  for (const auto& value : values) stmt.Bind(index++, value.second);
  // The key is read back from the insert because the database may have chosen it, as it does for a
  // rowid.
  const std::optional<QVariantList> key = d_->Run(stmt, d_->KeyCount());
  // An insert that a rule ignored (ON CONFLICT IGNORE, a trigger) adds nothing.
  if (!key) throw DataFailure(kDuplicateKey, QStringLiteral("(the record was not added)"));
  // The new record goes last, whatever place a fresh load would give it.
  if (!d_->rowidName.isEmpty())
    d_->rowids.push_back(key->at(0).toLongLong());
  else
    d_->tupleKeys.push_back(*key);
  return d_->Count() - 1;
}

void SqliteStore::DeleteRecord(std::int64_t position) {
  d_->RequireWritable();
  SqliteStatement& stmt =
      d_->Prepared('D', {}, [&] { return QStringLiteral("DELETE FROM %1 WHERE %2").arg(d_->table, d_->KeyCondition()); });
  d_->BindKey(stmt, 1, position);
  d_->Run(stmt, 0);
  // Thrown before the key list is touched, so the positions stay as they were.
  if (sqlite3_changes(d_->db) == 0) throw DataFailure(kRecordDeleted);
  // The later keys move up by one, as Recordset::MoveNext expects: deleting position 1 of rowids
  // 5, 8, 9 leaves 5, 9, and position 1 is now the record with rowid 9.
  if (!d_->rowidName.isEmpty())
    d_->rowids.erase(d_->rowids.begin() + position);
  else
    d_->tupleKeys.erase(d_->tupleKeys.begin() + position);
}

}  // namespace pelmora
