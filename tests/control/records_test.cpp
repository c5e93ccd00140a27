// Record operations against real SQLite files read back through a separate
// connection: the moves, adding and saving, deleting and cancelling.
#include "controlfixture.h"

#include "control/databaseerrormessage.h"
#include "data/datacontrol.h"
#include "platform/messagebox.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace pelmora::test {
namespace {

// The helpers compare three views of the data: the file through Names(), the record set through
// Position() and the grid through Column0(). Positions count from 0, while grid row 0 holds the
// captions, so in a freshly loaded table position 2 is row 3. Column0() therefore starts at row 1.
class RecordsTest : public ControlTest {
 protected:
  QString Names() const { return Query(QStringLiteral("SELECT name FROM t ORDER BY id")); }
  int Position() const { return control_->DataSource().Recordset().AbsolutePosition(); }
  QStringList Column0() const {
    QStringList numbers;
    for (int r = 1; r < Grid().Rows(); ++r) numbers << Grid().TextMatrix(r, 0);
    return numbers;
  }
};

TEST_F(RecordsTest, TheMovesStopAtTheEndsWithoutAMessage) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->MoveLast();
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(Grid().Row(), 3);
  // Already on the last of three records: the position stays 2 and the row stays 3, and running
  // into the end counts as no failure.
  control_->MoveNext();
  EXPECT_EQ(Position(), 2);
  EXPECT_EQ(Grid().Row(), 3);
  control_->MoveFirst();
  control_->MovePrevious();
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Grid().Row(), 1);
  control_->MoveNext();
  EXPECT_EQ(Position(), 1);
  EXPECT_EQ(Grid().Row(), 2);
  EXPECT_EQ(Grid().ColSel(), 0);
  EXPECT_FALSE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

// Only a row out of view is scrolled. MoveLast brings row 500 to the top, MoveFirst brings row 1
// back there, and the next move to row 2, already visible, leaves the top row at 1.
TEST_F(RecordsTest, AMoveScrollsARowOutOfViewToTheTop) {
  Open(NumberedTableSql(500), QStringLiteral("t"));
  control_->MoveLast();
  EXPECT_EQ(Grid().TopRow(), 500);
  EXPECT_TRUE(Grid().RowIsVisible(500));
  control_->MoveFirst();
  EXPECT_EQ(Grid().TopRow(), 1);
  control_->MoveNext();
  EXPECT_EQ(Grid().TopRow(), 1);
}

TEST_F(RecordsTest, AMoveLeavesASelectionOfOneRow) {
  Open(NumberedTableSql(6), QStringLiteral("t"));
  ClickCell(2, 2);
  // The Shift click extends the selection from row 2 to row 5, so RowSel and Row differ until the
  // move brings them together.
  QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(5, 3));
  ASSERT_EQ(Grid().RowSel(), 5);
  control_->MoveNext();
  EXPECT_EQ(Grid().RowSel(), Grid().Row());
  EXPECT_EQ(Grid().ColSel(), 0);
}

// The member pointer lets one test body run each of the four moves. messages is the number of
// boxes expected, and both parameterized suites below use the struct with their own counts.
struct EmptyCase {
  const char* name;
  void (Pelmora::*move)();
  int messages;
};

class EmptyTableTest : public RecordsTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyTableTest, MakesTheCaptionRowCurrent) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"), QStringLiteral("t"));
  (control_->*GetParam().move)();
  EXPECT_EQ(boxes_.Texts().size(), GetParam().messages) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  // FindError has to agree with the boxes: MoveFirst reports one failure and sets it, MoveNext
  // reports none and leaves it clear.
  EXPECT_EQ(control_->FindError(), GetParam().messages > 0);
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_EQ(Grid().ColSel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, EmptyTableTest,
                         ::testing::Values(EmptyCase{"MoveNext", &Pelmora::MoveNext, 0},
                                           EmptyCase{"MovePrevious", &Pelmora::MovePrevious, 0},
                                           EmptyCase{"MoveFirst", &Pelmora::MoveFirst, 1},
                                           EmptyCase{"MoveLast", &Pelmora::MoveLast, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoRecordsetTest : public RecordsTest, public ::testing::WithParamInterface<EmptyCase> {};

// Both names are set but Refresh isn't called, so the guard lets the move start and its steps then
// find no record set.
TEST_P(NoRecordsetTest, ReportsEveryStepOnTheRecordSet) {
  control_->setDatabaseName(dir_.MakeSqlite(QStringLiteral("x.db"), NumberedTableSql(3)));
  control_->setRecordSource(QStringLiteral("t"));
  (control_->*GetParam().move)();
  EXPECT_EQ(boxes_.Texts().size(), GetParam().messages);
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Grid().Row(), 1);
}

// The frame goes on after a failed step, so each count is the number of steps that fail without a
// record set: five for MoveNext and MovePrevious, two for the others. A step added to a move or
// taken out of it can change these numbers.
INSTANTIATE_TEST_SUITE_P(Moves, NoRecordsetTest,
                         ::testing::Values(EmptyCase{"MoveNext", &Pelmora::MoveNext, 5},
                                           EmptyCase{"MovePrevious", &Pelmora::MovePrevious, 5},
                                           EmptyCase{"MoveFirst", &Pelmora::MoveFirst, 2},
                                           EmptyCase{"MoveLast", &Pelmora::MoveLast, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Open isn't called, so the names are unset and each routine ends at its guard. The grid keeps its
// caption row and one blank row.
TEST_F(RecordsTest, WithoutNamesEveryOperationOnlyClearsFindError) {
  void (Pelmora::*operations[])() = {&Pelmora::MoveFirst, &Pelmora::MoveLast, &Pelmora::MoveNext,
                                     &Pelmora::MovePrevious, &Pelmora::AddNewRow, &Pelmora::Update,
                                     &Pelmora::DeleteRow, &Pelmora::CancelUpdate};
  for (auto operation : operations) {
    // Set again before each call; otherwise the first operation would clear the flag and hide a
    // later one that doesn't.
    control_->setFindError(true);
    (control_->*operation)();
    EXPECT_FALSE(control_->FindError());
  }
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(RecordsTest, AMoveWhileEditingWritesTheEditToTheEditedRecord) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("edited"));
  // The log starts after the typing, so the single LeaveCell expected below comes from the move
  // itself.
  EventLog log(*control_);
  control_->MoveLast();
  EXPECT_EQ(Names(), QStringLiteral("edited\nname2\nname3"));
  EXPECT_EQ(Grid().Row(), 3);
  // Grid and record set end apart: row 3 is current, but the record set stands at position 0, the
  // record that took the edit.
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(log.Only({"LeaveCell"}), QStringList{"LeaveCell"});
}

// name is NOT NULL with an empty default, while qty and price may be NULL. The test of an empty
// new row depends on this difference, and the count of messages in the test without a pending
// record depends on the four columns.
const QString kProductsSql = QStringLiteral(
    "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', qty INTEGER, price REAL);"
    "INSERT INTO t VALUES (1, 'one', 1, 1.5), (2, 'two', 2, 2.5), (3, 'three', 3, 3.5);");

// Five rows are the captions, three records and the new row 4. The editor opens in column 1, the
// first data column, since column 0 holds the row number.
TEST_F(RecordsTest, AddNewRowAppendsANumberedRowWithTheEditorOpen) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  EXPECT_FALSE(control_->FindError());
  EXPECT_EQ(Grid().Rows(), 5);
  EXPECT_EQ(Grid().Row(), 4);
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().TextMatrix(4, 0), QStringLiteral("4"));
  EXPECT_TRUE(EditorOpen());
  EXPECT_TRUE(EditorText().isEmpty());
  EXPECT_TRUE(control_->CellEditorWidget().hasFocus());
}

// The id is typed as well, so the record is found under 9 and not under 4, the number its row
// shows.
TEST_F(RecordsTest, UpdateSavesTheCellsTypedIntoTheNewRow) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  TypeInEditor(QStringLiteral("9"));
  PressInEditor(Qt::Key_Right);
  ClickCell(4, 2);
  TypeInEditor(QStringLiteral("nine"));
  ClickCell(4, 3);
  TypeInEditor(QStringLiteral("90"));
  ClickCell(4, 4);
  TypeInEditor(QStringLiteral("9.5"));
  // With the caret moved to the start, Left leaves the cell and its text is stored before Update.
  // From the end of "9.5" it would only move the caret.
  PressInEditor(Qt::Key_Home);
  PressInEditor(Qt::Key_Left);  // at the start: leaves the cell
  control_->Update();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT name || '/' || qty || '/' || price FROM t WHERE id = 9")),
            QStringLiteral("nine/90/9.5"));
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("4"));
}

// The id cell stays empty too, and SQLite assigns 4, one above the highest id.
TEST_F(RecordsTest, AnEmptyNewRowStoresEmptyTextAndNulls) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  control_->Update();
  EXPECT_FALSE(control_->FindError()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  // quote() shows empty text as '' and a missing value as NULL. Without it, a single NULL would
  // turn the whole concatenation into NULL.
  EXPECT_EQ(Query(QStringLiteral("SELECT quote(name) || quote(qty) || quote(price) FROM t WHERE id = 4")),
            QStringLiteral("''NULLNULL"));
}

TEST_F(RecordsTest, ARefusedValueIsReportedAndTheOtherFieldsAreStillCopied) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  // The cells are set directly in the grid, without the editor, so "many" is first met when Update
  // copies it into the integer field. That copy fails, yet name, price and the save still go
  // through.
  Grid().setTextMatrix(4, 2, QStringLiteral("four"));
  Grid().setTextMatrix(4, 3, QStringLiteral("many"));
  Grid().setTextMatrix(4, 4, QStringLiteral("4.5"));
  control_->Update();
  ASSERT_EQ(boxes_.Texts().size(), 1);
  EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Find error:\n")));
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT name || '/' || quote(qty) || '/' || price FROM t WHERE id = 4")),
            QStringLiteral("four/NULL/4.5"));
}

TEST_F(RecordsTest, UpdateWithNothingPendingGivesOneMessagePerFieldAndOneForTheSave) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->Update();
  // Four fields can't be copied and then the save fails, which makes five equal messages: each
  // step reports for itself.
  EXPECT_EQ(boxes_.Texts(), QStringList(5, DatabaseErrorMessage(3020)));
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("3"));
}

// The cells of a row are copied only into a new record. Here the pending edit belongs to existing
// record 1, and the file must still hold a and b after Update.
TEST_F(RecordsTest, UpdateNeverCopiesARowIntoAnEditedRecord) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, code TEXT UNIQUE);"
                      "INSERT INTO t VALUES (1, 'a'), (2, 'b');"),
       QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("b"));
  // Taking the focus away ends the editing and attempts the write, the way in which many tests
  // here commit a cell.
  other_->setFocus();  // the duplicate is refused and its edit stays pending
  ASSERT_EQ(boxes_.Texts().size(), 1);
  ASSERT_EQ(control_->DataSource().Recordset().EditMode(), Recordset::kEditInProgress);
  control_->Update();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id || code, ',') FROM t")), QStringLiteral("1a,2b"));
}

TEST_F(RecordsTest, DeleteAsksAndDeletesOnYes) {
  Open(NumberedTableSql(5), QStringLiteral("t"));
  ClickCell(2, 2);
  PressInEditor(Qt::Key_Escape);
  // The answer has to be queued before DeleteRow, because the question is asked and answered
  // within that call.
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  ASSERT_EQ(boxes_.Boxes().size(), 1);
  const MessageBoxRecord& box = boxes_.Boxes()[0];
  EXPECT_EQ(box.text, QStringLiteral("Really do you want to delete the record # 2 ?"));
  EXPECT_EQ(box.style, 276);
  EXPECT_EQ(box.title, QStringLiteral("Hollisade"));
  EXPECT_EQ(Names(), QStringLiteral("name1\nname3\nname4\nname5"));
  EXPECT_EQ(Grid().Rows(), 5);
  // After the reload, row 2 shows the former third record, and the row numbers run from 1 to 4
  // without the gap that the ids now have.
  EXPECT_EQ(Grid().TextMatrix(2, 2), QStringLiteral("name3"));
  EXPECT_EQ(Column0(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_FALSE(control_->FindError());
}

TEST_F(RecordsTest, DeleteAnsweredNoKeepsTheRecordAndStillReloads) {
  Open(NumberedTableSql(5), QStringLiteral("t"));
  Grid().setRow(5);
  // This text is only in the grid and not in the file. Finding name5 in its place afterwards shows
  // that the grid was reloaded although the answer was No.
  Grid().setTextMatrix(5, 2, QStringLiteral("shown only"));
  boxes_.Answer({kMsgNo});
  control_->DeleteRow();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Really do you want to delete the record # 5 ?"});
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("5"));
  EXPECT_EQ(Grid().TextMatrix(5, 2), QStringLiteral("name5"));
  EXPECT_EQ(Column0(), (QStringList{"1", "2", "3", "4", "5"}));
}

// The selection of rows 3 to 5 is turned down before the question is asked, so no answer is
// queued. The refusal isn't a failure and leaves FindError false.
TEST_F(RecordsTest, DeleteRefusesASelectionOfSeveralRows) {
  Open(NumberedTableSql(6), QStringLiteral("t"));
  Grid().setRow(3);
  Grid().setRowSel(5);
  control_->DeleteRow();
  EXPECT_EQ(boxes_.Texts(), QStringList{"You must select only one row to delete."});
  EXPECT_EQ(boxes_.Boxes()[0].title, QStringLiteral("Strelland"));
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("6"));
  EXPECT_FALSE(control_->FindError());
}

// With no record left, the grid keeps one numbered but otherwise empty row under the captions.
// That row has no record behind it, a state that later tests build on.
TEST_F(RecordsTest, DeletingTheOnlyRecordLeavesOneBlankRow) {
  Open(NumberedTableSql(1), QStringLiteral("t"));
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));
  EXPECT_EQ(Grid().Rows(), 2);
  for (int c = 1; c < Grid().Cols(); ++c) EXPECT_TRUE(Grid().TextMatrix(1, c).isEmpty()) << c;
  EXPECT_EQ(Grid().TextMatrix(1, 0), QStringLiteral("1"));
}

// Row 4 belongs to a record that isn't in the file yet, so even after Yes there is nothing to
// position on. The reload still runs and drops the appended row: five rows become four.
TEST_F(RecordsTest, DeletingTheRowOfAPendingRecordDeletesNothing) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->AddNewRow();
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  EXPECT_EQ(boxes_.Texts().size(), 2);  // the question, then the failed positioning
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("3"));
  EXPECT_EQ(Grid().Rows(), 4);
}

// The text 77 is still in the editor when the cancel comes. It must vanish together with the row,
// and the focus must return to the grid.
TEST_F(RecordsTest, CancelUpdateTakesOutTheAppendedRow) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->AddNewRow();
  TypeInEditor(QStringLiteral("77"));
  control_->CancelUpdate();
  EXPECT_FALSE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_EQ(Grid().Rows(), 4);
  EXPECT_FALSE(EditorOpen());
  EXPECT_TRUE(Grid().hasFocus());
  EXPECT_EQ(Column0(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("3"));
}

// The appended row has index 40001, more than a signed 16-bit number can hold. The captions, 40000
// records and the new row make 40002 rows, and the cancel must remove exactly one.
TEST_F(RecordsTest, CancelUpdateTakesOutARowBeyond32767) {
  Open(NumberedTableSql(40000), QStringLiteral("t"));
  control_->AddNewRow();
  ASSERT_EQ(Grid().Rows(), 40002);
  control_->CancelUpdate();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Grid().Rows(), 40001);
  EXPECT_EQ(Grid().TextMatrix(40000, 0), QStringLiteral("40000"));
}

// The last row shows a real record here. Removing it without a pending new record would leave the
// grid one row short of the table.
TEST_F(RecordsTest, CancelUpdateWithNothingPendingIsReportedAndRemovesNoRow) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->CancelUpdate();
  EXPECT_EQ(boxes_.Texts(), QStringList{DatabaseErrorMessage(3020)});
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Grid().Rows(), 4);
}

// Cancelling an edit of an existing record must remove no row, since none was appended. Row 1 has
// to show its stored a again in place of the refused b.
TEST_F(RecordsTest, CancellingAnEditOfAnotherRowKeepsEveryRowOnItsRecord) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, code TEXT UNIQUE);"
                      "INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c');"),
       QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("b"));
  other_->setFocus();  // refused duplicate: an edit of record 1 stays pending
  ASSERT_EQ(control_->DataSource().Recordset().EditMode(), Recordset::kEditInProgress);
  // Drops the message about the refused duplicate, so that the check after the cancel covers the
  // cancel alone.
  boxes_.Clear();
  control_->CancelUpdate();
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
  EXPECT_EQ(Grid().Rows(), 4);
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(Grid().TextMatrix(r, 2), QString(QChar('a' + r - 1))) << r;
}

TEST_F(RecordsTest, AGridThatCannotTakeTheFocusKeepsItsRows) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  control_->AddNewRow();
  // Qt gives no focus to a disabled widget, so the step that hands it to the grid fails. The
  // cancel then leaves the appended row in place, and the count stays at five.
  Grid().setEnabled(false);
  control_->CancelUpdate();
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(boxes_.Texts().size(), 1);
  EXPECT_EQ(Grid().Rows(), 5);

  boxes_.Clear();
  Grid().setRow(2);
  boxes_.Answer({kMsgYes});
  // The record is deleted even though the focus is refused, and the reload brings the grid to the
  // captions and two records.
  control_->DeleteRow();
  EXPECT_EQ(boxes_.Texts().size(), 2);  // the question, then the refused focus
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("2"));
  EXPECT_EQ(Grid().Rows(), 3);  // reloaded all the same
  EXPECT_EQ(Column0(), (QStringList{"1", "2"}));
}

// Describes a table in which one row has no record behind it, so row numbers and record positions
// no longer match. before must contain "saved", because the final expectation is made by replacing
// that word.
struct UnsavedRowCase {
  const char* name;
  const char* sql;
  int adds;         // AddNewRow calls before Update
  int unsavedRow;   // a row that shows no record
  int savedRow;     // the row whose new record Update saved
  const char* before;  // the names in the file after Update
};

class UnsavedRowTest : public RecordsTest, public ::testing::WithParamInterface<UnsavedRowCase> {};

TEST_P(UnsavedRowTest, AnEditThereStoresNothingAndTheSavedRowKeepsItsRecord) {
  Open(QString::fromUtf8(GetParam().sql), QStringLiteral("t"));
  for (int i = 0; i < GetParam().adds; ++i) control_->AddNewRow();
  // Only the last appended row gets a name, and it's the row whose record the following Update
  // saves.
  Grid().setTextMatrix(GetParam().savedRow, 2, QStringLiteral("saved"));
  control_->Update();
  ASSERT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  const QString before = QString::fromUtf8(GetParam().before);
  ASSERT_EQ(Names(), before);

  // The row looks like the others but has no record. The edit must end in error 3021 and must not
  // reach the record of a neighbouring row.
  ClickCell(GetParam().unsavedRow, 2);
  TypeInEditor(QStringLiteral("lost"));
  other_->setFocus();
  EXPECT_EQ(boxes_.Texts(), QStringList{DatabaseErrorMessage(3021)});
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Names(), before);

  // The saved row comes second: the failed edit above must not have broken the link between this
  // row and its record.
  boxes_.Clear();
  ClickCell(GetParam().savedRow, 2);
  TypeInEditor(QStringLiteral("renamed"));
  other_->setFocus();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Names(), QString(before).replace(QStringLiteral("saved"), QStringLiteral("renamed")));
}

// In the empty table, the blank row is 1 and the appended row 2, so the first record belongs to
// row 2. In the other case three records fill rows 1 to 3, two calls append rows 4 and 5, and only
// row 5 is saved.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnsavedRowTest,
    ::testing::Values(UnsavedRowCase{"TheBlankRowOfAnEmptyTable", "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);",
                                     1, 1, 2, "saved"},
                      UnsavedRowCase{"TheFirstOfTwoAppendedRows",
                                     "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                                     "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');",
                                     2, 4, 5, "one\ntwo\nthree\nsaved"}),
    [](const auto& info) { return std::string(info.param.name); });

// The only record is at position 0, but row 2 shows it, because row 1 is the blank row of the
// empty table. Working out the row as position plus one would give row 1.
TEST_F(RecordsTest, AMoveMakesTheRowThatShowsTheRecordCurrent) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"), QStringLiteral("t"));
  control_->AddNewRow();
  Grid().setTextMatrix(2, 2, QStringLiteral("saved"));
  control_->Update();
  control_->MoveFirst();
  EXPECT_FALSE(control_->FindError()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Grid().Row(), 2);
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  // The number in the question is the grid row: it says 2, although SQLite gave the first record
  // of this table the id 1.
  EXPECT_EQ(boxes_.Texts(), QStringList{"Really do you want to delete the record # 2 ?"});
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("0"));
}

// The click on row 2 is undone: the grid returns to row 4 and the editor closes. The typed 9 must
// survive this, as the Update afterwards stores the record under that id.
TEST_F(RecordsTest, AClickOnAnotherRowKeepsTheUserOnThePendingNewRecord) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  TypeInEditor(QStringLiteral("9"));
  ClickCell(2, 2);
  EXPECT_EQ(boxes_.Texts(), QStringList{"Save or cancel the new record before you change another row."});
  EXPECT_EQ(Grid().Row(), 4);
  EXPECT_FALSE(EditorOpen());
  boxes_.Clear();
  control_->Update();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM t")), QStringLiteral("1,2,3,9"));
}

TEST_F(RecordsTest, AMoveWhileANewRecordIsPendingKeepsIt) {
  Open(kProductsSql, QStringLiteral("t"));
  control_->AddNewRow();
  TypeInEditor(QStringLiteral("9"));
  PressInEditor(Qt::Key_Right);  // at the end of the text: stores the cell
  // The cell is already stored, so the move itself is what gets refused. The pending record must
  // remain complete enough for Update to save it as 9.
  control_->MoveFirst();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Save or cancel the new record before you change another row."});
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Grid().Row(), 4);
  boxes_.Clear();
  control_->Update();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM t")), QStringLiteral("1,2,3,9"));
}

// Tries two ways out of the pending row: Up in the editor, which is refused at once, and Up in the
// grid, which does reach row 3. In the second case the refusal comes only when the edit there is
// to be stored.
TEST_F(RecordsTest, AnEditOfAnotherRowWhileANewRecordIsPendingStoresNothing) {
  Open(kProductsSql, QStringLiteral("t"));
  const QString keep = QStringLiteral("Save or cancel the new record before you change another row.");
  control_->AddNewRow();
  TypeInEditor(QStringLiteral("9"));
  PressInEditor(Qt::Key_Up);  // stores the cell, and keeps the row
  EXPECT_EQ(boxes_.Texts(), QStringList{keep});
  EXPECT_EQ(Grid().Row(), 4);
  boxes_.Clear();
  QTest::keyClick(&Grid(), Qt::Key_Up);  // the grid's own keys do move
  ASSERT_EQ(Grid().Row(), 3);
  QTest::keyClick(&Grid(), Qt::Key_X);
  TypeInEditor(QStringLiteral("changed"));
  other_->setFocus();
  EXPECT_EQ(boxes_.Texts(), QStringList{keep});
  EXPECT_TRUE(control_->FindError());
  // Still three ids, so neither attempt has saved the new record early.
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM t")), QStringLiteral("1,2,3"));
  boxes_.Clear();
  // Update still saves the 9 typed in row 4, although an edit in row 3 came between.
  control_->Update();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM t")), QStringLiteral("1,2,3,9"));
}

// The cell clicked first shows 20, the same text typed later into the new row. If the editor
// compared with that older cell, it would take the text for unchanged and store nothing. The saved
// record, which first got the id 4, must become 20.
TEST_F(RecordsTest, TypingInTheNewRowAfterUpdateIsStoredWhateverCellWasClickedLast) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  ClickCell(2, 3);  // "20"
  PressInEditor(Qt::Key_Escape);
  control_->AddNewRow();
  control_->Update();
  TypeInEditor(QStringLiteral("20"));
  other_->setFocus();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM t")), QStringLiteral("1,2,3,20"));
}

// Losing the focus normally stores the editor's text, and a cancel moves the focus to the grid.
// The text therefore has to be discarded first, or "typed" would end up in record 1.
TEST_F(RecordsTest, CancelUpdateNeverStoresTheOpenEditorsText) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, code TEXT UNIQUE);"
                      "INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c');"),
       QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("b"));
  other_->setFocus();  // refused duplicate: the edit stays pending
  ASSERT_EQ(boxes_.Texts().size(), 1);
  Grid().setFocus();
  QTest::keyClick(&Grid(), Qt::Key_X);  // opens the editor again, no record move
  TypeInEditor(QStringLiteral("typed"));
  boxes_.Clear();
  control_->CancelUpdate();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(control_->FindError());
  EXPECT_FALSE(EditorOpen());
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(code, ',') FROM t")), QStringLiteral("a,b,c"));
}

// The question appears while the editor still holds unsaved text. Neither the box nor the reload
// after No may write it, so the file and the grid both show name2 again.
TEST_F(RecordsTest, DeleteAnsweredNoNeverStoresTheOpenEditorsText) {
  Open(NumberedTableSql(3), QStringLiteral("t"));
  ClickCell(2, 2);
  TypeInEditor(QStringLiteral("typed"));
  boxes_.Answer({kMsgNo});
  control_->DeleteRow();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Really do you want to delete the record # 2 ?"});
  EXPECT_EQ(Names(), QStringLiteral("name1\nname2\nname3"));
  EXPECT_EQ(Grid().TextMatrix(2, 2), QStringLiteral("name2"));
}

// SQLite by default ignores REFERENCES unless foreign keys are switched on for the connection, so
// the two tests below also depend on the control's connection enforcing them.
const QString kRelatedSql = QStringLiteral(
    "CREATE TABLE kinds(k TEXT PRIMARY KEY);"
    "INSERT INTO kinds VALUES ('box');"
    "CREATE TABLE t(id INTEGER PRIMARY KEY, kind TEXT REFERENCES kinds(k));"
    "INSERT INTO t VALUES (1, 'box');");

// There is no kind "tin", so the write fails, and the message names the table that lacks the
// record, kinds, and not the table being edited.
TEST_F(RecordsTest, AChildWithoutItsRelatedRecordIsRefusedWithTheDefaultMessage) {
  Open(kRelatedSql, QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QStringLiteral("tin"));
  other_->setFocus();
  EXPECT_EQ(boxes_.Texts(), QStringList{"Find error:\nYou cannot add or change a record because a related record is "
                                        "required in table 'kinds'."});
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT kind FROM t")), QStringLiteral("box"));
}

// The opposite direction: the control shows kinds, and the message names t, whose record still
// refers to "box". The first box is the question, so the error is the second.
TEST_F(RecordsTest, DeletingARecordOthersReferToIsRefusedWithTheDefaultMessage) {
  Open(kRelatedSql, QStringLiteral("kinds"));
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  ASSERT_EQ(boxes_.Texts().size(), 2);
  EXPECT_EQ(boxes_.Texts()[1], QStringLiteral("Find error:\nThe record cannot be deleted or changed because table 't' "
                                              "includes related records."));
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM kinds")), QStringLiteral("1"));
}

TEST_F(RecordsTest, AnAccessFileRefusesEveryChangeAndIsNotWritten) {
  const QString path = dir_.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  // Opens the file anew on each call, so the second digest covers what is on disk after all the
  // operations. Even a change of one byte would show.
  const auto digest = [&] {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  };
  const QByteArray before = digest();
  control_->setDatabaseName(path);
  control_->setRecordSource(QStringLiteral("Table1"));
  control_->Refresh();
  ASSERT_TRUE(boxes_.Boxes().isEmpty());
  const int rows = Grid().Rows();

  const QString readOnly = DatabaseErrorMessage(3027);
  control_->AddNewRow();
  EXPECT_EQ(boxes_.Texts(), QStringList{readOnly});
  boxes_.Clear();
  // The refused AddNewRow left nothing pending, so the cancel reports 3020 and not the read-only
  // error.
  control_->CancelUpdate();
  EXPECT_EQ(boxes_.Texts(), QStringList{DatabaseErrorMessage(3020)});
  boxes_.Clear();
  control_->Refresh();
  Grid().setRow(1);
  boxes_.Answer({kMsgYes});
  control_->DeleteRow();
  // value(1) gives an empty string when there is no second box, so a missing error fails the
  // comparison instead of reading past the end of the list.
  EXPECT_EQ(boxes_.Texts().value(1), readOnly);
  EXPECT_EQ(Grid().Rows(), rows);
  EXPECT_EQ(digest(), before);
}

}  // namespace
}  // namespace pelmora::test
