/*
 * Drives a DataControl against small SQLite files and looks at the result in the recordset, in the
 * rows handed to the bound grid and in the file itself. The fixture applies the settings first and
 * then calls Refresh, where the source is opened and where faults in it surface. Failures are
 * compared by their number. Two parameterized suites run one body over a table of cases: sources
 * that cannot be opened, and sources that open but refuse changes.
 */
#include "data/datacontrol.h"
#include "data/recordinggrid.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelmora {
namespace {

// Bob's NULL date makes the view's comparison NULL, so adults leaves him out along with Cy and
// holds Ann alone.
const char* kPeople =
    "CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(10) NOT NULL, born DATE);"
    "INSERT INTO people VALUES (1, 'Ann', '1990-01-02'), (2, 'Bob', NULL), (3, 'Cy', '2001-12-31');"
    "CREATE VIEW adults AS SELECT name FROM people WHERE born < '2000-01-01';";

class DataControlTest : public ::testing::Test {
 protected:
  // Settings that this does not take as arguments, such as ReadOnly or the busy timeout, must be
  // set on data before the call, because it ends with the Refresh that uses them.
  void Open(const QString& path, const QString& source, std::int16_t type = DataControl::kDynaset) {
    data.setDatabaseName(path);
    data.setRecordSource(source);
    data.setRecordsetType(type);
    data.setBoundGrid(&grid);
    data.Refresh();
  }
  // Members are destroyed in reverse order, so data goes before the grid it points to and before
  // the folder that holds its file.
  test::TempDir dir;
  test::RecordingGrid grid;
  DataControl data;
};

TEST_F(DataControlTest, RefreshFillsTheBoundGridAndStandsOnTheFirstRecord) {
  Open(dir.MakeSqlite("p.db", kPeople), "people");
  EXPECT_EQ(grid.names, QStringList({"id", "name", "born"}));
  ASSERT_EQ(grid.rows.size(), 3u);
  // The NULL date reaches the grid as empty text.
  EXPECT_EQ(grid.rows[1], QStringList({"2", "Bob", ""}));
  EXPECT_TRUE(grid.ended);
  Recordset& records = data.Recordset();
  EXPECT_EQ(records.RecordCount(), 3);
  EXPECT_EQ(records.AbsolutePosition(), 0);
  EXPECT_EQ(records.Fields().Count(), 3);
  EXPECT_EQ(records.Fields().Item(1).Value().toString(), "Ann");
  // The size comes from the declared VARCHAR(10), not from the stored text.
  EXPECT_EQ(records.Fields().Item(1).Size(), 10);
}

TEST_F(DataControlTest, TellsTheKindOfFileByItsContentNotItsName) {
  const QString path = dir.MakeSqlite("p.db", kPeople);
  const QString renamed = dir.Path("looks-like-access.mdb");
  ASSERT_TRUE(QFile::rename(path, renamed));
  Open(renamed, "people");
  EXPECT_EQ(data.Recordset().RecordCount(), 3);
}

TEST_F(DataControlTest, SettingsTakeEffectOnlyAtRefresh) {
  Open(dir.MakeSqlite("p.db", kPeople), "people");
  data.setRecordSource("adults");
  // Still the three people: the new source waits for the next Refresh, which then gives the single
  // record of adults.
  EXPECT_EQ(data.Recordset().RecordCount(), 3);
  data.Refresh();
  EXPECT_EQ(data.Recordset().RecordCount(), 1);
}

TEST_F(DataControlTest, RecordsetBeforeAnyRefreshFailsWithANumber) {
  EXPECT_FALSE(data.HasRecordset());
  EXPECT_EQ(test::FailureOf([&] { data.Recordset().MoveNext(); }), 91);
}

TEST_F(DataControlTest, RecordsetTypeRefusesAnUnknownTypeAndKeepsItsSetting) {
  data.setRecordsetType(DataControl::kSnapshot);
  EXPECT_EQ(test::FailureOf([&] { data.setRecordsetType(3); }), kInvalidPropertyValue);
  EXPECT_EQ(data.RecordsetType(), DataControl::kSnapshot);
}

TEST_F(DataControlTest, ASourceThatCannotBeOpenedKeepsTheFormerRecordsetAndRows) {
  Open(dir.MakeSqlite("p.db", kPeople), "people");
  data.setRecordSource("nothing");
  // The failing Refresh must leave both sides alone: the old recordset stays usable and the grid
  // is not emptied.
  EXPECT_EQ(test::FailureOf([&] { data.Refresh(); }), 3078);
  ASSERT_TRUE(data.HasRecordset());
  EXPECT_EQ(data.Recordset().RecordCount(), 3);
  EXPECT_EQ(grid.rows.size(), 3u);
}

TEST_F(DataControlTest, ALockedDatabaseFailsWithLockedAfterTheBusyWait) {
  const QString path = dir.MakeSqlite("p.db", kPeople);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
  // The second connection holds the exclusive lock over the whole attempt, so waiting cannot help
  // and the busy timeout has to run out. The 20 ms set below keep that wait short.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  data.setBusyTimeoutMs(20);
  EXPECT_EQ(test::FailureOf([&] { Open(path, "people"); }), 3260);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// One case of a Refresh that must fail, with the settings that lead to it and the number expected.
struct OpenFailure {
  const char* name;
  const char* file;    // a file name in the temporary folder, or a path form
  const char* source;
  // Given to setRecordsetType; the cases use 0 for the table type and 1 elsewhere.
  std::int16_t type;
  int number;
};

class RefreshFailure : public DataControlTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(RefreshFailure, FailsWithTheNumberOfTheFault) {
  // The good, the plain text and the damaged file are made for every case, and the parameter picks
  // one of them or a path that leads to none.
  dir.MakeSqlite("p.db", kPeople);
  QFile text(dir.Path("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("just some text, no database at all");
  text.close();
  QFile damaged(dir.Path("damaged.db"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The explicit length of 16 keeps the zero byte that ends the SQLite header string. With the
  // right header and garbage after it, the file is told apart from notes.txt, which lacks the
  // header: 3049 against 3343.
  damaged.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\x7f'));
  damaged.close();
  const QString file = QString::fromUtf8(GetParam().file);
  // "/tmp" and the empty name go through as they are; "absent/p.db" becomes a path below the
  // temporary folder, in a subfolder that does not exist.
  const QString path = file.startsWith('/') || file.isEmpty() ? file : dir.Path(file);
  EXPECT_EQ(test::FailureOf([&] { Open(path, GetParam().source, GetParam().type); }), GetParam().number);
}

// The same view opens as type 1 in other tests but is refused as type 0. The last three sources
// are refused for being something other than one reading statement.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefreshFailure,
    ::testing::Values(OpenFailure{"MissingFile", "absent.db", "people", 1, 3024},
                      OpenFailure{"MissingFolder", "absent/p.db", "people", 1, 3044},
                      OpenFailure{"EmptyComponent", "x//p.db", "people", 1, 3044},
                      OpenFailure{"Folder", "/tmp", "people", 1, 3044},
                      OpenFailure{"EmptyName", "", "people", 1, 3044},
                      OpenFailure{"NotADatabase", "notes.txt", "people", 1, 3343},
                      OpenFailure{"DamagedFile", "damaged.db", "people", 1, 3049},
                      OpenFailure{"UnknownTable", "p.db", "nobody", 1, 3078},
                      OpenFailure{"UnknownTableAsTableType", "p.db", "nobody", 0, 3078},
                      OpenFailure{"ViewAsTableType", "p.db", "adults", 0, 3219},
                      OpenFailure{"ChangingStatement", "p.db", "DELETE FROM people", 1, 3219},
                      OpenFailure{"TwoStatements", "p.db", "SELECT 1; DELETE FROM people", 1, 3219},
                      OpenFailure{"Attach", "p.db", "ATTACH 'x.db' AS x", 1, 3219}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlySource {
  const char* name;
  const char* source;
  std::int16_t type;
  bool readOnlySetting;
};

class ReadOnlyRecordset : public DataControlTest, public ::testing::WithParamInterface<ReadOnlySource> {};

TEST_P(ReadOnlyRecordset, RefusesEveryChangeAndStoresNothing) {
  const QString path = dir.MakeSqlite("p.db", kPeople);
  // Has to come before Open, whose Refresh puts the setting into effect.
  data.setReadOnly(GetParam().readOnlySetting);
  Open(path, GetParam().source, GetParam().type);
  Recordset& records = data.Recordset();
  EXPECT_FALSE(records.Updatable());
  EXPECT_EQ(test::FailureOf([&] { records.AddNew(); }), 3027);
  EXPECT_EQ(test::FailureOf([&] { records.Edit(); }), 3027);
  EXPECT_EQ(test::FailureOf([&] { records.Delete(); }), 3027);
  // Read from the file rather than the recordset, so a change that was refused but stored anyway
  // would show.
  EXPECT_EQ(test::QuerySqlite(path, "SELECT count(*) FROM people"), "3");
}

// The first four are read-only by their source or type with the setting off; the last two are a
// plain table that the setting alone makes read-only.
INSTANTIATE_TEST_SUITE_P(
    Sources, ReadOnlyRecordset,
    ::testing::Values(ReadOnlySource{"View", "adults", 1, false},
                      ReadOnlySource{"Statement", "SELECT name FROM people ORDER BY name DESC", 1, false},
                      ReadOnlySource{"JoinStatement", "SELECT a.name FROM people a JOIN people b ON a.id = b.id", 1, false},
                      ReadOnlySource{"Snapshot", "people", 2, false},
                      ReadOnlySource{"ReadOnlySetting", "people", 1, true},
                      ReadOnlySource{"ReadOnlySettingOnTableType", "people", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataControlTest, ASnapshotKeepsTheRecordsItWasTakenWith) {
  const QString path = dir.MakeSqlite("p.db", kPeople);
  Open(path, "people", DataControl::kSnapshot);
  // The name changes in the file after the snapshot was taken, and the recordset must go on
  // showing the old one.
  dir.MakeSqlite("p.db", "UPDATE people SET name = 'Zed' WHERE id = 1");
  EXPECT_EQ(data.Recordset().Fields().Item(1).Value().toString(), "Ann");
}

}  // namespace
}  // namespace pelmora
