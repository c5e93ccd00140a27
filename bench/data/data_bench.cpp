// The record set's own memory per record. The control's Refresh and its cell
// write-back, each against a bare SQLite baseline, are measured in
// bench/control, through the control a container holds.
#include "benchsupport.h"
#include "benchtable.h"
#include "data/datacontrol.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

using pelmora::bench::HeapInUse;
using pelmora::bench::MakeTable;
using pelmora::bench::ReportAtMost;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath("bench.db");
  MakeTable(path);

  // The record set's own memory: opened without a grid, so nothing else grows.
  {
    pelmora::DataControl data;
    data.setDatabaseName(path);
    data.setRecordSource("t");
    const std::size_t before = HeapInUse();
    data.Refresh();
    const std::size_t after = HeapInUse();
    const double perRecord = static_cast<double>(after - before) / data.Recordset().RecordCount();
    ReportAtMost("recordset_heap_bytes_per_record", perRecord, 16, "", 3);
  }

  return 0;
}
