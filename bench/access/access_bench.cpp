// Rows a second of an Access table through the control, as a user gets them:
// the first Refresh in a fresh process (the reader started, the catalog and
// rows read, parsed and shown; nothing of ours cached), and a repeat Refresh
// in the same process. Each run is a process of its own; the figures are
// medians. The file stays a fresh copy, so no run is served from the cache of
// unchanged files. Baseline: the reader alone answering the same request.
#include "benchsupport.h"
#include "control/pelmora.h"
#include "data/accessstore.h"
#include "data/mdbwire.h"
#include "grid/flexgrid.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 21;
const QString kTable = QStringLiteral("Order Details");

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One fresh process: prints the rows, then the first and the repeat Refresh in seconds.
int Child(int argc, char** argv) {
  QApplication app(argc, argv);
  int boxes = 0;
  pelmora::SetMessageBoxResponder([&boxes](const pelmora::MessageBoxRecord&) {
    ++boxes;
    return static_cast<int>(pelmora::kMsgOk);
  });
  QWidget window;
  auto* control = new pelmora::Pelmora(&window);
  window.show();
  control->setDatabaseName(QString::fromLocal8Bit(argv[2]));
  control->setRecordSource(kTable);
  QElapsedTimer timer;
  timer.start();
  control->Refresh();
  const double first = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  timer.restart();
  control->Refresh();
  const double repeat = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  if (boxes != 0) return 1;
  std::printf("%d %.9f %.9f\n", control->Grid().Rows() - 1, first, repeat);
  return 0;
}

// The reader alone: started, asked for the table, its answer read to the end.
double ReaderAlone(const QString& path) {
  QProcess reader;
  QElapsedTimer timer;
  timer.start();
  reader.start(pelmora::FindAccessReader(QString()), {path});
  std::string request(1, pelmora::mdbwire::kTableRequest);
  pelmora::mdbwire::PutText(request, kTable.toStdString());
  reader.write(request.data(), static_cast<qint64>(request.size()));
  reader.closeWriteChannel();
  reader.waitForFinished(-1);
  reader.readAll();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::string(argv[1]) == "--child") return Child(argc, argv);
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("nwind.mdb"));
  if (!QFile::copy(QStringLiteral(PELMORA_TEST_DATA "/access/mdbtestdata/nwind.mdb"), path)) return 1;
  std::vector<double> firsts;
  std::vector<double> repeats;
  std::vector<double> alone;
  long rows = 0;
  for (int i = 0; i < kRuns; ++i) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return 1;
    double first = 0;
    double repeat = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %lf %lf", &rows, &first, &repeat) != 3) return 1;
    firsts.push_back(first);
    repeats.push_back(repeat);
    alone.push_back(ReaderAlone(path));
  }
  const double first = Median(firsts);
  const double repeat = Median(repeats);
  std::printf("(%s, %ld rows, median of %d fresh processes: first Refresh %.2f ms, repeat %.2f ms, "
              "the reader alone %.2f ms)\n",
              qUtf8Printable(kTable), rows, kRuns, first * 1e3, repeat * 1e3, Median(alone) * 1e3);
  pelmora::bench::ReportAtLeast("access_first_refresh_rows_per_second", static_cast<double>(rows) / first, 1000000, "");
  std::printf("access_repeat_refresh_rows_per_second: %.0f (kept reader, no target)\n", static_cast<double>(rows) / repeat);
  return 0;
}
