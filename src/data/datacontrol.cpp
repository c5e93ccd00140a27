#include "data/datacontrol.h"

#include "data/dataerrors.h"
#include "data/filekind.h"
#include "data/loadwatch.h"
#include "data/sqlitestore.h"

#include <QFileInfo>
#include <QStringList>

namespace pelmora {
namespace {

// Empty text, an empty path component or a folder is no path to a file.
bool IsValidFilePath(const QString& path) {
  if (path.isEmpty() || path.contains(QChar(0))) return false;
  const QStringList parts = path.split(QLatin1Char('/'));
  for (int i = 0; i < parts.size(); ++i)
    if (parts[i].isEmpty() && i != 0) return false;
  return !QFileInfo(path).isDir();
}

}  // namespace

struct DataControl::Impl {
  QString connect = QStringLiteral("Access");
  QString databaseName;
  QString recordSource;
  std::int16_t recordsetType = kDynaset;
  bool readOnly = false;
  bool exclusive = false;
  QString caption = QStringLiteral("Data1");
  BoundGrid* grid = nullptr;
  QPointer<QWidget> progressWindow;
  int progressDelayMs = 1000;
  bool refreshing = false;
  std::int64_t memoryBudget = LoadWatch::DefaultBudget();
  AccessReaderSettings accessReader;
  int busyTimeoutMs = SqliteStore::Options{}.busyTimeoutMs;
  // The reader of the Access file last opened, kept for the next Refresh of it.
  std::shared_ptr<AccessSession> access;
  std::unique_ptr<pelmora::Recordset> recordset;
};

DataControl::DataControl(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {}
DataControl::~DataControl() {
  // Its reader ends with it unless another user of the file still holds it.
  if (!d_->access) return;
  d_->access.reset();
  DropUnheldAccessSessions();
}

QString DataControl::Connect() const { return d_->connect; }
void DataControl::setConnect(const QString& connect) { d_->connect = connect; }
QString DataControl::DatabaseName() const { return d_->databaseName; }
void DataControl::setDatabaseName(const QString& name) { d_->databaseName = name; }
QString DataControl::RecordSource() const { return d_->recordSource; }
void DataControl::setRecordSource(const QString& source) { d_->recordSource = source; }
std::int16_t DataControl::RecordsetType() const { return d_->recordsetType; }

void DataControl::setRecordsetType(std::int16_t type) {
  if (type < kTable || type > kSnapshot) throw Failure::InvalidPropertyValue();
  d_->recordsetType = type;
}

bool DataControl::ReadOnly() const { return d_->readOnly; }
void DataControl::setReadOnly(bool readOnly) { d_->readOnly = readOnly; }
bool DataControl::Exclusive() const { return d_->exclusive; }
void DataControl::setExclusive(bool exclusive) { d_->exclusive = exclusive; }
QString DataControl::Caption() const { return d_->caption; }
void DataControl::setCaption(const QString& caption) { d_->caption = caption; }
void DataControl::setBoundGrid(BoundGrid* grid) { d_->grid = grid; }
void DataControl::setProgressWindow(QWidget* window, int delayMs) {
  d_->progressWindow = window;
  d_->progressDelayMs = delayMs;
}
std::int64_t DataControl::MemoryBudget() const { return d_->memoryBudget; }
void DataControl::setMemoryBudget(std::int64_t bytes) { d_->memoryBudget = bytes; }
AccessReaderSettings DataControl::AccessReader() const { return d_->accessReader; }
void DataControl::setAccessReader(const AccessReaderSettings& settings) { d_->accessReader = settings; }
int DataControl::BusyTimeoutMs() const { return d_->busyTimeoutMs; }
void DataControl::setBusyTimeoutMs(int ms) { d_->busyTimeoutMs = ms; }

void DataControl::Refresh() {
  // The progress dialog lets events run during a load; one of them may not start another.
  if (d_->refreshing) throw DataFailure(kInvalidOperation, QStringLiteral("A Refresh is still running."));
  d_->refreshing = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{d_->refreshing};
  // An edit still open in the grid goes to its record before the records go.
  if (d_->grid) d_->grid->AboutToRefill();
  // An exclusive connection would lock the new one out of the same file.
  if (d_->exclusive) d_->recordset.reset();
  // A record source that can't be opened leaves the former record set, and
  // the grid that shows it, as they were.
  const QString path = d_->databaseName;
  if (!IsValidFilePath(path)) throw DataFailure(kInvalidPath, path);
  if (d_->recordSource.isEmpty()) throw DataFailure(kNoSuchSource);
  std::unique_ptr<RecordStore> store;
  LoadWatch watch(d_->progressWindow, d_->memoryBudget, d_->progressDelayMs);
  switch (KindOfFile(path)) {
    case FileKind::Sqlite: {
      SqliteStore::Options options;
      options.tableOnly = d_->recordsetType == kTable;
      options.snapshot = d_->recordsetType == kSnapshot;
      options.readOnly = d_->readOnly;
      options.exclusive = d_->exclusive;
      options.busyTimeoutMs = d_->busyTimeoutMs;
      try {
        store = SqliteStore::Open(path, d_->recordSource, options);
      } catch (const Failure& failure) {
        // The signature was SQLite's, so a file SQLite can't read is damaged.
        if (failure.Number() != kUnrecognisedFormat) throw;
        throw DataFailure(kDamagedFile, path);
      }
      break;
    }
    case FileKind::Access:
      d_->access = SharedAccessSession(path, d_->accessReader);
      store = d_->access->Open(d_->recordSource, &watch, d_->memoryBudget);
      break;
    case FileKind::Unknown:
      throw DataFailure(kUnrecognisedFormat, path);
  }
  d_->recordset.reset();
  try {
    store->Load(d_->grid, &watch);
  } catch (...) {
    // The rows read before the failure have no record set behind them.
    if (d_->grid) {
      QStringList names;
      for (const FieldInfo& field : store->Fields()) names << field.name;
      d_->grid->BeginRefill(names, 0);
      d_->grid->EndRefill();
    }
    throw;
  }
  d_->recordset = std::make_unique<pelmora::Recordset>(std::move(store), d_->readOnly);
}

bool DataControl::HasRecordset() const { return d_->recordset != nullptr; }

pelmora::Recordset& DataControl::Recordset() {
  if (!d_->recordset) throw DataFailure(kObjectNotSet);
  return *d_->recordset;
}

}  // namespace pelmora
