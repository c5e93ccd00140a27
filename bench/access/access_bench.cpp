// Rows a second read from an Access table into the grid through the data
// control, over repeated opens of the same file: every open counts, the first
// one (reader start, catalog, rows over the pipe, parse) included.
#include "benchsupport.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString sample = QStringLiteral(PELMORA_TEST_DATA "/access/mdbtestdata/nwind.mdb");
  const QString path = dir.filePath(QStringLiteral("nwind.mdb"));
  if (!QFile::copy(sample, path)) return 1;
  // A copy that keeps the sample's time, as cp -p makes it.
  QFile copy(path);
  if (!copy.open(QIODevice::ReadWrite) ||
      !copy.setFileTime(QFileInfo(sample).lastModified(), QFileDevice::FileModificationTime))
    return 1;
  copy.close();

  pelmora::FlexGrid grid;
  pelmora::DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource(QStringLiteral("Order Details"));
  data.setBoundGrid(&grid);
  constexpr int kReads = 200;
  std::int64_t rows = 0;
  QElapsedTimer timer;
  timer.start();
  data.Refresh();
  rows += grid.Rows() - 1;
  const double first = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  for (int i = 1; i < kReads; ++i) {
    data.Refresh();
    rows += grid.Rows() - 1;
  }
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  const double rate = static_cast<double>(rows) / seconds;
  std::printf("(%d opens of %lld rows: the first %.1f ms, each after it %.3f ms)\n", kReads,
              static_cast<long long>(rows / kReads), first * 1e3, (seconds - first) / (kReads - 1) * 1e3);
  pelmora::bench::ReportAtLeast("access_order_details_rows_per_second", rate, 1000000, "");
  return 0;
}
