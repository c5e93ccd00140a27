// DataControl (Data1): opens a record set from its settings and refills the
// grid bound to it.
#pragma once

#include "data/accessstore.h"
#include "data/recordset.h"
#include "platform/boundgrid.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace pelmora {

class DataControl : public QObject {
  Q_OBJECT

 public:
  enum RecordsetTypeValue : std::int16_t { kTable = 0, kDynaset = 1, kSnapshot = 2 };

  explicit DataControl(QObject* parent = nullptr);
  ~DataControl() override;

  QString Connect() const;
  void setConnect(const QString& connect);
  QString DatabaseName() const;
  void setDatabaseName(const QString& name);
  QString RecordSource() const;
  void setRecordSource(const QString& source);
  std::int16_t RecordsetType() const;
  void setRecordsetType(std::int16_t type);  // 0, 1 or 2; else invalid property value
  bool ReadOnly() const;
  void setReadOnly(bool readOnly);
  bool Exclusive() const;
  void setExclusive(bool exclusive);
  QString Caption() const;
  void setCaption(const QString& caption);

  // The grid refilled on every Refresh (null: none). Not owned.
  void setBoundGrid(BoundGrid* grid);
  // The window a long Refresh shows its progress over (null: none), and how
  // long a Refresh runs before it shows it. The window is not owned.
  void setProgressWindow(QWidget* window, int delayMs = 1000);
  // How much a Refresh may make the process grow before it fails with 7;
  // by default a fixed share of the physical memory.
  std::int64_t MemoryBudget() const;
  void setMemoryBudget(std::int64_t bytes);
  // How the Access reader runs (tests point it elsewhere); taken at the next Refresh.
  AccessReaderSettings AccessReader() const;
  void setAccessReader(const AccessReaderSettings& settings);
  // How long an SQLite file locked by another connection is waited for before
  // the call fails with 3260; taken at the next Refresh.
  int BusyTimeoutMs() const;
  void setBusyTimeoutMs(int ms);

  // Opens the record set anew from the settings and refills the bound grid
  // before it returns. Fails with a numbered pelmora::Failure: when the
  // record source can't be opened, the former record set and the grid stay
  // as they were; when its records can't be read, both are left empty.
  void Refresh();

  bool HasRecordset() const;
  // The open record set; fails with 91 ("Object variable or With block
  // variable not set") while none is open.
  pelmora::Recordset& Recordset();

 signals:
  // A failure of the data source's own, not of a call made to it.
  void Error(std::int16_t DataErr, std::int16_t& Response);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace pelmora
