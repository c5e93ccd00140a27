// pelmora-mdbread PATH: serves the Access file at PATH to the data source, which keeps it
// running while it uses the file. It reads requests from stdin and answers on stdout in the
// pipe format of data/mdbwire.h. libmdb may crash, loop or print on a damaged file, so it
// runs only here, in a process of its own.
#include "celltext.h"
#include "data/dataerrornumbers.h"
#include "data/mdbwire.h"
#include "wirewriter.h"

#include <glib.h>
// glib first: mdbtools.h relies on it.
#include <mdbtools.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelmora::mdbread {
namespace {

constexpr int kMemoOverhead = 12;
constexpr int kOffsetMask = 0x1fff;  // a row offset's high bits are flags

// A failure for the data source, which gives the number its description: here
// only what is known of the file.
struct Stop {
  int number;
  std::string detail;
};

std::uint32_t Le32(const unsigned char* bytes) {
  return bytes[0] | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
         (std::uint32_t(bytes[3]) << 24);
}

constexpr std::size_t kHeaderSize = 0x18 + 128;

// Jet 3 and Jet 4 keep the database password in the header, masked: the header from 0x18
// by a fixed RC4 key stream, a Jet 4 password also by the creation date. Only whether one
// is set is looked at; the password itself is never kept.
bool HasDatabasePassword(const unsigned char* head) {
  const int version = head[0x14];
  if (version > 1) return false;  // ACE: an encrypted file fails later as unreadable
  unsigned char state[256];
  for (int i = 0; i < 256; ++i) state[i] = static_cast<unsigned char>(i);
  static constexpr unsigned char kKey[4] = {0xc7, 0xda, 0x39, 0x6b};
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + state[i] + kKey[i % 4]) & 0xff;
    std::swap(state[i], state[j]);
  }
  unsigned char header[kHeaderSize];
  std::memcpy(header, head, kHeaderSize);
  for (std::size_t n = 0x18, i = 0, j = 0; n < kHeaderSize; ++n) {
    i = (i + 1) & 0xff;
    j = (j + state[i]) & 0xff;
    std::swap(state[i], state[j]);
    header[n] ^= state[(state[i] + state[j]) & 0xff];
  }
  unsigned char mask[4] = {};
  if (version == 1) {
    double created = 0;
    std::memcpy(&created, header + 0x72, sizeof created);
    const std::int32_t days = created > -2e9 && created < 2e9 ? static_cast<std::int32_t>(created) : 0;
    for (int i = 0; i < 4; ++i) mask[i] = static_cast<unsigned char>((static_cast<std::uint32_t>(days) >> (8 * i)) & 0xff);
  }
  const int length = version == 1 ? 40 : 20;
  bool set = false;
  for (int i = 0; i < length; ++i) set = set || (header[0x42 + i] ^ mask[i % 4]) != 0;
  return set;
}

// Checks the signature before libmdb sees the file: it would take many files for its own.
void CheckSignature(const char* path, off_t& size) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) throw Stop{kFileNotFound, path};
    throw Stop{kNoPermission, std::string(path) + ": " + std::strerror(errno) + "."};
  }
  struct stat info {};
  unsigned char head[kHeaderSize] = {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const ssize_t got = regular ? ::read(fd, head, sizeof head) : 0;
  ::close(fd);
  size = info.st_size;
  if (got != sizeof head || (std::memcmp(head + 4, "Standard Jet DB", 16) != 0 &&
                             std::memcmp(head + 4, "Standard ACE DB", 16) != 0))
    throw Stop{kUnrecognisedFormat, path};
  // The data control has no password to give, so a protected file is refused unread.
  if (HasDatabasePassword(head)) throw Stop{kBadPassword, {}};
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
      out_.SetRows(rows);
      out_.MaybeFlush();
    }
    buffer.push_back(mdbwire::kEnd);
    mdbwire::PutU64(buffer, rows);
  }

 private:
  static Stop Damaged() { return Stop{kDamagedFile, "A table could not be read."}; }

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
      // libmdb keeps a Decimal's scale in col_prec (and its precision in col_scale).
      case mdbwire::kDecimal: Need(size, 17); AppendDecimal(out, bytes, col->col_prec); break;
      case mdbwire::kLargeNumber:
        Need(size, 8);
        AppendInteger(out, static_cast<std::int64_t>(Le32(bytes) | (std::uint64_t(Le32(bytes + 4)) << 32)));
        break;
      case mdbwire::kDateTimeExtended:
        if (!AppendExtendedDate(out, bytes, static_cast<std::size_t>(size))) out += "(invalid date)";
        break;
      case mdbwire::kGuid: Need(size, 16); AppendGuid(out, bytes); break;
      case mdbwire::kText: AppendText(out, bytes, static_cast<std::size_t>(size)); break;
      case mdbwire::kMemo: AppendMemo(out, bytes, size); break;
      case mdbwire::kOle: out += "(OLE object)"; break;
      case mdbwire::kBinary: out += "(binary data)"; break;
      case mdbwire::kComplex: out += "(unsupported: complex)"; break;
      case mdbwire::kCalculated: AppendCalculated(out, col, bytes, size); break;
      default: out += "(unsupported: type " + std::to_string(type) + ")"; break;
    }
  }

  // A calculated field stores its result wrapped: a 16-byte head, the result's length, the
  // result in the column's own type, and 3 bytes after it.
  void AppendCalculated(std::string& out, MdbColumn* col, const unsigned char* bytes, int size) {
    constexpr int kHead = 16;
    constexpr int kWrapping = 23;
    const std::uint8_t type = static_cast<std::uint8_t>(col->col_type);
    if (size < kWrapping || type == mdbwire::kCalculated || type == mdbwire::kComplex || type == mdbwire::kOle ||
        type == mdbwire::kBinary) {
      out += "(unsupported: calculated)";
      return;
    }
    const std::uint32_t length = Le32(bytes + kHead);
    if (length > static_cast<std::uint32_t>(size - kWrapping + 3)) throw Damaged();
    AppendValue(out, col, type, bytes + kHead + 4, static_cast<int>(length));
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

// One object of the catalog, with its own properties only.
struct CatalogObject {
  MdbCatalogEntry entry{};
  bool found = false;
  bool queryOfThatName = false;

  CatalogObject() = default;
  CatalogObject(const CatalogObject&) = delete;
  CatalogObject& operator=(const CatalogObject&) = delete;
  ~CatalogObject() {
    if (entry.props == nullptr) return;
    for (unsigned i = 0; i < entry.props->len; ++i) mdb_free_props(static_cast<MdbProperties*>(g_ptr_array_index(entry.props, i)));
    g_ptr_array_free(entry.props, TRUE);
  }
};

Stop CatalogUnreadable(const char* path) {
  return Stop{kUnrecognisedFormat, std::string(path) + ": its catalog cannot be read (damaged or encrypted)."};
}

// Finds a table by name in the catalog (MSysObjects), reading the properties of that table
// alone: libmdb's own catalog reader decodes those of every object, which costs most of an
// open. Forms and reports may share a table's name, so the kind is compared too; names
// match without regard to case, as in Access.
void FindTable(MdbHandle* mdb, const char* path, off_t fileSize, const char* name, CatalogObject& object) {
  MdbCatalogEntry catalog{};
  catalog.mdb = mdb;
  std::snprintf(catalog.object_name, sizeof catalog.object_name, "%s", "MSysObjects");
  catalog.object_type = MDB_TABLE;
  catalog.table_pg = 2;
  MdbTableDef* table = mdb_read_table(&catalog);
  if (table == nullptr) throw CatalogUnreadable(path);
  struct Free {
    MdbTableDef* table;
    ~Free() { mdb_free_tabledef(table); }
  } free{table};
  mdb_read_columns(table);
  if (table->columns == nullptr) throw CatalogUnreadable(path);
  std::vector<char> id(MDB_BIND_SIZE), objectName(MDB_BIND_SIZE), type(MDB_BIND_SIZE), flags(MDB_BIND_SIZE),
      props(MDB_BIND_SIZE);
  int propsLength = 0;
  if (mdb_bind_column_by_name(table, const_cast<gchar*>("Id"), id.data(), nullptr) == -1 ||
      mdb_bind_column_by_name(table, const_cast<gchar*>("Name"), objectName.data(), nullptr) == -1 ||
      mdb_bind_column_by_name(table, const_cast<gchar*>("Type"), type.data(), nullptr) == -1 ||
      mdb_bind_column_by_name(table, const_cast<gchar*>("Flags"), flags.data(), nullptr) == -1)
    throw CatalogUnreadable(path);
  MdbColumn* propsColumn = nullptr;
  if (mdb_bind_column_by_name(table, const_cast<gchar*>("LvProp"), props.data(), &propsLength) != -1) {
    for (unsigned i = 0; i < table->columns->len; ++i) {
      auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
      if (std::strcmp(column->name, "LvProp") == 0) propsColumn = column;
    }
  }
  gchar* wanted = g_utf8_casefold(name, -1);
  mdb_rewind_table(table);
  // A row takes at least a 2-byte slot on its page: more rows than that is a loop.
  const std::uint64_t maxRows = static_cast<std::uint64_t>(fileSize) / 2;
  std::uint64_t rows = 0;
  while (!object.found && mdb_fetch_row(table)) {
    if (++rows > maxRows) throw CatalogUnreadable(path);
    const int kind = std::atoi(type.data()) & 0x7f;
    if (kind != MDB_TABLE && kind != MDB_QUERY) continue;
    gchar* candidate = g_utf8_casefold(objectName.data(), -1);
    const bool same = std::strcmp(candidate, wanted) == 0;
    g_free(candidate);
    if (!same) continue;
    if (kind == MDB_QUERY) {
      object.queryOfThatName = true;
      continue;
    }
    MdbCatalogEntry& entry = object.entry;
    entry.mdb = mdb;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", objectName.data());
    entry.object_type = MDB_TABLE;
    entry.table_pg = static_cast<unsigned long>(std::atol(id.data())) & 0x00ffffff;
    entry.flags = std::atoi(flags.data());
    if (propsColumn != nullptr && propsLength > 0) {
      std::size_t size = 0;
      void* kkd = mdb_ole_read_full(mdb, propsColumn, &size);
      if (kkd != nullptr && size > 0) entry.props = mdb_kkd_to_props(mdb, kkd, size);
      g_free(kkd);
    }
    object.found = true;
  }
  g_free(wanted);
}

// One open file, kept for every request of the data source that started the reader.
class Server {
 public:
  Server(const char* path, WireWriter& out) : path_(path), out_(out) {}
  ~Server() { Close(); }

  void ReadTable(const char* name) {
    MdbHandle* mdb = Open();
    CatalogObject object;
    FindTable(mdb, path_, fileSize_, name, object);
    if (!object.found && object.queryOfThatName)
      throw Stop{kNoSuchSource, "'" + std::string(name) +
                                    "' is a saved query; saved queries of an Access file can't be run here, "
                                    "only its tables can be read."};
    if (!object.found) throw Stop{kNoSuchSource, name};
    MdbTableDef* table = mdb_read_table(&object.entry);
    if (table == nullptr) throw Stop{kDamagedFile, "Table '" + std::string(name) + "' cannot be read."};
    struct Free {
      MdbTableDef* table;
      ~Free() { mdb_free_tabledef(table); }
    } free{table};
    TableReader(mdb, table, out_, fileSize_).Run();
  }

  // The names of the file's own tables (system tables left out), as a table of one text field.
  void ListTables() {
    MdbHandle* mdb = Open();
    if (mdb_read_catalog(mdb, MDB_TABLE) == nullptr) throw CatalogUnreadable(path_);
    std::string& buffer = out_.Buffer();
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
  }

  // After a damaged read libmdb's state is not trusted: the next request opens anew.
  void Close() {
    if (mdb_ != nullptr) mdb_close(mdb_);
    mdb_ = nullptr;
  }

 private:
  MdbHandle* Open() {
    if (mdb_ != nullptr) return mdb_;
    CheckSignature(path_, fileSize_);
    mdb_ = mdb_open(path_, MDB_NOFLAGS);
    if (mdb_ == nullptr) throw Stop{kUnrecognisedFormat, path_};
    return mdb_;
  }

  const char* path_;
  WireWriter& out_;
  MdbHandle* mdb_ = nullptr;
  off_t fileSize_ = 0;
};

bool ReadFully(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// One request from stdin: 'L' (the table list) or 'T' u32 length, a table name.
bool ReadRequest(char& kind, std::string& name) {
  if (!ReadFully(0, &kind, 1)) return false;
  name.clear();
  if (kind != mdbwire::kListRequest && kind != mdbwire::kTableRequest) return false;
  if (kind == mdbwire::kListRequest) return true;
  unsigned char length[4];
  if (!ReadFully(0, length, 4)) return false;
  const std::uint32_t size = Le32(length);
  if (size > mdbwire::kMaxNameBytes) return false;
  name.resize(size);
  return ReadFully(0, name.data(), size);
}

int Usage() {
  std::fputs("Usage: pelmora-mdbread PATH\n"
             "Serves the tables of the Access file at PATH to the Pelmora data source: requests on\n"
             "standard input, answers in its binary pipe format on standard output, never a terminal.\n",
             stderr);
  return 2;
}

}  // namespace
}  // namespace pelmora::mdbread

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == 0 || ::isatty(0) || ::isatty(1)) return pelmora::mdbread::Usage();
  // The protocol gets a private copy of stdout; whatever libmdb prints goes to /dev/null.
  const int wire = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
  const int null = ::open("/dev/null", O_RDWR);
  if (wire < 0 || null < 0) return 3;
  ::dup2(null, 1);
  ::dup2(null, 2);
  pelmora::mdbread::WireWriter out(wire);
  pelmora::mdbread::Server server(argv[1], out);
  char kind = 0;
  std::string name;
  while (pelmora::mdbread::ReadRequest(kind, name)) {
    try {
      if (kind == pelmora::mdbwire::kListRequest)
        server.ListTables();
      else
        server.ReadTable(name.c_str());
    } catch (const pelmora::mdbread::Stop& stop) {
      out.Buffer().clear();
      out.Error(stop.number, stop.detail);
      if (stop.number != pelmora::kNoSuchSource) server.Close();
    }
    out.EndReply();
  }
  return 0;
}
