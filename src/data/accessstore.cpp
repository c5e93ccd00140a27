#include "data/accessstore.h"

#include "data/mdbwire.h"
#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <string_view>

namespace pelmora {
namespace {

constexpr int kFileNotFound = 3024;
constexpr int kReadOnly = 3027;
constexpr int kDamaged = 3049;
// The reader gives up after this long without sending anything.
constexpr int kSilenceLimitMs = 5000;

const QString kReaderName = QStringLiteral("pelmora-mdbread");

Failure Damaged(const QString& why) {
  return Failure(kDamaged, QStringLiteral("The database is damaged or can't be read: %1.").arg(why));
}

QString FindReader() {
  const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PELMORA_MDBREAD"));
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
QByteArray RunReader(const QString& path, const QString& table) {
  QProcess reader;
  reader.setProgram(FindReader());
  reader.setArguments({path, table});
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

// The rows as the reader sent them: one buffer, and the offset of each cell in it.
class AccessStore : public RecordStore {
 public:
  explicit AccessStore(QByteArray wire) : wire_(std::move(wire)) { Parse(); }

  const std::vector<FieldInfo>& Fields() const override { return fields_; }
  std::int64_t RecordCount() const override { return rowCount_; }
  bool IsReadOnly() const override { return true; }

  void Load(BoundGrid* grid) override {
    if (grid == nullptr) return;
    QStringList names;
    for (const FieldInfo& field : fields_) names << field.name;
    grid->BeginRefill(names, rowCount_);
    std::vector<std::string_view> row(fields_.size());
    for (std::int64_t r = 0; r < rowCount_; ++r) {
      for (std::size_t f = 0; f < fields_.size(); ++f) row[f] = Cell(r, static_cast<int>(f));
      grid->AppendRecord(row.data(), static_cast<int>(row.size()));
    }
    grid->EndRefill();
  }

  QVariant Value(std::int64_t position, int field) const override {
    if (position < 0 || position >= rowCount_ || field < 0 || field >= static_cast<int>(fields_.size()))
      throw Failure(3021, QStringLiteral("No current record."));
    if (IsNull(position, field)) return QVariant();
    const std::string_view text = Cell(position, field);
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    bool ok = false;
    switch (fields_[field].type) {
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
    return wire_.constData() + cells_[static_cast<std::size_t>(position) * fields_.size() + field];
  }
  bool IsNull(std::int64_t position, int field) const { return *CellAt(position, field) == 0; }
  std::string_view Cell(std::int64_t position, int field) const {
    const char* cell = CellAt(position, field);
    mdbwire::Cursor cursor(cell + 1, wire_.constData() + wire_.size());
    std::string_view text;
    cursor.GetText(text);
    return text;
  }

  void Parse() {
    mdbwire::Cursor cursor(wire_.constData(), wire_.constData() + wire_.size());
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
      fields_.push_back(Field(type, size, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    }
    while (cursor.GetByte(tag) && tag == mdbwire::kRow) {
      for (std::uint32_t i = 0; i < count; ++i) {
        cells_.push_back(cursor.Position() - wire_.constData());
        std::uint8_t present = 0;
        std::string_view text;
        if (!cursor.GetByte(present) || present > 1 || !cursor.GetText(text) || (present == 0 && !text.empty()))
          throw Garbage();
      }
      ++rowCount_;
    }
    std::uint64_t sent = 0;
    if (tag != mdbwire::kEnd || !cursor.GetU64(sent) || sent != static_cast<std::uint64_t>(rowCount_) ||
        !cursor.AtEnd())
      throw Garbage();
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

  QByteArray wire_;
  std::vector<FieldInfo> fields_;
  std::vector<qsizetype> cells_;
  std::int64_t rowCount_ = 0;
};

}  // namespace

std::unique_ptr<RecordStore> OpenAccessStore(const QString& path, const QString& recordSource) {
  if (!QFileInfo(path).isFile())
    throw Failure(kFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
  return std::make_unique<AccessStore>(RunReader(path, recordSource));
}

}  // namespace pelmora
