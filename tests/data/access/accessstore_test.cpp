#include "data/accessstore.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pelmora {
namespace {

using test::TempDir;

class RecordingGrid : public BoundGrid {
 public:
  void BeginRefill(const QStringList& fieldNames, std::int64_t) override { names = fieldNames; }
  void AppendRecord(const std::string_view* values, int count) override {
    rows.emplace_back(values, values + count);
  }
  void EndRefill() override { ended = true; }

  QStringList names;
  std::vector<std::vector<std::string>> rows;
  bool ended = false;
};

struct Opened {
  std::unique_ptr<RecordStore> store;
  RecordingGrid grid;
};

std::unique_ptr<Opened> Open(const TempDir& dir, const QString& sample, const QString& table) {
  auto opened = std::make_unique<Opened>();
  opened->store = OpenAccessStore(dir.CopySample(QStringLiteral("access/") + sample), table);
  opened->store->Load(&opened->grid);
  return opened;
}

int FailureNumber(const QString& path, const QString& table, const AccessReaderSettings& reader = {}) {
  QString description;
  const int number = test::FailureOf([&] { OpenAccessStore(path, table, reader); }, &description);
  if (number != 0) {
    EXPECT_FALSE(description.isEmpty());
  }
  return number;
}

std::vector<std::string> Row(const std::vector<std::string>& row) { return row; }

TEST(AccessStore, ReadsNorthwindCustomersWithNullsTold) {
  TempDir dir;
  auto opened = Open(dir, QStringLiteral("mdbtestdata/nwind.mdb"), QStringLiteral("Customers"));
  const RecordStore& store = *opened->store;
  ASSERT_EQ(store.RecordCount(), 91);
  ASSERT_EQ(opened->grid.rows.size(), 91u);
  EXPECT_TRUE(opened->grid.ended);
  EXPECT_EQ(opened->grid.names.first(), QStringLiteral("CustomerID"));
  EXPECT_EQ(opened->grid.rows[0][0], "ALFKI");
  EXPECT_EQ(opened->grid.rows[1][5], "México D.F.");
  EXPECT_EQ(store.Value(0, 1).toString(), QStringLiteral("Alfreds Futterkiste"));
  // Region of ALFKI is NULL: a null QVariant, empty text in the grid.
  EXPECT_TRUE(store.Value(0, 6).isNull());
  EXPECT_EQ(opened->grid.rows[0][6], "");
  EXPECT_EQ(store.Fields()[0].type, FieldType::Text);
  EXPECT_EQ(store.Fields()[0].size, 5);
}

TEST(AccessStore, ReadsNumbersMoneyAndBooleansOfProducts) {
  TempDir dir;
  auto opened = Open(dir, QStringLiteral("mdbtestdata/nwind.mdb"), QStringLiteral("Products"));
  EXPECT_EQ(opened->store->RecordCount(), 77);
  EXPECT_EQ(Row(opened->grid.rows[0]), (std::vector<std::string>{"1", "Chai", "1", "1", "10 boxes x 20 bags", "18",
                                                                  "39", "0", "10", "False"}));
  EXPECT_EQ(opened->store->Value(0, 0), QVariant(qlonglong(1)));
  EXPECT_EQ(opened->store->Value(0, 9), QVariant(false));
}

TEST(AccessStore, ReadsOrders) {
  TempDir dir;
  auto orders = Open(dir, QStringLiteral("mdbtestdata/nwind.mdb"), QStringLiteral("Orders"));
  EXPECT_EQ(orders->store->RecordCount(), 830);
  EXPECT_EQ(orders->grid.rows.size(), 830u);
}

class EveryBasicType : public testing::TestWithParam<const char*> {};

TEST_P(EveryBasicType, DecodesTable1) {
  TempDir dir;
  auto opened = Open(dir, QStringLiteral("jackcess/") + GetParam(), QStringLiteral("Table1"));
  ASSERT_EQ(opened->grid.rows.size(), 2u);
  std::vector<std::vector<std::string>> rows = opened->grid.rows;
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b", "0", "0", "0", "0", "1981-12-12", "0", "False"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"abcdefg", "hijklmnop", "2", "222", "333333333", "444.555",
                                               "1974-09-21", "3.5", "True"}));
  const std::vector<FieldType> types{FieldType::Text,    FieldType::Text,     FieldType::Integer,
                                     FieldType::Integer, FieldType::Integer,  FieldType::Real,
                                     FieldType::DateTime, FieldType::Numeric, FieldType::Boolean};
  ASSERT_EQ(opened->store->Fields().size(), types.size());
  for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(opened->store->Fields()[i].type, types[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(AccessVersions, EveryBasicType,
                         testing::Values("testV1997.mdb", "testV2000.mdb", "testV2007.accdb"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(5, 5).substr(0, 4);
                         });

TEST(AccessStore, ReadsALongMemoWhole) {
  TempDir dir;
  auto opened = Open(dir, QStringLiteral("mdb-reader/longtext.accdb"), QStringLiteral("Table1"));
  const QString memo = opened->store->Value(0, 1).toString();
  EXPECT_EQ(memo.size(), 5000);
  EXPECT_TRUE(memo.startsWith(QStringLiteral("Lorem ipsum dolor sit amet")));
  EXPECT_EQ(opened->store->Fields()[1].type, FieldType::Memo);
}

struct KnownCell {
  const char* name;
  const char* sample;
  const char* table;
  int row;
  int field;
  const char* text;  // nullptr: NULL
};

class ShowsCell : public testing::TestWithParam<KnownCell> {};

TEST_P(ShowsCell, AsItsDisplayText) {
  const KnownCell& cell = GetParam();
  TempDir dir;
  auto opened = Open(dir, QString::fromUtf8(cell.sample), QString::fromUtf8(cell.table));
  ASSERT_LT(cell.row, static_cast<int>(opened->grid.rows.size()));
  EXPECT_EQ(opened->grid.rows[cell.row][cell.field], cell.text ? cell.text : "");
  const QVariant value = opened->store->Value(cell.row, cell.field);
  if (cell.text == nullptr)
    EXPECT_TRUE(value.isNull());
  else
    EXPECT_EQ(value.toString(), QString::fromUtf8(cell.text));
}

INSTANTIATE_TEST_SUITE_P(
    AccessStore, ShowsCell,
    testing::Values(
        KnownCell{"Year9999", "mdbtestdata/DateTestDatabase.mdb", "DateTest", 1, 1, "9999-01-01"},
        KnownCell{"Before1900", "mdbtestdata/DateTestDatabase.mdb", "DateTest", 2, 1, "1898-01-01"},
        KnownCell{"Before1000", "mdbtestdata/DateTestDatabase.mdb", "DateTest", 3, 1, "0632-01-01"},
        KnownCell{"MemoWithLineBreak", "mdbtestdata/DateTestDatabase.mdb", "DateTest", 5, 4, "New line\r\nin field"},
        KnownCell{"BeforeGregorian", "jackcess/oldDatesV2007.accdb", "Table1", 1, 1, "1582-10-14"},
        KnownCell{"Year1392", "jackcess/oldDatesV2007.accdb", "Table1", 3, 1, "1392-01-10"},
        KnownCell{"VersionHistory", "jackcess/complexDataTestV2007.accdb", "Table1", 0, 1, "(unsupported: complex)"},
        KnownCell{"Attachment", "jackcess/complexDataTestV2007.accdb", "Table1", 0, 5, "(unsupported: complex)"},
        KnownCell{"NullMemo", "jackcess/complexDataTestV2007.accdb", "Table1", 0, 2, nullptr},
        KnownCell{"Memo", "jackcess/complexDataTestV2007.accdb", "Table1", 2, 3, "row3-memo-again"},
        KnownCell{"OlePicture", "mdbtestdata/nwind.mdb", "Employees", 0, 14, "(OLE object)"},
        KnownCell{"NonAsciiTable", "mdbtestdata/nwind.mdb", "Umsätze", 0, 9, "Carrera 52 con Ave. Bolívar #65-98 Llano Largo"},
        KnownCell{"Currency", "mdbtestdata/nwind.mdb", "Umsätze", 0, 7, "12.75"},
        KnownCell{"CurrencyFraction", "mdbtestdata/ASampleDatabase.accdb", "Asset Items", 0, 8, "1995.5"},
        // Only the opened table's own catalog properties are read, so damage elsewhere doesn't matter.
        KnownCell{"SoundTableOfADamagedFile", "corrupt/hang-in-catalog-props.accdb", "Table1", 1, 0, "abcdefg"}),
    [](const testing::TestParamInfo<KnownCell>& info) { return std::string(info.param.name); });

struct FailingOpen {
  const char* name;
  const char* sample;  // copied from the samples; empty for a file made by the test
  const char* table;
  int number;
  int silenceLimitMs = AccessReaderSettings{}.silenceLimitMs;  // short where the reader hangs
};

class FailsToOpen : public testing::TestWithParam<FailingOpen> {};

TEST_P(FailsToOpen, WithANumberedFailure) {
  TempDir dir;
  QString path = dir.Path(QStringLiteral("missing.mdb"));
  if (*GetParam().sample != 0) path = dir.CopySample(QStringLiteral("access/") + GetParam().sample);
  AccessReaderSettings reader;
  reader.silenceLimitMs = GetParam().silenceLimitMs;
  EXPECT_EQ(FailureNumber(path, QString::fromUtf8(GetParam().table), reader), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    AccessStore, FailsToOpen,
    testing::Values(FailingOpen{"MissingFile", "", "Table1", 3024},
                    FailingOpen{"NoSuchTable", "mdbtestdata/nwind.mdb", "Nothing", 3078},
                    FailingOpen{"EmptyDatabase", "jackcess/empty.mdb", "Table1", 3078},
                    FailingOpen{"SavedQuery", "mdbtestdata/nwind.mdb", "Invoices", 3078},
                    FailingOpen{"Encrypted", "mdb-reader/V2010_with-password.accdb", "Table1", 3343},
                    FailingOpen{"NotAnAccessFile", "README.md", "Table1", 3343},
                    FailingOpen{"ReaderCrashes", "corrupt/segv-in-catalog-props.accdb", "Asset Items", 3049},
                    FailingOpen{"ReaderHangs", "corrupt/hang-in-catalog-props.accdb", "Table2", 3049, 200}),
    [](const testing::TestParamInfo<FailingOpen>& info) { return std::string(info.param.name); });

TEST(AccessStore, SaysASavedQueryCannotBeRun) {
  TempDir dir;
  QString description;
  ASSERT_NE(test::FailureOf(
                [&] {
                  OpenAccessStore(dir.CopySample(QStringLiteral("access/mdbtestdata/nwind.mdb")),
                                  QStringLiteral("Invoices"));
                },
                &description),
            0)
      << "opened a saved query";
  EXPECT_TRUE(description.contains(QStringLiteral("saved query"))) << description.toStdString();
}

struct BadReader {
  const char* name;
  const char* script;
};

class ReaderFault : public testing::TestWithParam<BadReader> {};

TEST_P(ReaderFault, IsADamagedFileNotAHostCrash) {
  TempDir dir;
  const QString reader = dir.Path(QStringLiteral("reader.sh"));
  QFile file(reader);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("#!/bin/sh\n") + GetParam().script + "\n");
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  AccessReaderSettings settings;
  settings.program = reader;
  EXPECT_EQ(FailureNumber(path, QStringLiteral("Table1"), settings), 3049);
}

INSTANTIATE_TEST_SUITE_P(AccessStore, ReaderFault,
                         testing::Values(BadReader{"Garbage", "printf 'Hxyz'"},
                                         BadReader{"Nothing", "exit 0"},
                                         BadReader{"Signal", "kill -SEGV $$"},
                                         BadReader{"TruncatedRows", "printf 'H\\001\\000\\000\\000\\012'"}),
                         [](const testing::TestParamInfo<BadReader>& info) { return std::string(info.param.name); });

// Stands in for the reader: notes each run in a log, then does what `body` says.
class CountingReader {
 public:
  CountingReader(const TempDir& dir, const QString& body = QStringLiteral("exec '" PELMORA_MDBREAD_PATH "' \"$@\""))
      : log_(dir.Path(QStringLiteral("runs.log"))) {
    const QString script = dir.Path(QStringLiteral("counting-reader.sh"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\necho run >> '%1'\n%2\n").arg(log_, body).toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    settings_.program = script;
  }

  const AccessReaderSettings& Settings() const { return settings_; }

  int Runs() const {
    QFile file(log_);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(file.readAll().count('\n'));
  }

 private:
  QString log_;
  AccessReaderSettings settings_;
};

const QDateTime kLongAgo = QDateTime(QDate(2020, 5, 4), QTime(3, 2, 1));

void SetModified(const QString& path, const QDateTime& when) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// A copy of the sample that has been left alone for long.
QString SettledCopy(const TempDir& dir, const QString& sample) {
  const QString path = dir.CopySample(QStringLiteral("access/") + sample);
  SetModified(path, kLongAgo);
  return path;
}

std::size_t LoadedRows(const QString& path, const QString& table, const AccessReaderSettings& reader) {
  RecordingGrid grid;
  OpenAccessStore(path, table, reader)->Load(&grid);
  return grid.rows.size();
}

TEST(AccessCache, ReadsAnUnchangedFileOnceAndGivesTheSameRows) {
  TempDir dir;
  const QString path = SettledCopy(dir, QStringLiteral("mdbtestdata/nwind.mdb"));
  CountingReader reader(dir);
  auto first = std::make_unique<Opened>();
  first->store = OpenAccessStore(path, QStringLiteral("Order Details"), reader.Settings());
  first->store->Load(&first->grid);
  auto again = std::make_unique<Opened>();
  again->store = OpenAccessStore(path, QStringLiteral("Order Details"), reader.Settings());
  again->store->Load(&again->grid);
  EXPECT_EQ(reader.Runs(), 1);
  ASSERT_EQ(first->grid.rows.size(), 2155u);
  EXPECT_EQ(again->grid.rows, first->grid.rows);
  EXPECT_EQ(again->grid.names, first->grid.names);
  EXPECT_EQ(again->store->Value(7, 2), first->store->Value(7, 2));
  // Another table of the same file is a read of its own.
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Customers"), reader.Settings()), 91u);
  EXPECT_EQ(reader.Runs(), 2);
}

struct FileChange {
  const char* name;
  void (*change)(const QString& path);
};

class AChangedFile : public testing::TestWithParam<FileChange> {};

TEST_P(AChangedFile, IsReadAnew) {
  TempDir dir;
  const QString path = SettledCopy(dir, QStringLiteral("jackcess/testV2000.mdb"));
  CountingReader reader(dir);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Table1"), reader.Settings()), 2u);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Table1"), reader.Settings()), 2u);
  ASSERT_EQ(reader.Runs(), 1);
  GetParam().change(path);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Table1"), reader.Settings()), 2u);
  EXPECT_EQ(reader.Runs(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    AccessCache, AChangedFile,
    testing::Values(
        // The same bytes written again, its modification time put back: only the change time tells.
        FileChange{"RewrittenInPlace",
                   [](const QString& path) {
                     QFile file(path);
                     ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                     const QByteArray bytes = file.readAll();
                     ASSERT_TRUE(file.seek(0));
                     ASSERT_EQ(file.write(bytes), bytes.size());
                     file.close();
                     SetModified(path, kLongAgo);
                   }},
        FileChange{"Touched", [](const QString& path) { SetModified(path, kLongAgo.addSecs(3600)); }},
        // Another file put in its place, with the same size and time: another inode.
        FileChange{"Replaced",
                   [](const QString& path) {
                     const QString other = path + QStringLiteral(".new");
                     ASSERT_TRUE(QFile::copy(path, other));
                     SetModified(other, kLongAgo);
                     ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
                   }},
        FileChange{"OtherVersion",
                   [](const QString& path) {
                     ASSERT_TRUE(QFile::remove(path));
                     ASSERT_TRUE(QFile::copy(QStringLiteral(PELMORA_TEST_DATA "/access/jackcess/testV1997.mdb"), path));
                     SetModified(path, kLongAgo);
                   }}),
    [](const testing::TestParamInfo<FileChange>& info) { return std::string(info.param.name); });

TEST(AccessCache, ReadsAFileThatMayStillBeWrittenEachTime) {
  TempDir dir;
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  // Stamped later than now: not yet left alone.
  SetModified(path, QDateTime::currentDateTime().addSecs(3600));
  CountingReader reader(dir);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Table1"), reader.Settings()), 2u);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Table1"), reader.Settings()), 2u);
  EXPECT_EQ(reader.Runs(), 2);
}

TEST(AccessCache, AFileDamagedAfterAReadFailsAsDamaged) {
  TempDir dir;
  const QString path = SettledCopy(dir, QStringLiteral("mdbtestdata/ASampleDatabase.accdb"));
  CountingReader reader(dir);
  EXPECT_EQ(LoadedRows(path, QStringLiteral("Asset Items"), reader.Settings()), 65u);
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::copy(QStringLiteral(PELMORA_TEST_DATA "/access/corrupt/segv-in-catalog-props.accdb"), path));
  SetModified(path, kLongAgo);
  EXPECT_EQ(FailureNumber(path, QStringLiteral("Asset Items"), reader.Settings()), 3049);
  EXPECT_EQ(reader.Runs(), 2);
}

struct KeptFault {
  const char* name;
  const char* sample;
  const char* body;  // what the counting reader does; nullptr: runs the real reader
  int number;
  const char* table = "Table1";
};

class AFailedRead : public testing::TestWithParam<KeptFault> {};

TEST_P(AFailedRead, IsNeverKeptAndFailsAgain) {
  TempDir dir;
  const QString path = SettledCopy(dir, QString::fromUtf8(GetParam().sample));
  auto reader = GetParam().body ? std::make_unique<CountingReader>(dir, QString::fromUtf8(GetParam().body))
                                : std::make_unique<CountingReader>(dir);
  const QString table = QString::fromUtf8(GetParam().table);
  EXPECT_EQ(FailureNumber(path, table, reader->Settings()), GetParam().number);
  EXPECT_EQ(FailureNumber(path, table, reader->Settings()), GetParam().number);
  EXPECT_EQ(reader->Runs(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    AccessCache, AFailedRead,
    testing::Values(KeptFault{"ReaderCrashes", "corrupt/segv-in-catalog-props.accdb", nullptr, 3049, "Asset Items"},
                    KeptFault{"Garbage", "jackcess/testV2000.mdb", "printf 'Hxyz'", 3049},
                    KeptFault{"Signal", "jackcess/testV2000.mdb", "kill -SEGV $$", 3049},
                    KeptFault{"NoSuchTable", "jackcess/empty.mdb", nullptr, 3078}),
    [](const testing::TestParamInfo<KeptFault>& info) { return std::string(info.param.name); });

TEST(AccessStore, RefusesEveryChangeAsReadOnly) {
  TempDir dir;
  auto opened = Open(dir, QStringLiteral("jackcess/testV2000.mdb"), QStringLiteral("Table1"));
  RecordStore& store = *opened->store;
  EXPECT_TRUE(store.IsReadOnly());
  const FieldValues values{{0, QVariant(QStringLiteral("x"))}};
  EXPECT_EQ(test::FailureOf([&] { store.UpdateRecord(0, values); }), 3027);
  EXPECT_EQ(test::FailureOf([&] { store.AppendRecord(values); }), 3027);
  EXPECT_EQ(test::FailureOf([&] { store.DeleteRecord(0); }), 3027);
  EXPECT_EQ(store.RecordCount(), 2);
}

}  // namespace
}  // namespace pelmora
