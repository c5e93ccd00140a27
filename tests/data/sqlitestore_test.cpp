/*
 * Checks how writes to SQLite tables fail, how REAL values are shown, and how SQLite result codes
 * become data source numbers. The write tests load a table full of constraints through a data
 * control, attempt one bad change on its record set, and then query the file separately to prove
 * that nothing was stored. The REAL tests compare the text a bound grid receives with the typed
 * value of the record set. Most of the cases are table rows, so a new one needs only another entry
 * in its list.
 */
#include "data/dataerrors.h"
#include "data/datacontrol.h"
#include "data/fieldconversion.h"
#include "data/recordinggrid.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <cmath>
#include <sqlite3.h>

namespace pelmora {
namespace {

// Field indexes used below follow this column order: id 0, code 1, qty 2, price 3, due 4, ok 5,
// tag 6, kind 7. Record 1 is referenced by notes and has no null, while record 2 supplies the
// values that clash. The trigger and the IGNORE clause make SQLite skip a write without reporting
// an error.
const char* kItems =
    "CREATE TABLE kinds (k TEXT PRIMARY KEY);"
    "INSERT INTO kinds VALUES ('box'), ('bag');"
    "CREATE TABLE items (id INTEGER PRIMARY KEY, code VARCHAR(4) NOT NULL UNIQUE, qty INTEGER NOT NULL, price REAL,"
    " due DATE, ok BOOLEAN, tag TEXT UNIQUE ON CONFLICT IGNORE, kind TEXT REFERENCES kinds(k));"
    "INSERT INTO items VALUES (1, 'A1', 5, 1.5, '2024-01-31', 1, 't1', 'box'), (2, 'B2', 7, 2.0, NULL, 0, 't2', NULL);"
    "CREATE TRIGGER skip BEFORE INSERT ON items WHEN NEW.code = 'ZZ' BEGIN SELECT RAISE(IGNORE); END;"
    "CREATE TABLE notes (item INTEGER REFERENCES items(id), text TEXT);"
    "INSERT INTO notes VALUES (1, 'fragile');";

enum class Change { Edit, Add, Delete };

// One bad write: the field at index field is set to text and the change is then stored. A Delete
// uses neither of the two.
struct WriteFault {
  const char* name;
  Change change;
  int field;
  const char* text;
  int number;
  // Null leaves the description unchecked.
  const char* description = nullptr;  // when the description is the whole message
};

class StoredValueFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(StoredValueFault, FailsWithItsNumberAndLeavesTheRecordAsItWas) {
  test::TempDir dir;
  const QString path = dir.MakeSqlite("i.db", kItems);
  DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource("items");
  data.Refresh();
  Recordset& r = data.Recordset();
  const WriteFault& fault = GetParam();
  QString description;
  // The whole sequence runs inside FailureOf, because a bad value may be refused when it is set or
  // only at Update; either way the number is the same to the caller.
  const int number = test::FailureOf(
      [&] {
        if (fault.change == Change::Delete) {
          r.Delete();
          return;
        }
        if (fault.change == Change::Edit) r.Edit();
        // Fills the two NOT NULL columns with good values, so the field under test is the only
        // thing wrong. In the case that sets field 1 to ZZ, the later write replaces C3.
        if (fault.change == Change::Add) {
          r.AddNew();
          r.Fields().Item(1).setValue("C3");
          r.Fields().Item(2).setValue("1");
        }
        r.Fields().Item(fault.field).setValue(fault.text);
        r.Update();
      },
      &description);
  EXPECT_EQ(number, fault.number);
  if (fault.description) EXPECT_EQ(description, QString::fromUtf8(fault.description));
  // A failed Update leaves the new record pending, so the user can correct it or cancel.
  if (fault.change == Change::Add) EXPECT_EQ(r.EditMode(), Recordset::kEditAdd);
  // Joins all columns of record 1: 1, A1, 5, 1.5, 2024-01-31, 1, t1, box. In SQL a null operand
  // makes the whole concatenation null, so a column set to null would show up here too.
  EXPECT_EQ(test::QuerySqlite(path, "SELECT id||code||qty||price||due||ok||tag||kind FROM items WHERE id = 1"),
            "1A151.52024-01-311t1box");
  EXPECT_EQ(test::QuerySqlite(path, "SELECT count(*) FROM items"), "2");
  EXPECT_EQ(test::QuerySqlite(path, "PRAGMA integrity_check"), "ok");
  // SQLite does not enforce foreign keys by default, so a dangling reference could be stored
  // without an error; this looks for one directly.
  EXPECT_EQ(test::QuerySqlite(path, "SELECT count(*) FROM pragma_foreign_key_check"), "0");
}

// Names the table that lacks the record, here the parent.
const char* const kRelatedMissing =
    "You cannot add or change a record because a related record is required in table 'kinds'.";
// Names the table that still holds references, here the child.
const char* const kRelatedLeft = "The record cannot be deleted or changed because table 'notes' includes related records.";

// An empty text counts as null, hence 3314 for qty and 3058 for the key. SQLite itself does not
// enforce the 4 in VARCHAR(4), so the five characters of ABCDE must be refused by the store. In
// the three ignored cases SQLite reports success but changes no row, so the store has to notice
// that nothing was written and fail with 3022.
INSTANTIATE_TEST_SUITE_P(Faults, StoredValueFault,
                         ::testing::Values(WriteFault{"DuplicateKey", Change::Edit, 1, "B2", 3022},
                                           WriteFault{"DuplicateRowid", Change::Edit, 0, "2", 3022},
                                           WriteFault{"NullIntoNotNull", Change::Edit, 2, "", 3314},
                                           WriteFault{"NullKey", Change::Edit, 0, "", 3058},
                                           WriteFault{"TooLong", Change::Edit, 1, "ABCDE", 3163},
                                           WriteFault{"NoNumber", Change::Edit, 2, "five", 3421},
                                           WriteFault{"NoDate", Change::Edit, 4, "31.02.2024", 3421},
                                           WriteFault{"NoBoolean", Change::Edit, 5, "maybe", 3421},
                                           WriteFault{"IgnoredChange", Change::Edit, 6, "t2", 3022},
                                           WriteFault{"IgnoredInsert", Change::Add, 6, "t1", 3022},
                                           WriteFault{"InsertATriggerIgnores", Change::Add, 1, "ZZ", 3022},
                                           WriteFault{"ChangeToAMissingRelated", Change::Edit, 7, "tin", 3201,
                                                      kRelatedMissing},
                                           WriteFault{"AddWithAMissingRelated", Change::Add, 7, "tin", 3201,
                                                      kRelatedMissing},
                                           WriteFault{"ChangeAReferencedKey", Change::Edit, 0, "9", 3200, kRelatedLeft},
                                           WriteFault{"DeleteAReferencedRecord", Change::Delete, 0, "", 3200,
                                                      kRelatedLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves code, a NOT NULL column, unset. The count stays at 2, so a new record that failed to
// store is not counted as part of the record set.
TEST(SqliteStore, ANewRecordMissingARequiredFieldFailsAndStoresNothing) {
  test::TempDir dir;
  const QString path = dir.MakeSqlite("i.db", kItems);
  DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource("items");
  data.Refresh();
  Recordset& r = data.Recordset();
  r.AddNew();
  r.Fields().Item(2).setValue("3");
  EXPECT_THROW(r.Update(), Failure);
  EXPECT_EQ(r.RecordCount(), 2);
  EXPECT_EQ(test::QuerySqlite(path, "SELECT count(*) FROM items"), "2");
}

TEST(SqliteStore, AWriteToALockedDatabaseFailsWithLockedAndStoresNothing) {
  test::TempDir dir;
  const QString path = dir.MakeSqlite("i.db", kItems);
  DataControl data;
  // Keeps the wait for the lock short; Update gives up after about 20 ms.
  data.setBusyTimeoutMs(20);
  data.setDatabaseName(path);
  data.setRecordSource("items");
  data.Refresh();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
  // Takes the write lock at once, without writing anything. The control loaded its records before
  // this, so only its Update meets the lock.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Recordset& r = data.Recordset();
  r.Edit();
  r.Fields().Item(2).setValue("9");
  // The number is kept so that the other connection can be rolled back and closed before anything
  // is checked.
  const int number = test::FailureOf([&] { r.Update(); });
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(number, 3260);
  EXPECT_EQ(test::QuerySqlite(path, "SELECT qty FROM items WHERE id = 1"), "5");
}

// The literal is pasted into the INSERT as SQL, so an expression such as 0.1 + 0.2 is computed by
// SQLite, while value is computed by the C++ compiler; the two must be the same double.
struct RealRow {
  const char* name;
  const char* literal;  // SQL for the value stored in a REAL column
  const char* shown;    // the grid's text
  double value;
};

class ShowsReal : public ::testing::TestWithParam<RealRow> {};

// The grid, the record set's typed value and its text agree, and the text
// reads back as the very double stored.
TEST_P(ShowsReal, AsTheShortestTextThatReadsBackExactly) {
  test::TempDir dir;
  const QString path = dir.MakeSqlite("r.db", QStringLiteral("CREATE TABLE r (x REAL, t TEXT); INSERT INTO r VALUES (%1, '1180.0');")
                                                  .arg(QString::fromUtf8(GetParam().literal)));
  // Both record set types must show the same text, though each may read its records in its own
  // way.
  for (const std::int16_t type : {DataControl::kDynaset, DataControl::kSnapshot}) {
    test::RecordingGrid grid;
    DataControl data;
    data.setDatabaseName(path);
    data.setRecordSource("r");
    data.setRecordsetType(type);
    data.setBoundGrid(&grid);
    data.Refresh();
    ASSERT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(grid.rows[0][0], QString::fromUtf8(GetParam().shown)) << type;
    // Text stays as stored, even when it looks like a number.
    EXPECT_EQ(grid.rows[0][1], QStringLiteral("1180.0")) << type;
    const QVariant value = data.Recordset().Fields().Item(0).Value();
    EXPECT_EQ(value.typeId(), QMetaType::Double) << type;
    EXPECT_EQ(value.toDouble(), GetParam().value) << type;
    // Formatting the typed value again must give the grid's text, so code that shows a value from
    // the record set agrees with the grid.
    EXPECT_EQ(RealText(value.toDouble()), grid.rows[0][0]) << type;
    // Reading the text back is checked only for finite values; for infinity the comparisons above
    // suffice.
    if (std::isfinite(GetParam().value)) {
      EXPECT_EQ(grid.rows[0][0].toDouble(), GetParam().value) << type;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, ShowsReal,
                         ::testing::Values(RealRow{"Whole", "1180.0", "1180", 1180.0},
                                           RealRow{"Fraction", "1320.75", "1320.75", 1320.75},
                                           RealRow{"Tenth", "0.1", "0.1", 0.1},
                                           RealRow{"Negative", "-2.5", "-2.5", -2.5},
                                           RealRow{"Zero", "0.0", "0", 0.0},
                                           RealRow{"IntegerMadeReal", "5", "5", 5.0},
                                           RealRow{"SumNotATenth", "0.1 + 0.2", "0.30000000000000004", 0.1 + 0.2},
                                           RealRow{"Huge", "1e20", "1E+20", 1e20},
                                           RealRow{"Tiny", "1.5e-7", "1.5E-07", 1.5e-7},
                                           RealRow{"ManyDigits", "123456789012.0", "123456789012", 123456789012.0},
                                           RealRow{"Largest", "1.7976931348623157e308", "1.7976931348623157E+308",
                                                   1.7976931348623157e308},
                                           RealRow{"Infinite", "9e999", "Infinity", HUGE_VAL}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CodeRow {
  const char* name;
  int code;
  int number;
};

// Extended codes carry the primary code in their low byte: SQLITE_CONSTRAINT_UNIQUE is 2067 and
// SQLITE_CONSTRAINT_NOTNULL 1299, and both have 19 there. The mapping must look at the full code
// to tell 3022 from 3314, yet also accept plain primary codes such as SQLITE_BUSY.
class SqliteCode : public ::testing::TestWithParam<CodeRow> {};

TEST_P(SqliteCode, MapsToTheDataSourceNumber) { EXPECT_EQ(SqliteErrorNumber(GetParam().code), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Codes, SqliteCode,
                         ::testing::Values(CodeRow{"Busy", SQLITE_BUSY, 3260}, CodeRow{"Locked", SQLITE_LOCKED, 3260},
                                           CodeRow{"Full", SQLITE_FULL, 3026}, CodeRow{"IoErr", SQLITE_IOERR_WRITE, 3040},
                                           CodeRow{"Corrupt", SQLITE_CORRUPT, 3049}, CodeRow{"NotADb", SQLITE_NOTADB, 3343},
                                           CodeRow{"ReadOnly", SQLITE_READONLY_DIRECTORY, 3027},
                                           CodeRow{"Perm", SQLITE_PERM, 3051},
                                           CodeRow{"Unique", SQLITE_CONSTRAINT_UNIQUE, 3022},
                                           CodeRow{"PrimaryKey", SQLITE_CONSTRAINT_PRIMARYKEY, 3022},
                                           CodeRow{"NotNull", SQLITE_CONSTRAINT_NOTNULL, 3314},
                                           CodeRow{"TooBig", SQLITE_TOOBIG, 3163}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
