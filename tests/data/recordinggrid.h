// A BoundGrid that keeps what a refill gave it, for reading back in tests.
#pragma once

#include "platform/boundgrid.h"

#include <QStringList>
#include <vector>

namespace pelmora::test {

class RecordingGrid : public BoundGrid {
 public:
  void BeginRefill(const QStringList& fieldNames, std::int64_t) override {
    names = fieldNames;
    rows.clear();
    ended = false;
  }
  void AppendRecord(const std::string_view* values, int count) override {
    QStringList row;
    for (int i = 0; i < count; ++i) row << QString::fromUtf8(values[i].data(), static_cast<qsizetype>(values[i].size()));
    rows.push_back(row);
  }
  void EndRefill() override { ended = true; }

  QStringList names;
  std::vector<QStringList> rows;
  bool ended = false;
};

}  // namespace pelmora::test
