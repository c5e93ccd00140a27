// Rows a second read from an Access table through the reader program: each read is a whole
// open (reader start, catalog, rows over the pipe, parse) plus the feed to a grid.
#include "data/accessstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class CountingGrid : public pelmora::BoundGrid {
 public:
  void BeginRefill(const QStringList&, std::int64_t) override {}
  void AppendRecord(const std::string_view* values, int count) override {
    for (int i = 0; i < count; ++i) bytes += values[i].size();
    ++rows;
  }
  void EndRefill() override {}
  std::int64_t rows = 0;
  std::size_t bytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("nwind.mdb"));
  if (!QFile::copy(QStringLiteral(PELMORA_SHARED_DATA "/access/mdbtestdata/nwind.mdb"), path)) return 1;
  constexpr int kReads = 50;
  CountingGrid grid;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kReads; ++i) pelmora::OpenAccessStore(path, QStringLiteral("Order Details"))->Load(&grid);
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  const double rate = static_cast<double>(grid.rows) / seconds;
  constexpr double kTarget = 1000000.0;
  std::printf("Access Order Details rows per second, %d opens of %lld rows each including reader start: %.0f "
              "(target at least 1000000) %s\n",
              kReads, static_cast<long long>(grid.rows / kReads), rate, rate >= kTarget ? "met" : "NOT met");
  return 0;
}
