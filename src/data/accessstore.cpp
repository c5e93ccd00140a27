#include "data/accessstore.h"

#include "data/filekind.h"
#include "data/mdbwire.h"
#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace pelmora {
namespace {

constexpr int kFileNotFound = 3024;
constexpr int kReadOnly = 3027;
constexpr int kDamaged = 3049;
// The reader gives up after this long without sending anything.
constexpr int kSilenceLimitMs = 5000;
// Tables kept for repeated opens of unchanged files, most recent first.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;
constexpr std::size_t kCacheTables = 16;
// A file written this recently may be written again within the same timestamp
// tick (or second, on coarse filesystems) and keep its stamp.
constexpr std::int64_t kSettledNs = 2'000'000'000;

const QString kReaderName = QStringLiteral("pelmora-mdbread");

Failure Damaged(const QString& why) {
  return Failure(kDamaged, QStringLiteral("The database is damaged or can't be read: %1.").arg(why));
}

QString FindReader() {
  const QString fromEnvironment = qEnvironmentVariable("PELMORA_MDBREAD");
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  if (QCoreApplication::instance() != nullptr) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kReaderName);
    if (QFileInfo(beside).isExecutable()) return beside;
  }
#ifdef PELMORA_MDBREAD_BUILD_PATH
  return QStringLiteral(PELMORA_MDBREAD_BUILD_PATH);
#else
  return kReaderName;
#endif
}

// Runs the reader and returns all it wrote. A crash, or silence past the limit, is a damaged file.
QByteArray RunReader(const QStringList& arguments) {
  QProcess reader;
  reader.setProgram(FindReader());
  reader.setArguments(arguments);
  reader.setStandardInputFile(QProcess::nullDevice());
  reader.setStandardErrorFile(QProcess::nullDevice());
  reader.start(QIODevice::ReadOnly);
  if (!reader.waitForStarted(kSilenceLimitMs))
    throw Damaged(QStringLiteral("the Access reader %1 could not be started").arg(reader.program()));
  QByteArray output;
  while (reader.state() != QProcess::NotRunning) {
    if (!reader.waitForReadyRead(kSilenceLimitMs) && reader.state() != QProcess::NotRunning) {
      reader.kill();
      reader.waitForFinished(kSilenceLimitMs);
      throw Damaged(QStringLiteral("reading it took too long"));
    }
    output += reader.readAll();
  }
  output += reader.readAll();
  if (reader.exitStatus() != QProcess::NormalExit) throw Damaged(QStringLiteral("the reader stopped on it"));
  return output;
}

// The rows as the reader sent them: one buffer, and the offset of each cell in
// it. Never changed once parsed, so that opens of an unchanged file share it.
struct AccessTable {
  QByteArray wire;
  std::vector<FieldInfo> fields;
  std::vector<qsizetype> cells;
  std::int64_t rowCount = 0;
};

class AccessStore : public RecordStore {
 public:
  explicit AccessStore(std::shared_ptr<const AccessTable> table) : t_(std::move(table)) {}

  // Parses what the reader wrote; a numbered failure for its error or for garbage.
  static std::shared_ptr<const AccessTable> Parse(QByteArray wire);

  const std::vector<FieldInfo>& Fields() const override { return t_->fields; }
  std::int64_t RecordCount() const override { return t_->rowCount; }
  bool IsReadOnly() const override { return true; }

  void Load(BoundGrid* grid, LoadWatch* = nullptr) override {
    if (grid == nullptr) return;
    QStringList names;
    for (const FieldInfo& field : t_->fields) names << field.name;
    grid->BeginRefill(names, t_->rowCount);
    std::vector<std::string_view> row(t_->fields.size());
    for (std::int64_t r = 0; r < t_->rowCount; ++r) {
      for (std::size_t f = 0; f < t_->fields.size(); ++f) row[f] = Cell(r, static_cast<int>(f));
      grid->AppendRecord(row.data(), static_cast<int>(row.size()));
    }
    grid->EndRefill();
  }

  QVariant Value(std::int64_t position, int field) const override {
    if (position < 0 || position >= t_->rowCount || field < 0 || field >= static_cast<int>(t_->fields.size()))
      throw Failure(3021, QStringLiteral("No current record."));
    if (IsNull(position, field)) return QVariant();
    const std::string_view text = Cell(position, field);
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    bool ok = false;
    switch (t_->fields[field].type) {
      case FieldType::Integer: {
        const qlonglong number = value.toLongLong(&ok);
        if (ok) return number;
        break;
      }
      case FieldType::Real: {
        const double number = value.toDouble(&ok);
        if (ok) return number;
        break;
      }
      case FieldType::Boolean: return value == QLatin1String("True");
      default: break;
    }
    return value;
  }

  void UpdateRecord(std::int64_t, const FieldValues&) override { throw ReadOnly(); }
  std::int64_t AppendRecord(const FieldValues&) override { throw ReadOnly(); }
  void DeleteRecord(std::int64_t) override { throw ReadOnly(); }

 private:
  static Failure ReadOnly() {
    return Failure(kReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
  }

  const char* CellAt(std::int64_t position, int field) const {
    return t_->wire.constData() + t_->cells[static_cast<std::size_t>(position) * t_->fields.size() + field];
  }
  bool IsNull(std::int64_t position, int field) const { return *CellAt(position, field) == 0; }
  std::string_view Cell(std::int64_t position, int field) const {
    const char* cell = CellAt(position, field);
    mdbwire::Cursor cursor(cell + 1, t_->wire.constData() + t_->wire.size());
    std::string_view text;
    cursor.GetText(text);
    return text;
  }

  static Failure Garbage() { return Damaged(QStringLiteral("the reader sent data that makes no sense")); }

  static FieldInfo Field(std::uint8_t type, std::uint32_t size, const QString& name) {
    FieldInfo info;
    info.name = name;
    struct Kind {
      FieldType type;
      const char* declared;
    };
    Kind kind{FieldType::Other, "Unknown"};
    switch (type) {
      case mdbwire::kBoolean: kind = {FieldType::Boolean, "Yes/No"}; break;
      case mdbwire::kByte: kind = {FieldType::Integer, "Byte"}; break;
      case mdbwire::kInteger: kind = {FieldType::Integer, "Integer"}; break;
      case mdbwire::kLong: kind = {FieldType::Integer, "Long Integer"}; break;
      case mdbwire::kCurrency: kind = {FieldType::Numeric, "Currency"}; break;
      case mdbwire::kSingle: kind = {FieldType::Real, "Single"}; break;
      case mdbwire::kDouble: kind = {FieldType::Real, "Double"}; break;
      case mdbwire::kDateTime: kind = {FieldType::DateTime, "Date/Time"}; break;
      case mdbwire::kBinary: kind = {FieldType::Blob, "Binary"}; break;
      case mdbwire::kText: kind = {FieldType::Text, "Text"}; break;
      case mdbwire::kOle: kind = {FieldType::Blob, "OLE Object"}; break;
      case mdbwire::kMemo: kind = {FieldType::Memo, "Memo"}; break;
      case mdbwire::kGuid: kind = {FieldType::Guid, "Replication ID"}; break;
      case mdbwire::kDecimal: kind = {FieldType::Numeric, "Decimal"}; break;
      case mdbwire::kComplex: kind = {FieldType::Other, "Complex"}; break;
      case mdbwire::kLargeNumber: kind = {FieldType::Other, "Large Number"}; break;
      case mdbwire::kDateTimeExtended: kind = {FieldType::Other, "Date/Time Extended"}; break;
      case mdbwire::kCalculated: kind = {FieldType::Other, "Calculated"}; break;
      default: break;
    }
    info.type = kind.type;
    info.declaredType = QString::fromLatin1(kind.declared);
    if (type == mdbwire::kText) info.size = static_cast<int>(size);
    return info;
  }

  std::shared_ptr<const AccessTable> t_;
};

std::shared_ptr<const AccessTable> AccessStore::Parse(QByteArray wire) {
  auto table = std::make_shared<AccessTable>();
  table->wire = std::move(wire);
  const QByteArray& bytes = table->wire;
  mdbwire::Cursor cursor(bytes.constData(), bytes.constData() + bytes.size());
  std::uint8_t tag = 0;
  if (!cursor.GetByte(tag)) throw Damaged(QStringLiteral("the reader sent nothing"));
  if (tag == mdbwire::kError) {
    std::uint32_t number = 0;
    std::string_view description;
    if (!cursor.GetU32(number) || !cursor.GetText(description) || number == 0 || number > 0xffff)
      throw Damaged(QStringLiteral("the reader sent an unreadable error"));
    throw Failure(static_cast<int>(number), QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
  }
  std::uint32_t count = 0;
  if (tag != mdbwire::kHeader || !cursor.GetU32(count) || count > 4096) throw Garbage();
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::uint32_t size = 0;
    std::string_view name;
    if (!cursor.GetByte(type) || !cursor.GetU32(size) || !cursor.GetText(name)) throw Garbage();
    table->fields.push_back(Field(type, size, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  }
  while (cursor.GetByte(tag) && tag == mdbwire::kRow) {
    for (std::uint32_t i = 0; i < count; ++i) {
      table->cells.push_back(cursor.Position() - bytes.constData());
      std::uint8_t present = 0;
      std::string_view text;
      if (!cursor.GetByte(present) || present > 1 || !cursor.GetText(text) || (present == 0 && !text.empty()))
        throw Garbage();
    }
    ++table->rowCount;
  }
  std::uint64_t sent = 0;
  if (tag != mdbwire::kEnd || !cursor.GetU64(sent) || sent != static_cast<std::uint64_t>(table->rowCount) ||
      !cursor.AtEnd())
    throw Garbage();
  return table;
}

// What tells an unchanged file without reading it: a replaced file has another
// inode; a written one another size, modification or change time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  const auto ns = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
  return FileStamp{info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

// Only a file left alone for a while is taken as unchanged while its stamp is:
// any later write gives it a later modification time.
bool IsSettled(const FileStamp& stamp) {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  return now.count() - stamp.modifiedNs > kSettledNs;
}

struct CachedTable {
  QString path;  // canonical
  QString table;
  QString reader;
  FileStamp stamp;
  std::shared_ptr<const AccessTable> rows;
};

struct TableCache {
  std::mutex lock;
  std::list<CachedTable> entries;
};

TableCache& Cache() {
  static TableCache cache;
  return cache;
}

// The rows of a table read before from the file as it is now, if any; drops
// what was read from the file before it changed.
std::shared_ptr<const AccessTable> Cached(const QString& path, const QString& table, const QString& reader,
                                          const FileStamp& stamp) {
  TableCache& cache = Cache();
  std::lock_guard guard(cache.lock);
  std::shared_ptr<const AccessTable> found;
  for (auto entry = cache.entries.begin(); entry != cache.entries.end();) {
    if (entry->path != path) {
      ++entry;
    } else if (!(entry->stamp == stamp)) {
      entry = cache.entries.erase(entry);
    } else if (entry->table == table && entry->reader == reader) {
      found = entry->rows;
      cache.entries.splice(cache.entries.begin(), cache.entries, entry++);
    } else {
      ++entry;
    }
  }
  return found;
}

qsizetype BytesOf(const AccessTable& rows) {
  return rows.wire.size() + static_cast<qsizetype>(rows.cells.size() * sizeof(qsizetype));
}

void Keep(CachedTable entry) {
  if (BytesOf(*entry.rows) > kCacheBytes) return;
  TableCache& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.entries.push_front(std::move(entry));
  qsizetype bytes = 0;
  for (const CachedTable& kept : cache.entries) bytes += BytesOf(*kept.rows);
  while (cache.entries.size() > kCacheTables || bytes > kCacheBytes) {
    bytes -= BytesOf(*cache.entries.back().rows);
    cache.entries.pop_back();
  }
}

// A repeated open of an unchanged file takes the rows read before; otherwise
// the reader runs, with its time limit and crash checks. Failures are never kept.
std::shared_ptr<const AccessTable> ReadTable(const QString& path, const QString& table) {
  const QString file = QFileInfo(path).canonicalFilePath();
  const QString reader = FindReader();
  const std::optional<FileStamp> stamp = StampOf(file);
  if (stamp) {
    if (auto rows = Cached(file, table, reader, *stamp)) return rows;
  }
  // The reader reads the very file stamped, not what a link points to later.
  std::shared_ptr<const AccessTable> rows = AccessStore::Parse(RunReader({stamp ? file : path, table}));
  if (stamp && IsSettled(*stamp) && StampOf(file) == stamp) Keep(CachedTable{file, table, reader, *stamp, rows});
  return rows;
}

}  // namespace

std::unique_ptr<RecordStore> OpenAccessStore(const QString& path, const QString& recordSource) {
  RequireRegularFile(path);
  return std::make_unique<AccessStore>(ReadTable(path, recordSource));
}

QStringList AccessTableNames(const QString& path) {
  RequireRegularFile(path);
  const QString file = QFileInfo(path).canonicalFilePath();
  AccessStore names(AccessStore::Parse(RunReader({file})));
  QStringList list;
  for (std::int64_t i = 0; i < names.RecordCount(); ++i) list << names.Value(i, 0).toString();
  return list;
}

}  // namespace pelmora
