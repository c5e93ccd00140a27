// Rows a second of an Access table through the control, as a user gets them:
// the first Refresh in a fresh process (the reader started, the catalog and
// rows read, parsed and shown; nothing of ours cached), and a repeat Refresh
// in the same process through the reader kept for the file. Each run is a
// process of its own, its file written anew just before, so that no run is
// served from the cache of unchanged files; the OS's file cache is warm. The
// figures are medians. The target is for the bench's own large table: the
// rows of Northwind's Order Details repeated. Baseline: the reader alone
// answering the same request.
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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 11;
const QString kTable = QStringLiteral("Order Details");

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::uint32_t Le(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Northwind (Jet 3, 2 KB pages) with the data pages of Order Details copied `copies` times
// at the end of the file and its usage map pointed at the copies alone. Empty when the
// sample is not laid out as expected.
QByteArray RepeatedOrderDetails(const QByteArray& sample, int copies) {
  constexpr qsizetype kPage = 2048;
  constexpr qsizetype kTableDefinition = 415 * kPage;
  constexpr int kRows = 2155;
  constexpr qsizetype kMapBits = 128 * 8;
  QByteArray file = sample;
  if (file.size() % kPage != 0 || file[kTableDefinition] != 0x02 || Le(file, kTableDefinition + 12, 4) != kRows) return {};
  // The usage map: a row pointer in the table definition, then a bitmap of pages from a start page.
  const std::uint32_t pointer = Le(file, kTableDefinition + 0x23, 4);
  const qsizetype mapPage = static_cast<qsizetype>(pointer >> 8) * kPage;
  const qsizetype map = mapPage + (Le(file, mapPage + 10 + 2 * (pointer & 0xff), 2) & 0x1fff);
  if (file[map] != 0 || Le(file, map + 1, 4) != 0) return {};
  std::vector<qsizetype> pages;
  for (qsizetype bit = 0; bit < kMapBits; ++bit)
    if (static_cast<std::uint8_t>(file[map + 5 + bit / 8]) & (1 << (bit % 8))) pages.push_back(bit);
  if (pages.empty() || static_cast<qsizetype>(pages.size()) * copies > kMapBits) return {};
  const std::uint32_t first = static_cast<std::uint32_t>(file.size() / kPage);
  for (int copy = 0; copy < copies; ++copy)
    for (qsizetype page : pages) file.append(sample.constData() + page * kPage, kPage);
  for (int i = 0; i < 4; ++i) file[map + 1 + i] = static_cast<char>((first >> (8 * i)) & 0xff);
  std::memset(file.data() + map + 5, 0, kMapBits / 8);
  for (qsizetype bit = 0; bit < static_cast<qsizetype>(pages.size()) * copies; ++bit)
    file[map + 5 + bit / 8] = static_cast<char>(file[map + 5 + bit / 8] | (1 << (bit % 8)));
  return file;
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

struct Figures {
  long rows = 0;
  double first = 0;
  double repeat = 0;
  double alone = 0;
};

// Runs kRuns fresh processes on the file, each after writing it anew; false on a failure.
bool Measure(const QString& path, const QByteArray& bytes, Figures& figures) {
  std::vector<double> firsts, repeats, alone;
  for (int i = 0; i < kRuns; ++i) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return false;
    double first = 0;
    double repeat = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %lf %lf", &figures.rows, &first, &repeat) != 3)
      return false;
    firsts.push_back(first);
    repeats.push_back(repeat);
    alone.push_back(ReaderAlone(path));
  }
  figures.first = Median(firsts);
  figures.repeat = Median(repeats);
  figures.alone = Median(alone);
  return true;
}

void Print(const char* what, const Figures& figures) {
  std::printf("(%s, %ld rows, median of %d fresh processes: first Refresh %.2f ms, repeat %.2f ms, "
              "the reader alone %.2f ms)\n",
              what, figures.rows, kRuns, figures.first * 1e3, figures.repeat * 1e3, figures.alone * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::string(argv[1]) == "--child") return Child(argc, argv);
  QCoreApplication app(argc, argv);
  QFile sampleFile(QStringLiteral(PELMORA_TEST_DATA "/access/mdbtestdata/nwind.mdb"));
  if (!sampleFile.open(QIODevice::ReadOnly)) return 1;
  const QByteArray sample = sampleFile.readAll();
  constexpr int kCopies = 36;
  const QByteArray large = RepeatedOrderDetails(sample, kCopies);
  if (large.isEmpty()) return 1;
  QTemporaryDir dir;
  Figures small;
  Figures big;
  if (!Measure(dir.filePath(QStringLiteral("nwind.mdb")), sample, small) ||
      !Measure(dir.filePath(QStringLiteral("large.mdb")), large, big) || big.rows != 2155L * kCopies)
    return 1;
  Print("Order Details of the sample", small);
  Print("Order Details repeated 36 times", big);
  std::printf("access_sample_first_refresh_rows_per_second: %.0f (no target: mostly starting the reader)\n",
              static_cast<double>(small.rows) / small.first);
  std::printf("access_large_repeat_refresh_rows_per_second: %.0f (kept reader, no target)\n",
              static_cast<double>(big.rows) / big.repeat);
  pelmora::bench::ReportAtLeast("access_large_first_refresh_rows_per_second", static_cast<double>(big.rows) / big.first,
                                1000000, "");
  return 0;
}
