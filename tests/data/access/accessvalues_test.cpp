// Values of the types the basic samples lack, in a copy of a sample whose
// column F (a Double, 8 bytes at fixed offset 7) is given another type and
// whose second row gets that type's stored bytes. The expected Decimal texts
// are what libmdb's own mdb-export prints for the same files.
#include "data/accessstore.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace pelmora {
namespace {

class RecordingGrid : public BoundGrid {
 public:
  void BeginRefill(const QStringList&, std::int64_t) override {}
  void AppendRecord(const std::string_view* values, int count) override { rows.emplace_back(values, values + count); }
  void EndRefill() override {}
  std::vector<std::vector<std::string>> rows;
};

struct Retyped {
  const char* name;
  std::uint8_t type;
  std::uint16_t size;
  std::uint8_t precision;
  std::uint8_t scale;
  std::string stored;      // the second row's bytes from the column's offset on
  const char* firstRow;    // nullptr: not looked at
  const char* secondRow;
  FieldType fieldType;
};

std::string Le(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  return out;
}

// A Decimal's bytes: a sign byte and four 32-bit groups, most significant first.
std::string Decimal(std::uint32_t lowest) { return std::string(13, '\0') + Le(lowest, 4); }

void Retype(const QString& path, const Retyped& to) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  // The column descriptors (25 bytes each) stand right before the names A..I.
  QByteArray names;
  for (char c = 'A'; c <= 'I'; ++c) names += QByteArray("\x02\x00", 2) + c + '\0';
  const qsizetype at = bytes.indexOf(names);
  ASSERT_GT(at, 9 * 25);
  const qsizetype column = at - 9 * 25 + 5 * 25;
  ASSERT_EQ(bytes[column], 7);  // Double
  bytes[column] = static_cast<char>(to.type);
  bytes[column + 11] = static_cast<char>(to.precision);
  bytes[column + 12] = static_cast<char>(to.scale);
  bytes[column + 23] = static_cast<char>(to.size & 0xff);
  bytes[column + 24] = static_cast<char>(to.size >> 8);
  double value = 444.555;
  const qsizetype row = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&value), 8));
  ASSERT_GT(row, 0);
  bytes.replace(row, static_cast<qsizetype>(to.stored.size()), to.stored.data(), static_cast<qsizetype>(to.stored.size()));
  ASSERT_TRUE(file.seek(0));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class ARetypedColumn : public testing::TestWithParam<Retyped> {};

TEST_P(ARetypedColumn, ShowsItsStoredValue) {
  test::TempDir dir;
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2007.accdb"));
  Retype(path, GetParam());
  RecordingGrid grid;
  auto store = OpenAccessStore(path, QStringLiteral("Table1"));
  store->Load(&grid);
  // A 42-byte column reaches past the end of the shorter first row, which libmdb then skips.
  ASSERT_EQ(grid.rows.size(), GetParam().firstRow ? 2u : 1u);
  if (GetParam().firstRow) {
    EXPECT_EQ(grid.rows[0][5], GetParam().firstRow);
  }
  EXPECT_EQ(grid.rows.back()[5], GetParam().secondRow);
  EXPECT_EQ(store->Fields()[5].type, GetParam().fieldType);
  EXPECT_EQ(store->Value(store->RecordCount() - 1, 5).toString().toStdString(), GetParam().secondRow);
}

INSTANTIATE_TEST_SUITE_P(
    AccessValues, ARetypedColumn,
    testing::Values(
        // The first row's bytes there: 0.0, then the Date 1981-12-12.
        Retyped{"DecimalWithScale", 0x10, 17, 18, 3, Decimal(50325), "4250.939", "50.325", FieldType::Numeric},
        Retyped{"DecimalWithoutScale", 0x10, 17, 18, 0, Decimal(50325), "4250939", "50325", FieldType::Numeric},
        Retyped{"LargeNumber", 0x13, 8, 0, 0, Le(static_cast<std::uint64_t>(-9007199254740993LL), 8), "0",
                "-9007199254740993", FieldType::Integer},
        Retyped{"ExtendedDateWithFraction", 0x14, 42, 0, 0, "0000000000000737790:000000045296.1234500:7", nullptr,
                "2021-01-01 12:34:56.12345", FieldType::DateTime},
        Retyped{"ExtendedDateAtMidnight", 0x14, 42, 0, 0, "0000000000000737790:000000000000.0000000:7", nullptr,
                "2021-01-01", FieldType::DateTime},
        Retyped{"ExtendedDateBeforeTheYear1000", 0x14, 42, 0, 0, "0000000000000000031:000000003600.0000000:7", nullptr,
                "0001-02-01 01:00:00", FieldType::DateTime}),
    [](const testing::TestParamInfo<Retyped>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
