// Binding to the data source: the names and type, Refresh and its numbering,
// and the messages of the database-error reporter.
#include "controlfixture.h"

#include "control/databaseerrormessage.h"
#include "data/datacontrol.h"
#include "platform/failure.h"

#include <QFile>

namespace pelmora::test {
namespace {

// GoogleTest constructs a new fixture object for each test, so control, message recorder and
// directory start afresh. No database is bound until a test calls Open or sets the names itself.
class BindingTest : public ControlTest {};

// Starts at row 1 because row 0 holds the field names. An unnumbered row yields an empty string
// instead of being skipped, so a gap in the numbering shows up in the comparison.
QStringList Column0(const FlexGrid& g) {
  QStringList numbers;
  for (int r = 1; r < g.Rows(); ++r) numbers << g.TextMatrix(r, 0);
  return numbers;
}

TEST_F(BindingTest, RefreshFillsTheGridAndNumbersTheRows) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  const FlexGrid& g = Grid();
  EXPECT_FALSE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  // Three records plus the heading row make 4 rows. The number column plus id, name and qty make 4
  // columns, so the first field sits in grid column 1.
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("id"));
  EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("qty"));
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("name2"));
  EXPECT_EQ(Column0(g), (QStringList{"1", "2", "3"}));
}

TEST_F(BindingTest, RefreshOfOneRecordNumbersIt) {
  Open(NumberedTableSql(1), QStringLiteral("t"));
  // The shortest filled grid has rows 0 and 1 only; numbering that stopped one row early would
  // leave the single entry empty.
  EXPECT_EQ(Column0(Grid()), QStringList{"1"});
}

TEST_F(BindingTest, RefreshWithoutBothNamesOnlyClearsFindError) {
  // Set beforehand so that the false below proves Refresh reset the flag, not that it was never
  // raised.
  control_->setFindError(true);
  // The file is good and holds three records, but no record source is given. Had Refresh loaded it
  // regardless, the grid would have 4 rows instead of 2.
  control_->setDatabaseName(dir_.MakeSqlite(QStringLiteral("x.db"), NumberedTableSql(3)));
  control_->Refresh();
  EXPECT_FALSE(control_->FindError());
  // Two rows is the size of the grid before data is bound, and the empty column 0 shows that the
  // numbering did not run either.
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_TRUE(Grid().TextMatrix(1, 0).isEmpty());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(BindingTest, SettingTheNamesWithoutRefreshChangesNothing) {
  control_->setDatabaseName(dir_.MakeSqlite(QStringLiteral("x.db"), NumberedTableSql(3)));
  control_->setRecordSource(QStringLiteral("t"));
  // Both names are valid here, so only the absent Refresh keeps the grid at its two starting rows
  // and empty headings.
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_TRUE(Grid().TextMatrix(0, 1).isEmpty());
}

TEST_F(BindingTest, AMissingFileIsReportedOnceAndTheRowsAreStillNumbered) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  // Blanks the second number, so the final check can tell a real renumbering after the failed open
  // from numbers left over from the first Refresh.
  Grid().setTextMatrix(2, 0, QString());
  control_->setDatabaseName(dir_.Path(QStringLiteral("missing.db")));
  control_->Refresh();
  EXPECT_TRUE(control_->FindError());
  // The assertion also makes sure that a box exists before Boxes()[0] is read. The text is the one
  // the table below lists for 3024.
  ASSERT_EQ(boxes_.Texts(), QStringList{"Couldn't find file name."});
  EXPECT_EQ(boxes_.Boxes()[0].title, QStringLiteral("Strelland"));
  EXPECT_EQ(boxes_.Boxes()[0].style, 0);
  EXPECT_EQ(Column0(Grid()), (QStringList{"1", "2", "3"}));
}

TEST_F(BindingTest, AnUnknownTableIsReportedWithTheDefaultMessage) {
  Open(NumberedTableSql(3), QStringLiteral("nosuch"));
  EXPECT_TRUE(control_->FindError());
  ASSERT_EQ(boxes_.Texts().size(), 1);
  // Only the fixed prefix is compared, since the rest is the description of the failure; the size
  // check then demands that some description follows it.
  EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Find error:\n"))) << boxes_.Texts()[0].toStdString();
  EXPECT_GT(boxes_.Texts()[0].size(), QStringLiteral("Find error:\n").size());
}

TEST_F(BindingTest, ASourceThatCannotBeOpenedKeepsTheRowsAndTheirRecords) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->setRecordSource(QStringLiteral("nosuch"));
  control_->Refresh();
  ASSERT_EQ(boxes_.Texts().size(), 1);
  // Drops the message the failed Refresh was expected to give, so the later check sees only what
  // the edit causes.
  boxes_.Clear();
  ClickCell(2, 2);
  TypeInEditor(QStringLiteral("kept"));
  // Moving the focus to another widget of the window commits the edit. That "kept" reaches the
  // second record shows the rows still belong to the recordset opened before the failure.
  other_->setFocus();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(name, ',') FROM t")), QStringLiteral("name1,kept,name3"));
}

TEST_F(BindingTest, RecordsThatCannotBeReadLeaveNeitherRowsNorARecordset) {
  // 3000 names padded to 100 digits take at least 300,000 bytes, well over the 60 * 4096 = 245,760
  // asserted below, so the table runs through the stretch that is damaged.
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                      "INSERT INTO t SELECT i, printf('%0100d', i) FROM n;"),
       QStringLiteral("t"));
  // 3000 records and the heading row give 3001 rows: the whole table was readable before the
  // damage.
  ASSERT_GT(Grid().Rows(), 3000);
  {
    // The inner block ends the life of the QFile, which flushes and closes it before Refresh reads
    // the database again.
    QFile file(databasePath_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // In a shorter file the write could land past the table's data and damage no record.
    ASSERT_GT(file.size(), 60 * 4096);
    file.seek(40 * 4096);  // a leaf in the middle of the table
    // The start of the file, with SQLite's header and the schema, is left intact, so the failure
    // comes while records are being read and not when the file is opened.
    file.write(QByteArray(4096, '\x7f'));
  }
  control_->Refresh();
  EXPECT_EQ(boxes_.Texts().size(), 1);
  // The grid returns to its two starting rows; neither the previous contents nor the records read
  // before the damage remain.
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_TRUE(Grid().TextMatrix(1, 2).isEmpty());
  EXPECT_FALSE(control_->DataSource().HasRecordset());
  boxes_.Clear();
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("x"));
  other_->setFocus();
  // The editor still opens over the empty row, but without a recordset the edit has no record to
  // go to, and that is reported exactly once.
  EXPECT_EQ(boxes_.Texts(), QStringList{DatabaseErrorMessage(3021)});
}

TEST_F(BindingTest, NumbersEveryRowOfATableLongerThan32767Records) {
  Open(NumberedTableSql(40000), QStringLiteral("t"));
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(control_->FindError());
  EXPECT_EQ(Grid().Rows(), 40001);
  // Row 32768 is the first whose number no longer fits a signed 16-bit integer, whose maximum is
  // 32767; a counter of that width would fail here. The last row shows the numbering runs to the
  // end.
  EXPECT_EQ(Grid().TextMatrix(32768, 0), QStringLiteral("32768"));
  EXPECT_EQ(Grid().TextMatrix(40000, 0), QStringLiteral("40000"));
}

TEST_F(BindingTest, RecordsetTypeReadsBackAsPlainText) {
  control_->setRecordsetType(QStringLiteral("2"));
  EXPECT_EQ(control_->RecordsetType(), QStringLiteral("2"));
  // The property is text on the control but a number in the data source, so both sides are
  // checked.
  EXPECT_EQ(control_->DataSource().RecordsetType(), 2);
}

TEST_F(BindingTest, RecordsetTypeThatIsNoNumberFailsBackAndKeepsTheType) {
  control_->setRecordsetType(QStringLiteral("1"));
  // Raised first, so the check after the loop shows that a refused type leaves the flag alone.
  control_->setFindError(true);
  // 40000 is a valid number but lies above 32767, so it overflows instead of mismatching. The
  // empty text counts as no number.
  const struct {
    const char* text;
    int number;
  } cases[] = {{"abc", kTypeMismatch}, {"", kTypeMismatch}, {"40000", kOverflow}};
  for (const auto& c : cases) {
    control_->setRecordsetType(QString::fromLatin1(c.text));
    EXPECT_EQ(control_->LastErrorNumber(), c.number) << c.text;
    // The type set before the loop must survive each refused value.
    EXPECT_EQ(control_->RecordsetType(), QStringLiteral("1")) << c.text;
  }
  EXPECT_TRUE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(BindingTest, TheDataSourcesOwnErrorShowsItsMessageAndLeavesTheResponse) {
  // The slot receives the response by reference. Starting once from 1 and once from 0 shows that
  // it is neither cleared nor set.
  std::int16_t response = 1;
  // Emitting the signal directly needs no failing database. 3021 has its own message, while 1234
  // further down falls back to the default one.
  emit control_->DataSource().Error(3021, response);
  EXPECT_EQ(response, 1);
  EXPECT_EQ(boxes_.Texts(), QStringList{"No current record."});
  std::int16_t zero = 0;
  emit control_->DataSource().Error(1234, zero);
  EXPECT_EQ(zero, 0);
  // value(1) gives an empty string when there is no second message, so the check fails instead of
  // indexing past the end of the list.
  EXPECT_TRUE(boxes_.Texts().value(1).startsWith(QStringLiteral("Find error:\n")));
}

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct MessageCase {
  const char* name;
  std::int16_t number;
  const char* message;
};

class MessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, ShowsTheMessageOfItsNumber) {
  // "Overflow" stands for the description that comes with the error. A listed number such as 3021
  // ignores it; an unlisted one such as -5 yields "Find error:\nOverflow".
  EXPECT_EQ(DatabaseErrorText(GetParam().number, QStringLiteral("Overflow")), QString::fromUtf8(GetParam().message));
}

// Numbers that share a message, such as 3014 and 3073, carry the number in their case name to keep
// the names distinct. 3200 and 3201 are here to pin that they get the default text.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageTest,
    ::testing::Values(
        MessageCase{"Date", 2421, "Syntax error in date."}, MessageCase{"String", 2422, "Syntax error in string."},
        MessageCase{"Syntax2431", 2431, "Syntax error.. try again."},
        MessageCase{"Syntax2433", 2433, "Syntax error.. try again."},
        MessageCase{"Syntax2456", 2456, "Syntax error.. try again."},
        MessageCase{"Dot", 2447, "Invalid use of '.', '!', ':'"},
        MessageCase{"DbName", 3005, "Database name isn't a valid."},
        MessageCase{"Tables3014", 3014, "Can't open any more tables."},
        MessageCase{"Tables3073", 3073, "Can't open any more tables."},
        MessageCase{"Fit", 3016, "Field won't fit in record."},
        MessageCase{"TooLong", 3017, "The size of a field is too long."},
        MessageCase{"FieldName", 3018, "Couldn't find field name."},
        MessageCase{"NoEdit", 3020,
                    "You tried to call Update or CancelUpdate or attempted to update a Field in a recordset without "
                    "first calling AddNew or Edit."},
        MessageCase{"NoCurrent", 3021, "No current record."},
        MessageCase{"Duplicate", 3022,
                    "The changes you requested to the table were not successful\nbecause they would create duplicate "
                    "values in the index,\nprimary key, or relationship.\nChange the data in the field that contain "
                    "duplicate data,\nremove the index, or redefine the index."},
        MessageCase{"AlreadyUsed", 3023, "AddNew or Edit already used."},
        MessageCase{"NoFile", 3024, "Couldn't find file name."},
        MessageCase{"Files", 3025, "Can't open any more files."},
        MessageCase{"Disk", 3026, "Not enough space on disk."},
        MessageCase{"ReadOnly", 3027, "Can't update.. Database or object is read-only."},
        MessageCase{"Account3029", 3029, "Not a valid account name or password."},
        MessageCase{"Account3030", 3030, "Not a valid account name or password."},
        MessageCase{"Account3031", 3031, "Not a valid account name or password."},
        MessageCase{"MaxSize", 3036, "Database has reached maximum size."},
        MessageCase{"Io3040", 3040, "Disk I/O error during read."}, MessageCase{"Io3043", 3043, "Disk I/O error during read."},
        MessageCase{"Version", 3041, "Can't open a database created with a previous version of your application."},
        MessageCase{"Path", 3044, "Path isn't a valid path."}, MessageCase{"Record", 3047, "Record is too large."},
        MessageCase{"Databases", 3048, "Can't open any more databases."},
        MessageCase{"File3049", 3049, "Not a valid file name."}, MessageCase{"File3055", 3055, "Not a valid file name."},
        MessageCase{"NullKey", 3058, "Index or primary key can't contain a Null value."},
        MessageCase{"Small", 3163, "The field is too small to accept the amount of data you attempted to add"},
        MessageCase{"DateRange", 3175, "Date is out of range or is in an invalid format."},
        MessageCase{"RelatedRecordsLeft", 3200, "Find error:\nOverflow"},
        MessageCase{"RelatedRecordMissing", 3201, "Find error:\nOverflow"},
        MessageCase{"Unlisted", 3421, "Find error:\nOverflow"}, MessageCase{"Negative", -5, "Find error:\nOverflow"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::test
