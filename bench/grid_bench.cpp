// Grid figures: fill time, cell-text memory and paint cost, each against a
// baseline measured in the same run.
#include "benchsupport.h"
#include "grid/flexgrid.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kFields = 7;

using pelmora::bench::BestSeconds;
using pelmora::bench::HeapInUse;
using pelmora::bench::ReportAtMost;

// Texts of about 24 bytes, varying in length and content.
std::vector<std::string> SourceTexts() {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(kRows) * kFields);
  for (int r = 0; r < kRows; ++r)
    for (int f = 0; f < kFields; ++f) {
      std::string text = "value " + std::to_string(r) + " field " + std::to_string(f) + " xx";
      text.resize(20 + (r + f) % 9, 'y');
      texts.push_back(std::move(text));
    }
  return texts;
}

void Fill(pelmora::FlexGrid& grid, const std::vector<std::string_view>& views, int rows) {
  QStringList names;
  for (int f = 0; f < kFields; ++f) names << QStringLiteral("Field%1").arg(f);
  grid.BeginRefill(names, rows);
  for (int r = 0; r < rows; ++r) grid.AppendRecord(views.data() + static_cast<std::size_t>(r) * kFields, kFields);
  grid.EndRefill();
}

double PaintSeconds(pelmora::FlexGrid& grid) {
  QImage image(grid.size(), QImage::Format_RGB32);
  return BestSeconds(30, [&] { grid.render(&image); });
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  const std::vector<std::string> texts = SourceTexts();
  std::vector<std::string_view> views(texts.begin(), texts.end());
  double textBytes = 0;
  for (const std::string& text : texts) textBytes += static_cast<double>(text.size());
  const double cells = static_cast<double>(texts.size());

  // Fill time against copying the same strings into a vector.
  const double copy = BestSeconds(3, [&] {
    std::vector<std::string> copied;
    copied.reserve(views.size());
    for (std::string_view view : views) copied.emplace_back(view);
  });
  const double fill = BestSeconds(3, [&] {
    pelmora::FlexGrid grid;
    Fill(grid, views, kRows);
  });
  ReportAtMost("Grid fill 1,000,000 x 7 vs copying into std::vector<std::string>", fill / copy, 1.5, "x");

  // Memory of the cell text, by the heap's own accounting.
  std::size_t heapBefore = HeapInUse();
  std::size_t perObject = 0;
  {
    std::vector<std::string> copied(views.begin(), views.end());
    perObject = HeapInUse() - heapBefore;
  }
  heapBefore = HeapInUse();
  auto big = std::make_unique<pelmora::FlexGrid>();
  Fill(*big, views, kRows);
  const double gridBytes = static_cast<double>(HeapInUse() - heapBefore) / cells;
  std::printf("(cell text %.1f bytes on average; one heap object per cell takes %.1f bytes a cell)\n",
              textBytes / cells, static_cast<double>(perObject) / cells);
  ReportAtMost("Grid memory per cell", gridBytes, 32, " bytes");

  // Painting one screen: 1,000,000 rows at the top and at the end vs 100 rows.
  big->resize(800, 600);
  pelmora::FlexGrid small;
  small.resize(800, 600);
  Fill(small, views, 100);
  const double smallPaint = PaintSeconds(small);
  const double topPaint = PaintSeconds(*big);
  // The last page full: as many rows as the small grid shows.
  int shown = 0;
  while (shown + 1 < small.Rows() && small.RowIsVisible(shown + 1)) ++shown;
  big->setTopRow(big->Rows() - shown);
  const double endPaint = PaintSeconds(*big);
  ReportAtMost("Grid paint of 1,000,000 rows at the top vs 100 rows", topPaint / smallPaint, 1.2, "x");
  ReportAtMost("Grid paint of 1,000,000 rows at the end vs 100 rows", endPaint / smallPaint, 1.2, "x");
  return 0;
}
