/*
 * Reads tables of Access files through a separate reader process, so that a crash or hang on a bad
 * file ends the child and not the host. Opening a table looks in a cache keyed by the file's
 * stamp; on a miss the session sends a request down the reader's pipe, joins the chunks of the
 * reply, and parses them into an immutable table that read-only stores share. A session keeps its
 * reader for further requests until it idles, fails or the file changes, and a small pool keeps
 * recent sessions. Cache and pool each have a mutex; a session has none, so calls on one must not
 * overlap.
 */
#include "data/accessstore.h"

#include "data/dataerrors.h"
#include "data/filekind.h"
#include "data/loadwatch.h"
#include "data/mdbwire.h"
#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace pelmora {
namespace {

// Why a read failed (a crash, a hang, a limit, garbage): off unless a developer turns it on.
Q_LOGGING_CATEGORY(lcAccess, "pelmora.data.access", QtInfoMsg)

constexpr std::int64_t kMinReaderMemory = std::int64_t{1} << 30;
// Tables kept for repeated opens of unchanged files, most recent first.
constexpr qsizetype kCacheBytes = 64 * 1024 * 1024;
// Applies together with the byte limit: small tables run into this one first, large ones into the
// other.
constexpr std::size_t kCacheTables = 16;
// A file written this recently may be written again within the same timestamp
// tick (or second, on coarse filesystems) and keep its stamp.
constexpr std::int64_t kSettledNs = 2'000'000'000;

const QString kReaderName = QStringLiteral("pelmora-mdbread");

// The reason is set into the middle of a sentence, so pass a clause without a capital or a full
// stop.
Failure Damaged(const QString& why) {
  return DataFailure(kDamagedFile, QStringLiteral("It can't be read: %1.").arg(why));
}

Failure Garbage() { return Damaged(QStringLiteral("the reader sent data that makes no sense")); }

// Gives the path back, or an empty string, so that callers can test and use one value. The
// isFile() test matters because folders carry the execute bit too.
QString Executable(const QString& path) { return QFileInfo(path).isExecutable() && QFileInfo(path).isFile() ? path : QString(); }

// The folder of the shared library or program that holds this code.
QString OwnFolder() {
  Dl_info info{};
  // Asks the loader which file the address of a function of this library came from. When the code
  // is a library inside another program, that is the library's folder, not the program's.
  if (::dladdr(reinterpret_cast<void*>(&FindAccessReader), &info) == 0 || info.dli_fname == nullptr) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

// What tells an unchanged file without reading it: a replaced file has another
// inode; a written one another size, modification or change time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  // All five fields must agree; a difference in any one makes the file a changed one.
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const QString& path) {
  struct stat info {};
  // stat() follows links, so the stamp is that of the target. An empty path or a failed call gives
  // no stamp, which callers must tell from a stamp of zeros.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  const auto ns = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
  return FileStamp{info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

// The CPU time a process has used, in seconds; 0 when it can't be told.
double CpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // After the command's closing parenthesis: state is field 3, utime and stime 14 and 15.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  // The list starts at field 3, so field 14 is at index 11 and field 15 at index 12, and 13
  // entries are needed. Searching for the last parenthesis copes with command names that contain
  // one themselves.
  if (fields.size() < 13) return 0;
  const long ticks = ::sysconf(_SC_CLK_TCK);
  // With 100 ticks a second, 250 user and 50 system ticks make 3.0 seconds.
  return ticks > 0 ? static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) / static_cast<double>(ticks) : 0;
}

QByteArray Request(char kind, const QString& table = {}) {
  std::string request(1, kind);
  // Only a table request carries a name; any other kind is its single byte.
  if (kind == mdbwire::kTableRequest) mdbwire::PutText(request, table.toStdString());
  return QByteArray(request.data(), static_cast<qsizetype>(request.size()));
}

// The rows as the reader sent them: one buffer, and the offset of each cell in
// it. Never changed once parsed, so that opens of an unchanged file share it.
struct AccessTable {
  // The offsets in cells count from the start of this buffer, so the two belong together and
  // neither may change alone.
  QByteArray wire;
  std::vector<FieldInfo> fields;
  // Row after row: the cell of record r and field f is at r * fields.size() + f.
  std::vector<qsizetype> cells;
  std::int64_t rowCount = 0;
};

// A read-only view of a parsed table. It shares ownership, so the rows stay alive for an open
// store even after the cache has dropped them.
class AccessStore : public RecordStore {
 public:
  explicit AccessStore(std::shared_ptr<const AccessTable> table) : t_(std::move(table)) {}

  // Parses what the reader wrote; a numbered failure for its error or for garbage.
  static std::shared_ptr<const AccessTable> Parse(QByteArray wire);

  const std::vector<FieldInfo>& Fields() const override { return t_->fields; }
  std::int64_t RecordCount() const override { return t_->rowCount; }
  bool IsReadOnly() const override { return true; }

  // The rows are already in memory by now, so the watch isn't consulted; it has its say while the
  // reply arrives, in Ask().
  void Load(BoundGrid* grid, LoadWatch* = nullptr) override {
    if (grid == nullptr) return;
    QStringList names;
    for (const FieldInfo& field : t_->fields) names << field.name;
    grid->BeginRefill(names, t_->rowCount);
    // One row of views is reused for all records. The views point into the wire buffer, which
    // outlives the loop. A null cell arrives at the grid as empty text, since Parse() lets no null
    // carry any.
    std::vector<std::string_view> row(t_->fields.size());
    for (std::int64_t r = 0; r < t_->rowCount; ++r) {
      for (std::size_t f = 0; f < t_->fields.size(); ++f) row[f] = Cell(r, static_cast<int>(f));
      grid->AppendRecord(row.data(), static_cast<int>(row.size()));
    }
    grid->EndRefill();
  }

  QVariant Value(std::int64_t position, int field) const override {
    // Positions and fields count from 0. CellAt() checks nothing, so this test is what keeps a bad
    // index away from the offsets.
    if (position < 0 || position >= t_->rowCount || field < 0 || field >= static_cast<int>(t_->fields.size()))
      throw DataFailure(kNoCurrentRecord);
    // Null gives an invalid QVariant, while a cell that is present but empty goes on and gives an
    // empty string, at least for text fields.
    if (IsNull(position, field)) return QVariant();
    const std::string_view text = Cell(position, field);
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    bool ok = false;
    // An integer or real that doesn't parse leaves the switch and is returned as its text instead
    // of as 0. Currency and Decimal have no case here, so they stay text and lose no digits to a
    // double.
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
      // Only the exact text "True" is true; anything else present is false.
      case FieldType::Boolean: return value == QLatin1String("True");
      default: break;
    }
    return value;
  }

  void UpdateRecord(std::int64_t, const FieldValues&) override { throw ReadOnly(); }
  std::int64_t AppendRecord(const FieldValues&) override { throw ReadOnly(); }
  void DeleteRecord(std::int64_t) override { throw ReadOnly(); }

 private:
  static Failure ReadOnly() { return DataFailure(kReadOnly); }

  const char* CellAt(std::int64_t position, int field) const {
    // With 3 fields, field 1 of record 2 is cells[2 * 3 + 1], the eighth offset. The position is
    // widened before the multiplication so that large tables don't overflow an int.
    return t_->wire.constData() + t_->cells[static_cast<std::size_t>(position) * t_->fields.size() + field];
  }
  bool IsNull(std::int64_t position, int field) const { return *CellAt(position, field) == 0; }
  std::string_view Cell(std::int64_t position, int field) const {
    const char* cell = CellAt(position, field);
    // The first byte of a cell says whether it is present; its text follows. GetText() can go
    // unchecked below because Parse() has already read this very cell in the same way.
    mdbwire::Cursor cursor(cell + 1, t_->wire.constData() + t_->wire.size());
    std::string_view text;
    cursor.GetText(text);
    return text;
  }

  static FieldInfo Field(std::uint8_t type, std::uint32_t size, const QString& name) {
    FieldInfo info;
    info.name = name;
    struct Kind {
      FieldType type;
      const char* declared;
    };
    // A type code that isn't listed doesn't fail the open: the field is shown as "Unknown" and its
    // cells come back as text.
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
      case mdbwire::kLargeNumber: kind = {FieldType::Integer, "Large Number"}; break;
      case mdbwire::kDateTimeExtended: kind = {FieldType::DateTime, "Date/Time Extended"}; break;
      case mdbwire::kCalculated: kind = {FieldType::Other, "Calculated"}; break;
      default: break;
    }
    info.type = kind.type;
    info.declaredType = QString::fromLatin1(kind.declared);
    // The size is passed on for Text alone; other types keep the default of FieldInfo.
    if (type == mdbwire::kText) info.size = static_cast<int>(size);
    return info;
  }

  std::shared_ptr<const AccessTable> t_;
};

// The reader's own error: its number, and what it says of the file.
[[noreturn]] void ThrowReaderError(mdbwire::Cursor& cursor) {
  std::uint32_t number = 0;
  std::string_view detail;
  // The cursor must stand just after the error tag. Numbers from 1 to 65535 are accepted; 0 or
  // anything larger means the error itself is garbled.
  if (!cursor.GetU32(number) || !cursor.GetText(detail) || number == 0 || number > 0xffff)
    throw Damaged(QStringLiteral("the reader sent an unreadable error"));
  throw DataFailure(static_cast<int>(number), QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size())));
}

// Expects a header tag, a field count, then type, size and name of each field, then tagged rows,
// then an end tag with the row total. An error tag may stand in place of the header or after any
// row.
std::shared_ptr<const AccessTable> AccessStore::Parse(QByteArray wire) {
  auto table = std::make_shared<AccessTable>();
  table->wire = std::move(wire);
  // Refers to the buffer after its move into the table, so the offsets recorded below fit the copy
  // that is kept.
  const QByteArray& bytes = table->wire;
  mdbwire::Cursor cursor(bytes.constData(), bytes.constData() + bytes.size());
  std::uint8_t tag = 0;
  if (!cursor.GetByte(tag)) throw Damaged(QStringLiteral("the reader sent nothing"));
  if (tag == mdbwire::kError) ThrowReaderError(cursor);
  std::uint32_t count = 0;
  // The cap on the count is tested before the loop, so a garbled number can't drive it through
  // billions of fields.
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
      // Taken before the presence byte is read, because CellAt() and IsNull() expect the offset to
      // point at that byte.
      table->cells.push_back(cursor.Position() - bytes.constData());
      std::uint8_t present = 0;
      std::string_view text;
      // The presence byte must be 0 or 1, and a null must have no text.
      if (!cursor.GetByte(present) || present > 1 || !cursor.GetText(text) || (present == 0 && !text.empty()))
        throw Garbage();
    }
    ++table->rowCount;
  }
  // A table the reader found damaged half way.
  if (tag == mdbwire::kError) ThrowReaderError(cursor);
  std::uint64_t sent = 0;
  // The reader's total must equal the rows counted here, and nothing may follow it: 3 rows with a
  // total of 4 are refused, so a reply that lost rows is never taken for a shorter table.
  if (tag != mdbwire::kEnd || !cursor.GetU64(sent) || sent != static_cast<std::uint64_t>(table->rowCount) ||
      !cursor.AtEnd())
    throw Garbage();
  return table;
}

// Only a file left alone for a while is taken as unchanged while its stamp is:
// any later write gives it a later modification time.
bool IsSettled(const FileStamp& stamp) {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  // A file written 1.5 seconds ago isn't settled, one written 2.5 seconds ago is. A modification
  // time in the future gives a negative age and counts as unsettled.
  return now.count() - stamp.modifiedNs > kSettledNs;
}

struct CachedTable {
  QString path;  // canonical
  QString table;
  // Part of the key, since another reader program might give other rows for the same table.
  QString reader;
  FileStamp stamp;
  std::shared_ptr<const AccessTable> rows;
};

// The lock guards the list only. The rows it points to never change, so stores read them without
// it.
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
  // The loop runs on after a match, so that every outdated entry of this file goes, whichever
  // table it holds.
  std::shared_ptr<const AccessTable> found;
  for (auto entry = cache.entries.begin(); entry != cache.entries.end();) {
    if (entry->path != path) {
      ++entry;
    } else if (!(entry->stamp == stamp)) {
      entry = cache.entries.erase(entry);
    } else if (entry->table == table && entry->reader == reader) {
      found = entry->rows;
      // entry++ steps on before the node is moved. Without that the loop would follow the node to
      // the front and walk the list again from there. splice() relinks the node, so nothing is
      // copied.
      cache.entries.splice(cache.entries.begin(), cache.entries, entry++);
    } else {
      ++entry;
    }
  }
  return found;
}

qsizetype BytesOf(const AccessTable& rows) {
  // Offsets can weigh as much as the data: 1000 rows of 5 fields add 5000 of them, 40,000 bytes
  // where a qsizetype has 8.
  return rows.wire.size() + static_cast<qsizetype>(rows.cells.size() * sizeof(qsizetype));
}

void Keep(CachedTable entry) {
  // A table over the limit by itself would push out all the others and then itself, so it is never
  // put in.
  if (BytesOf(*entry.rows) > kCacheBytes) return;
  TableCache& cache = Cache();
  std::lock_guard guard(cache.lock);
  cache.entries.push_front(std::move(entry));
  qsizetype bytes = 0;
  for (const CachedTable& kept : cache.entries) bytes += BytesOf(*kept.rows);
  // Drops from the back, the least recently used. With three tables of 30 MB the sum of 90 passes
  // 64, one goes, and 60 stay. The new entry at the front fits alone, so it survives.
  while (cache.entries.size() > kCacheTables || bytes > kCacheBytes) {
    bytes -= BytesOf(*cache.entries.back().rows);
    cache.entries.pop_back();
  }
}

}  // namespace

QString FindAccessReader(const QString& configured) {
  if (!configured.isEmpty()) {
    // A configured reader that can't be run is an error at once; the search below is not a
    // fallback for it.
    if (Executable(configured).isEmpty())
      throw DataFailure(kReaderMissing, QStringLiteral("%1 was not found.").arg(configured));
    return configured;
  }
  QStringList folders;
  // applicationDirPath() needs an application object, which a host without Qt may not have. The
  // folders from /proc and from the loader work without one.
  if (QCoreApplication::instance() != nullptr) folders << QCoreApplication::applicationDirPath();
  folders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() << OwnFolder();
  for (const QString& folder : folders)
    if (!folder.isEmpty())
      if (const QString beside = Executable(QDir(folder).filePath(kReaderName)); !beside.isEmpty()) return beside;
  QStringList places;
  QString installed;
#ifdef PELMORA_MDBREAD_INSTALL_PATH
  installed = QStringLiteral(PELMORA_MDBREAD_INSTALL_PATH);
  // Paths relative to the folders found come before the fixed one, so an installation that was
  // moved finds its own reader first.
  for (const QString& folder : folders)
    if (!folder.isEmpty())
      places << QDir::cleanPath(QDir(folder).filePath(QStringLiteral(PELMORA_MDBREAD_FROM_BIN)))
             << QDir::cleanPath(QDir(folder).filePath(QStringLiteral(PELMORA_MDBREAD_FROM_LIB)));
  places << installed;
#endif
#ifdef PELMORA_MDBREAD_BUILD_PATH
  places << QStringLiteral(PELMORA_MDBREAD_BUILD_PATH);
#endif
  for (const QString& place : places)
    if (const QString found = Executable(place); !found.isEmpty()) return found;
  throw DataFailure(kReaderMissing,
                    QStringLiteral("%1 was not found beside the program or its library%2; "
                                   "Access files can't be opened without it.")
                        .arg(kReaderName, installed.isEmpty() ? QString() : QStringLiteral(" nor at ") + installed));
}

// Holds at most one reader process. While reader is set, readerFile and readerStamp tell which
// state of which file it has open, and Ask() compares them before using it again.
struct AccessSession::Impl {
  QString path;
  AccessReaderSettings settings;
  std::unique_ptr<QProcess> reader;
  QString readerFile;  // the canonical file the running reader serves
  FileStamp readerStamp;
  QByteArray pending;  // bytes read past the current reply's end
  std::unique_ptr<QTimer> idle;

  ~Impl() { Stop(); }

  void Stop() {
    if (!reader) return;
    // End of input ends the reader; one that does not leave is killed.
    reader->closeWriteChannel();
    // May block for the silence limit, and once more after the kill. Destroying a session goes
    // through here too.
    if (!reader->waitForFinished(settings.silenceLimitMs)) {
      reader->kill();
      reader->waitForFinished(settings.silenceLimitMs);
    }
    reader.reset();
    // Leftover bytes came from the reader that is gone and would be taken for the start of the
    // next one's reply.
    pending.clear();
  }

  [[noreturn]] void Fail(const Failure& failure, const char* reason) {
    // How the reader ended is worked out before the kill below, which would make any reader look
    // crashed.
    QString how = QStringLiteral("not running");
    if (reader && reader->state() == QProcess::NotRunning)
      how = reader->exitStatus() == QProcess::CrashExit
                ? QStringLiteral("it crashed, or was ended at its memory or CPU limit")
                : QStringLiteral("it exited with code %1").arg(reader->exitCode());
    else if (reader)
      how = QStringLiteral("it was still running and is killed");
    qCDebug(lcAccess, "Access reader on %s: %s; %s", qUtf8Printable(readerFile), reason, qUtf8Printable(how));
    if (reader) {
      // Killed without the orderly close of Stop(), since the reader may be hung or in the middle
      // of a reply nobody will read. The next request starts a fresh one.
      reader->kill();
      reader->waitForFinished(settings.silenceLimitMs);
    }
    reader.reset();
    pending.clear();
    throw failure;
  }

  void Start(const QString& file, const FileStamp& stamp) {
    const QString program = FindAccessReader(settings.program);
    std::int64_t memory = settings.memoryLimitBytes;
    // Without a set limit the reader gets four times the file's size, but at least 1 GiB: a 100
    // MiB file gets 1 GiB, a 500 MiB file 2000 MiB.
    if (memory <= 0) memory = std::max<std::int64_t>(kMinReaderMemory, 4 * static_cast<std::int64_t>(stamp.size));
    const rlim_t memoryLimit = static_cast<rlim_t>(memory);
    const rlim_t cpuLimit = static_cast<rlim_t>(std::max(1, settings.cpuLimitSeconds));
    reader = std::make_unique<QProcess>();
    reader->setProgram(program);
    reader->setArguments({file});
    reader->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before the reader: a runaway reader dies alone.
    reader->setChildProcessModifier([memoryLimit, cpuLimit] {
      const rlimit memory{memoryLimit, memoryLimit};
      // At the soft limit the kernel sends SIGXCPU, which a process can catch; at the hard one, a
      // second later, SIGKILL, which it can't.
      const rlimit cpu{cpuLimit, cpuLimit + 1};
      const rlimit noCore{0, 0};
#ifndef __SANITIZE_ADDRESS__
      // A reader built with AddressSanitizer needs terabytes of address space for its shadow.
      ::setrlimit(RLIMIT_AS, &memory);
#else
      (void)memory;
#endif
      ::setrlimit(RLIMIT_CPU, &cpu);
      ::setrlimit(RLIMIT_CORE, &noCore);
    });
    readerFile = file;
    readerStamp = stamp;
    reader->start(QIODevice::ReadWrite);
    if (!reader->waitForStarted(settings.silenceLimitMs)) {
      // The text must be fetched before reset() destroys the process object. A reader that won't
      // start is reported as missing, not as a damaged file.
      const QString why = reader->errorString();
      reader.reset();
      throw DataFailure(kReaderMissing, QStringLiteral("%1 could not be started: %2.").arg(program, why));
    }
  }

  // False when the reader ended before sending more; fails on silence past the limit.
  bool MoreArrives() {
    // Bytes are looked for before the state, so output left by a reader that has already ended is
    // still read. The limit starts anew with each wait: it bounds silence, not the whole reading
    // time.
    while (reader->bytesAvailable() == 0) {
      if (reader->state() == QProcess::NotRunning) return false;
      // A false result can mean a timeout or the end of the process, so the bytes and the state
      // are both looked at again before silence is blamed.
      if (!reader->waitForReadyRead(settings.silenceLimitMs) && reader->bytesAvailable() == 0) {
        if (reader->state() == QProcess::NotRunning) return false;
        Fail(Damaged(QStringLiteral("reading it took too long")), "silent past the silence limit");
      }
    }
    return true;
  }

  // Waits for more of the reply; fails on silence past the limit or a reader that ended.
  void ReadMore(QByteArray& into) {
    if (!MoreArrives()) Fail(Damaged(QStringLiteral("the reader stopped on it")), "ended before its answer");
    // Adds at least one byte whenever it returns, which is what lets the callers' loops come to an
    // end.
    into += reader->readAll();
  }

  // Sends one request and returns the whole reply, its chunks joined.
  QByteArray Ask(const QByteArray& request, LoadWatch* watch, std::int64_t budgetBytes) {
    RequireRegularFile(path);
    // Resolved again for each request, so a link that now leads elsewhere shows up as another file
    // and the old reader is stopped.
    const QString file = QFileInfo(path).canonicalFilePath();
    const std::optional<FileStamp> stamp = StampOf(file);
    if (!stamp) throw DataFailure(kFileNotFound, path);
    // A reader keeps its file open: a changed or replaced file needs another.
    // One that ended since (no event loop may have told its QProcess) is started anew,
    // and so is one that has used half its CPU time, before the limit ends it mid-answer.
    if (reader && (reader->waitForFinished(0) || reader->state() != QProcess::Running || readerFile != file ||
                   !(readerStamp == *stamp) || CpuSeconds(reader->processId()) * 2 > settings.cpuLimitSeconds))
      Stop();
    // The timer must not end the reader between chunks if events are handled while the reply is
    // awaited.
    if (idle) idle->stop();
    // A kept reader may have ended unseen just now: then one fresh reader gets the request.
    for (bool reused = reader != nullptr;; reused = false) {
      // At most two passes. The second always has reused false and so leaves the loop at the test
      // below, whatever the fresh reader does.
      if (!reader) Start(file, *stamp);
      reader->write(request);
      // waitForBytesWritten() is also false when nothing is left to write, hence the second test.
      // With a reused reader a failed write is no error yet: it may just have ended, which
      // MoreArrives() finds out.
      if (!reader->waitForBytesWritten(settings.silenceLimitMs) && reader->bytesToWrite() > 0 && !reused)
        Fail(Damaged(QStringLiteral("the reader took no request")), "took no request");
      if (!reused || !pending.isEmpty() || MoreArrives()) break;
      reader.reset();
      pending.clear();
    }
    QByteArray reply;
    // One read may bring more than the current chunk. What is left over stays in pending and
    // begins the next chunk.
    QByteArray& bytes = pending;
    for (;;) {
      while (bytes.size() < mdbwire::kChunkHeadBytes) ReadMore(bytes);
      mdbwire::Cursor head(bytes.constData(), bytes.constData() + bytes.size());
      std::uint8_t tag = 0;
      std::uint32_t length = 0;
      std::uint64_t rows = 0;
      // The results can be ignored because the loop above has waited for a full head. The values
      // are copied out here, since the next ReadMore() may move the buffer under the cursor.
      head.GetByte(tag);
      head.GetU32(length);
      head.GetU64(rows);
      if (tag != mdbwire::kChunk) Fail(Garbage(), "sent garbage");
      // Tested on the announced length, before the body is waited for: with a budget of 1000 and
      // 900 bytes joined, a chunk of 200 fails without being collected. A budget of 0 or less sets
      // no limit.
      if (budgetBytes > 0 && reply.size() + static_cast<qint64>(length) > budgetBytes)
        Fail(Failure::OutOfMemory(), "its rows pass the memory budget");
      const qsizetype chunk = mdbwire::kChunkHeadBytes + static_cast<qsizetype>(length);
      while (bytes.size() < chunk) ReadMore(bytes);
      reply.append(bytes.constData() + mdbwire::kChunkHeadBytes, static_cast<qsizetype>(length));
      bytes.remove(0, chunk);
      if (watch) {
        watch->SetRows(static_cast<std::int64_t>(rows));
        // The watch is asked once per chunk. A stopped load kills the reader, because the rest of
        // its reply would otherwise stand in the pipe before the next answer.
        if (!watch->PollNow()) Fail(watch->Stopped(), "stopped by the load's watch");
      }
      // A chunk of length 0 ends the reply; the reader stays, ready for another request.
      if (length == 0) break;
    }
    // Without an application object there is no event loop to fire a timer, and the reader then
    // stays until the session stops it.
    if (!idle && QCoreApplication::instance() != nullptr) {
      idle = std::make_unique<QTimer>();
      idle->setSingleShot(true);
      idle->setInterval(settings.idleMs);
      // Capturing this is sound because the timer belongs to the Impl and is destroyed with it.
      QObject::connect(idle.get(), &QTimer::timeout, [this] { Stop(); });
    }
    if (idle) idle->start();
    return reply;
  }

  std::shared_ptr<const AccessTable> Parse(const QByteArray& reply) {
    try {
      // An error the reader reports in a complete reply ends up here, not in Fail(), so the reader
      // is left running.
      return AccessStore::Parse(reply);
    } catch (const Failure& failure) {
      qCDebug(lcAccess, "Access reader on %s: error %d: %s", qUtf8Printable(readerFile), failure.Number(),
              qUtf8Printable(failure.Description()));
      throw;
    }
  }
};

AccessSession::AccessSession(const QString& path, const AccessReaderSettings& settings)
    : d_(std::make_unique<Impl>()) {
  // Only stores the settings; no process starts and no file is touched before the first request.
  d_->path = path;
  d_->settings = settings;
}

// Defaulted here because destroying the unique_ptr needs the complete Impl.
AccessSession::~AccessSession() = default;

const QString& AccessSession::Path() const { return d_->path; }
const AccessReaderSettings& AccessSession::Settings() const { return d_->settings; }

// A repeated open of an unchanged file takes the rows read before; otherwise
// the reader reads them, with its limits and crash checks. Failures are never kept.
std::unique_ptr<RecordStore> AccessSession::Open(const QString& recordSource, LoadWatch* watch, std::int64_t budgetBytes) {
  RequireRegularFile(d_->path);
  // The canonical path is the cache key, so opens through different links to one file share their
  // rows.
  const QString file = QFileInfo(d_->path).canonicalFilePath();
  // Looked up even when the rows are cached, since it is part of the key. A missing reader
  // therefore fails every open.
  const QString reader = FindAccessReader(d_->settings.program);
  const std::optional<FileStamp> stamp = StampOf(file);
  if (stamp) {
    if (auto rows = Cached(file, recordSource, reader, *stamp)) return std::make_unique<AccessStore>(rows);
  }
  std::shared_ptr<const AccessTable> rows = d_->Parse(d_->Ask(Request(mdbwire::kTableRequest, recordSource), watch, budgetBytes));
  // The stamp from before the reading must still hold after it. If the file was written meanwhile,
  // the rows may mix two states: this open returns them, but they aren't kept.
  if (stamp && IsSettled(*stamp) && StampOf(file) == stamp) Keep(CachedTable{file, recordSource, reader, *stamp, rows});
  return std::make_unique<AccessStore>(rows);
}

QStringList AccessSession::TableNames() {
  // The list comes in the same format as a table, with the names in its first column, so the same
  // parser and store serve it. It is asked for anew each time, with no watch and no budget.
  AccessStore names(d_->Parse(d_->Ask(Request(mdbwire::kListRequest), nullptr, 0)));
  QStringList list;
  for (std::int64_t i = 0; i < names.RecordCount(); ++i) list << names.Value(i, 0).toString();
  return list;
}

namespace {

// Also the most readers the pool itself keeps alive; sessions held by callers come on top.
constexpr std::size_t kKeptSessions = 4;

struct SessionPool {
  std::mutex lock;
  std::list<std::shared_ptr<AccessSession>> sessions;  // most recent first
};

SessionPool& Pool() {
  static SessionPool pool;
  // The readers end with the application, not after it in the static destructors.
  static const bool hooked = QCoreApplication::instance() != nullptr &&
                             QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
                               // The sessions are moved out under the lock but destroyed after it
                               // is released, as each may wait for its reader to end. The hook is
                               // set up in the first call of Pool() only, if an application object
                               // exists then.
                               std::list<std::shared_ptr<AccessSession>> ending;
                               {
                                 std::lock_guard guard(pool.lock);
                                 ending.swap(pool.sessions);
                               }
                             });
  (void)hooked;
  return pool;
}

}  // namespace

std::shared_ptr<AccessSession> SharedAccessSession(const QString& path, const AccessReaderSettings& settings) {
  // Absolute but not canonical: two links to one file get two sessions, though they share cached
  // rows.
  const QString file = QFileInfo(path).absoluteFilePath();
  SessionPool& pool = Pool();
  std::lock_guard guard(pool.lock);
  for (auto kept = pool.sessions.begin(); kept != pool.sessions.end(); ++kept) {
    if ((*kept)->Path() == file && (*kept)->Settings() == settings) {
      // Moves the session to the front, which keeps it longest from being dropped.
      pool.sessions.splice(pool.sessions.begin(), pool.sessions, kept);
      return pool.sessions.front();
    }
  }
  pool.sessions.push_front(std::make_shared<AccessSession>(file, settings));
  std::shared_ptr<AccessSession> session = pool.sessions.front();
  // The fifth session pushes out the one unused longest. If no caller holds that one, its reader
  // is ended right here, with the pool still locked.
  if (pool.sessions.size() > kKeptSessions) pool.sessions.pop_back();
  return session;
}

void DropUnheldAccessSessions() {
  SessionPool& pool = Pool();
  std::lock_guard guard(pool.lock);
  // A count of 1 means the pool is the only owner. Copies are handed out under this same lock, so
  // none can appear during the test. A caller letting go just now at worst leaves a session for
  // the next call.
  pool.sessions.remove_if([](const std::shared_ptr<AccessSession>& session) { return session.use_count() == 1; });
}

std::unique_ptr<RecordStore> OpenAccessStore(const QString& path, const QString& recordSource,
                                             const AccessReaderSettings& settings) {
  // The session lasts for this call only, so a reader it started is ended before the return. The
  // store remains usable, as it owns a share of the rows.
  return AccessSession(path, settings).Open(recordSource);
}

QStringList AccessTableNames(const QString& path, const AccessReaderSettings& settings) {
  // Also a session for one call: it starts a reader, asks for the list and waits for the reader to
  // end.
  return AccessSession(path, settings).TableNames();
}

}  // namespace pelmora
