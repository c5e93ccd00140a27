// pelmora-mdbread PATH TABLE: writes the rows of one table of an Access file to stdout in
// the pipe format of data/mdbwire.h; pelmora-mdbread PATH: the names of its tables. libmdb may crash, loop or print on a damaged file, so
// it runs only here, in a process of its own.
#include "celltext.h"
#include "data/mdbwire.h"
#include "wirewriter.h"

#include <glib.h>
// glib first: mdbtools.h relies on it.
#include <mdbtools.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelmora::mdbread {
namespace {

constexpr int kFileNotFound = 3024;
constexpr int kCannotOpen = 3051;
constexpr int kUnrecognizedFormat = 3343;
constexpr int kDamaged = 3049;
constexpr int kNoSuchTable = 3078;
constexpr int kMemoOverhead = 12;
constexpr int kOffsetMask = 0x1fff;  // a row offset's high bits are flags

struct Stop {
  int number;
  std::string description;
};

std::uint32_t Le32(const unsigned char* bytes) {
  return bytes[0] | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
         (std::uint32_t(bytes[3]) << 24);
}

// Checks the signature before libmdb sees the file: it would take many files for its own.
void CheckSignature(const char* path, off_t& size) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw Stop{kFileNotFound, std::string("Couldn't find file '") + path + "'."};
    throw Stop{kCannotOpen, std::string("Couldn't open file '") + path + "': " + std::strerror(errno) + "."};
  }
  struct stat info {};
  char head[20] = {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const ssize_t got = regular ? ::read(fd, head, sizeof head) : 0;
  ::close(fd);
  size = info.st_size;
  if (got != sizeof head || (std::memcmp(head + 4, "Standard Jet DB", 16) != 0 &&
                             std::memcmp(head + 4, "Standard ACE DB", 16) != 0))
    throw Stop{kUnrecognizedFormat, "Unrecognized database format '" + std::string(path) + "'."};
}

std::uint8_t WireType(MdbColumn* col) {
  if (mdb_col_get_prop(col, "Expression") != nullptr) return mdbwire::kCalculated;
  return static_cast<std::uint8_t>(col->col_type);
}

class TableReader {
 public:
  TableReader(MdbHandle* mdb, MdbTableDef* table, WireWriter& out, off_t fileSize)
      : mdb_(mdb), table_(table), out_(out), fileSize_(fileSize),
        jet3_(mdb->f->jet_version == MDB_VER_JET3), pageSize_(static_cast<int>(mdb->fmt->pg_size)) {}

  void Run() {
    mdb_read_columns(table_);
    const unsigned count = table_->num_cols;
    if (table_->columns == nullptr || table_->columns->len != count) throw Damaged();
    std::string& buffer = out_.Buffer();
    buffer.push_back(mdbwire::kHeader);
    mdbwire::PutU32(buffer, count);
    for (unsigned i = 0; i < count; ++i) {
      MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
      types_.push_back(WireType(col));
      buffer.push_back(static_cast<char>(types_.back()));
      const bool text = col->col_type == MDB_TEXT;
      mdbwire::PutU32(buffer, static_cast<std::uint32_t>(text && !jet3_ ? col->col_size / 2 : col->col_size));
      mdbwire::PutText(buffer, col->name);
    }
    mdb_rewind_table(table_);
    std::vector<MdbField> fields(count + 1);
    // A row takes at least a 2-byte slot on its page: more rows than that is a loop.
    const std::uint64_t maxRows = static_cast<std::uint64_t>(fileSize_) / 2;
    std::uint64_t rows = 0;
    while (mdb_fetch_row(table_)) {
      if (++rows > maxRows) throw Damaged();
      int start = 0;
      size_t size = 0;
      if (mdb_find_row(mdb_, static_cast<int>(table_->cur_row) - 1, &start, &size) != 0) throw Damaged();
      start &= kOffsetMask;
      if (static_cast<std::size_t>(start) + size > static_cast<std::size_t>(pageSize_)) throw Damaged();
      if (!mdb_crack_row(table_, start, size, fields.data())) throw Damaged();
      buffer.push_back(mdbwire::kRow);
      for (unsigned i = 0; i < count; ++i) {
        MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i));
        WriteCell(buffer, col, types_[i], fields[i]);
      }
      out_.MaybeFlush();
    }
    buffer.push_back(mdbwire::kEnd);
    mdbwire::PutU64(buffer, rows);
    out_.Flush();
  }

 private:
  static Stop Damaged() { return Stop{kDamaged, "The database is damaged: a table could not be read."}; }

  void WriteCell(std::string& buffer, MdbColumn* col, std::uint8_t type, const MdbField& field) {
    if (type == mdbwire::kBoolean) {
      buffer.push_back(1);
      mdbwire::PutText(buffer, field.is_null ? "False" : "True");
      return;
    }
    if (field.is_null) {
      buffer.push_back(0);
      mdbwire::PutU32(buffer, 0);
      return;
    }
    if (field.start < 0 || field.siz < 0 || field.start + field.siz > pageSize_) throw Damaged();
    buffer.push_back(1);
    const std::size_t lengthAt = buffer.size();
    mdbwire::PutU32(buffer, 0);
    AppendValue(buffer, col, type, mdb_->pg_buf + field.start, field.siz);
    const std::uint32_t length = static_cast<std::uint32_t>(buffer.size() - lengthAt - 4);
    for (int i = 0; i < 4; ++i) buffer[lengthAt + i] = static_cast<char>((length >> (8 * i)) & 0xff);
  }

  void Need(int size, int wanted) const {
    if (size < wanted) throw Damaged();
  }

  void AppendText(std::string& out, const unsigned char* bytes, std::size_t size) const {
    if (jet3_)
      AppendCodePageText(out, bytes, size);
    else
      AppendUnicodeText(out, bytes, size);
  }

  void AppendValue(std::string& out, MdbColumn* col, std::uint8_t type, const unsigned char* bytes, int size) {
    switch (type) {
      case mdbwire::kByte: Need(size, 1); AppendInteger(out, bytes[0]); break;
      case mdbwire::kInteger: Need(size, 2); AppendInteger(out, static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8))); break;
      case mdbwire::kLong: Need(size, 4); AppendInteger(out, static_cast<std::int32_t>(Le32(bytes))); break;
      case mdbwire::kSingle: {
        Need(size, 4);
        const std::uint32_t raw = Le32(bytes);
        float value;
        std::memcpy(&value, &raw, 4);
        AppendSingle(out, value);
        break;
      }
      case mdbwire::kDouble: Need(size, 8); AppendDouble(out, Double(bytes)); break;
      case mdbwire::kDateTime:
        Need(size, 8);
        if (!AppendOleDate(out, Double(bytes))) out += "(invalid date)";
        break;
      case mdbwire::kCurrency: Need(size, 8); AppendCurrency(out, bytes); break;
      case mdbwire::kDecimal: Need(size, 17); AppendDecimal(out, bytes, col->col_scale); break;
      case mdbwire::kGuid: Need(size, 16); AppendGuid(out, bytes); break;
      case mdbwire::kText: AppendText(out, bytes, static_cast<std::size_t>(size)); break;
      case mdbwire::kMemo: AppendMemo(out, bytes, size); break;
      case mdbwire::kOle: out += "(OLE object)"; break;
      case mdbwire::kBinary: out += "(binary data)"; break;
      case mdbwire::kComplex: out += "(unsupported: complex)"; break;
      case mdbwire::kLargeNumber: out += "(unsupported: large number)"; break;
      case mdbwire::kDateTimeExtended: out += "(unsupported: extended date/time)"; break;
      case mdbwire::kCalculated: out += "(unsupported: calculated)"; break;
      default: out += "(unsupported: type " + std::to_string(type) + ")"; break;
    }
  }

  static double Double(const unsigned char* bytes) {
    std::uint64_t raw = Le32(bytes) | (std::uint64_t(Le32(bytes + 4)) << 32);
    double value;
    std::memcpy(&value, &raw, 8);
    return value;
  }

  // A memo: inline, on one long-value page, or a chain of long-value pages.
  void AppendMemo(std::string& out, const unsigned char* bytes, int size) {
    Need(size, kMemoOverhead);
    const std::uint32_t header = Le32(bytes);
    const std::size_t length = header & 0x3fffffff;
    if (header & 0x80000000) {
      AppendText(out, bytes + kMemoOverhead, static_cast<std::size_t>(size - kMemoOverhead));
      return;
    }
    if (static_cast<off_t>(length) > fileSize_) throw Damaged();
    std::uint32_t pgRow = Le32(bytes + 4);
    if (header & 0x40000000) {
      const unsigned char* piece = nullptr;
      std::size_t pieceSize = 0;
      LongValueRow(pgRow, piece, pieceSize);
      AppendText(out, piece, pieceSize < length ? pieceSize : length);
      return;
    }
    if ((header & 0xc0000000) != 0) throw Damaged();
    memo_.clear();
    // Each piece starts with the next piece's page and row; every piece adds bytes, so
    // the length bounds the loop even when a damaged chain points back into itself.
    while (pgRow != 0 && memo_.size() < length) {
      const unsigned char* piece = nullptr;
      std::size_t pieceSize = 0;
      LongValueRow(pgRow, piece, pieceSize);
      if (pieceSize <= 4) throw Damaged();
      pgRow = Le32(piece);
      memo_.append(reinterpret_cast<const char*>(piece + 4), pieceSize - 4);
    }
    if (memo_.size() > length) memo_.resize(length);
    AppendText(out, reinterpret_cast<const unsigned char*>(memo_.data()), memo_.size());
  }

  void LongValueRow(std::uint32_t pgRow, const unsigned char*& piece, std::size_t& pieceSize) {
    void* page = nullptr;
    int start = 0;
    size_t size = 0;
    if (mdb_find_pg_row(mdb_, static_cast<int>(pgRow), &page, &start, &size) != 0) throw Damaged();
    start &= kOffsetMask;
    if (static_cast<std::size_t>(start) + size > static_cast<std::size_t>(pageSize_)) throw Damaged();
    piece = static_cast<const unsigned char*>(page) + start;
    pieceSize = size;
  }

  MdbHandle* mdb_;
  MdbTableDef* table_;
  WireWriter& out_;
  off_t fileSize_;
  bool jet3_;
  int pageSize_;
  std::vector<std::uint8_t> types_;
  std::string memo_;
};

// libmdb's handle of the file, closed on every way out: a refused table or a damaged page too.
struct OpenFile {
  explicit OpenFile(const char* path) : mdb(mdb_open(path, MDB_NOFLAGS)) {
    if (mdb == nullptr) throw Stop{kUnrecognizedFormat, "Unrecognized database format '" + std::string(path) + "'."};
  }
  ~OpenFile() { mdb_close(mdb); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  MdbHandle* const mdb;
};

// Forms and reports may share a table's name, so the catalog is searched by kind; names
// match without regard to case, as in Access.
// Reading a kind's catalog frees the one read before.
MdbCatalogEntry* FindEntry(MdbHandle* mdb, const char* path, const char* name, int kind) {
  if (mdb_read_catalog(mdb, kind) == nullptr)
    throw Stop{kUnrecognizedFormat, "Unrecognized database format '" + std::string(path) +
                                        "': its catalog cannot be read (damaged or encrypted)."};
  gchar* wanted = g_utf8_casefold(name, -1);
  MdbCatalogEntry* found = nullptr;
  for (unsigned i = 0; found == nullptr && i < mdb->catalog->len; ++i) {
    MdbCatalogEntry* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type != kind) continue;
    gchar* candidate = g_utf8_casefold(entry->object_name, -1);
    if (std::strcmp(candidate, wanted) == 0) found = entry;
    g_free(candidate);
  }
  g_free(wanted);
  return found;
}

void ReadTable(const char* path, const char* name, WireWriter& out) {
  off_t fileSize = 0;
  CheckSignature(path, fileSize);
  const OpenFile file(path);
  MdbHandle* mdb = file.mdb;
  // Only the tables' part of the catalog: reading every object's properties costs most of an open.
  MdbCatalogEntry* entry = FindEntry(mdb, path, name, MDB_TABLE);
  if (entry == nullptr && FindEntry(mdb, path, name, MDB_QUERY) != nullptr)
    throw Stop{kNoSuchTable, "'" + std::string(name) +
                                 "' is a saved query; saved queries of an Access file can't be run here, "
                                 "only its tables can be read."};
  if (entry == nullptr)
    throw Stop{kNoSuchTable, "The database engine cannot find the input table '" + std::string(name) + "'."};
  const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table(mdb_read_table(entry), mdb_free_tabledef);
  if (table == nullptr) throw Stop{kDamaged, "The database is damaged: table '" + std::string(name) + "' cannot be read."};
  TableReader(mdb, table.get(), out, fileSize).Run();
}

// The names of the file's own tables (system tables left out), as a table of one text field.
void ListTables(const char* path, WireWriter& out) {
  off_t fileSize = 0;
  CheckSignature(path, fileSize);
  const OpenFile file(path);
  MdbHandle* mdb = file.mdb;
  if (mdb_read_catalog(mdb, MDB_TABLE) == nullptr)
    throw Stop{kUnrecognizedFormat, "Unrecognized database format '" + std::string(path) +
                                        "': its catalog cannot be read (damaged or encrypted)."};
  std::string& buffer = out.Buffer();
  buffer.push_back(mdbwire::kHeader);
  mdbwire::PutU32(buffer, 1);
  buffer.push_back(static_cast<char>(mdbwire::kText));
  mdbwire::PutU32(buffer, 255);
  mdbwire::PutText(buffer, "Name");
  std::uint64_t rows = 0;
  for (unsigned i = 0; i < mdb->catalog->len; ++i) {
    MdbCatalogEntry* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
    buffer.push_back(mdbwire::kRow);
    buffer.push_back(1);
    mdbwire::PutText(buffer, entry->object_name);
    ++rows;
  }
  buffer.push_back(mdbwire::kEnd);
  mdbwire::PutU64(buffer, rows);
  out.Flush();
}

}  // namespace
}  // namespace pelmora::mdbread

int main(int argc, char** argv) {
  // The protocol gets a private copy of stdout; whatever libmdb prints goes to /dev/null.
  const int wire = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
  const int null = ::open("/dev/null", O_RDWR);
  if (wire < 0 || null < 0) return 3;
  ::dup2(null, 1);
  ::dup2(null, 2);
  pelmora::mdbread::WireWriter out(wire);
  if (argc != 2 && argc != 3) {
    out.Error(5, "Usage: pelmora-mdbread PATH [TABLE]");
    return 2;
  }
  try {
    if (argc == 2)
      pelmora::mdbread::ListTables(argv[1], out);
    else
      pelmora::mdbread::ReadTable(argv[1], argv[2], out);
  } catch (const pelmora::mdbread::Stop& stop) {
    out.Buffer().clear();
    out.Error(stop.number, stop.description);
    return 1;
  }
  return 0;
}
