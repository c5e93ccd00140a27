// The in-cell editor as a user works it: real clicks and keys on the control,
// the database read back through a separate connection.
#include "controlfixture.h"

#include "control/celleditor.h"
#include "control/databaseerrormessage.h"
#include "data/datacontrol.h"
#include "platform/twips.h"
#include "support/decimalcommalocale.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

namespace pelmora::test {
namespace {

// t(id, name, qty) with 3 rows, a UNIQUE code column and a counter of updates.
const QString kTableSql = QStringLiteral(
    "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER, code TEXT UNIQUE);"
    "INSERT INTO t VALUES (1, 'apple', 10, 'A'), (2, 'pear', 20, 'P'), (3, 'plum', 30, 'L');"
    "CREATE TABLE updates(n INTEGER); INSERT INTO updates VALUES (0);"
    "CREATE TRIGGER counted AFTER UPDATE ON t BEGIN UPDATE updates SET n = n + 1; END;");

// Every test starts with t bound and shown. A test that calls Open again switches to another file,
// and Stored, Updates and Query then read that one.
class EditorTest : public ControlTest {
 protected:
  void SetUp() override { Open(kTableSql, QStringLiteral("t")); }
  // The column name goes into the statement as an identifier, and the value comes back as text, so
  // a qty of 10 compares as "10".
  QString Stored(int id, const char* column) const {
    return Query(QStringLiteral("SELECT %1 FROM t WHERE id = %2").arg(QLatin1String(column)).arg(id));
  }
  // The trigger counts an update even when it writes the value already there, which comparing the
  // stored value could not reveal.
  int Updates() const { return Query(QStringLiteral("SELECT n FROM updates")).toInt(); }
  // Opens the editor over (row, col) with a click and replaces its text.
  void EditCell(int row, int col, const QString& text) {
    // The click selects the whole text of the cell, so the first typed character replaces it. A
    // failed assertion below ends only this helper, not the calling test.
    ClickCell(row, col);
    ASSERT_TRUE(EditorOpen());
    TypeInEditor(text);
  }
};

TEST_F(EditorTest, AClickOpensTheEditorOverTheCellWithItsTextSelected) {
  EventLog log(*control_);
  ClickCell(2, 2);
  ASSERT_TRUE(EditorOpen());
  auto& editor = static_cast<CellEditor&>(control_->CellEditorWidget());
  EXPECT_EQ(editor.text(), QStringLiteral("pear"));
  EXPECT_EQ(editor.SelText(), QStringLiteral("pear"));
  EXPECT_TRUE(editor.hasFocus());
  // The position counts from zero and the grid's heading is row 0, so grid row 2 is position 1.
  EXPECT_EQ(control_->DataSource().Recordset().AbsolutePosition(), 1);
  // The cell's offset is relative to the grid, while the editor's geometry is relative to the
  // control, so the grid's own position is added. The sum is made in twips and converted once,
  // which avoids rounding twice.
  const QRect cell(QPoint(TwipsToPixelsX(Grid().Left() + Grid().CellLeft()), TwipsToPixelsY(Grid().Top() + Grid().CellTop())),
                   QSize(TwipsToPixelsX(Grid().CellWidth()), TwipsToPixelsY(Grid().CellHeight())));
  EXPECT_EQ(editor.geometry(), cell);
  // Click closes the sequence of events.
  EXPECT_EQ(log.Events().last(), QStringLiteral("Click"));
}

// Each case starts with "quince" typed into cell (2, 2) and the caret at its end. The callback
// takes the base fixture, whose helpers are public.
struct LeaveCase {
  const char* name;
  std::function<void(ControlTest&)> leave;
  int row;  // the current cell afterwards
  int col;
  QStringList events;  // LeaveCell and Scroll the container sees
};

class LeaveTest : public EditorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, WritesTheChangedTextIntoItsRecord) {
  EditCell(2, 2, QStringLiteral("quince"));
  // Created after the edit, so the events of the click that opened the editor are not in the list.
  EventLog log(*control_);
  GetParam().leave(*this);
  // Lets pending events be delivered before the results are compared.
  QApplication::processEvents();
  EXPECT_EQ(Stored(2, "name"), QStringLiteral("quince"));
  EXPECT_EQ(Grid().TextMatrix(2, 2), QStringLiteral("quince"));
  EXPECT_EQ(Grid().Row(), GetParam().row);
  EXPECT_EQ(Grid().Col(), GetParam().col);
  QStringList seen = log.Events();
  // Mouse moves are not part of what a way of leaving promises, so they are dropped; the rest must
  // match in number and order.
  seen.removeAll(QStringLiteral("MouseMove"));
  EXPECT_EQ(seen, GetParam().events);
  EXPECT_FALSE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
}

// From (2, 2), Down ends at (3, 2), Up at (1, 2) and Right at (2, 3). A click, Left and Right
// raise LeaveCell, while Up and Down do not; the lists pin that difference. Losing the focus or
// scrolling commits without moving the current cell.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        LeaveCase{"ClickOnAnotherCell", [](ControlTest& t) { t.ClickCell(3, 3); }, 3, 3,
                  {"MouseDown", "LeaveCell", "RowColChange", "EnterCell", "SelChange", "MouseUp", "Validate", "Click"}},
        LeaveCase{"Down", [](ControlTest& t) { t.PressInEditor(Qt::Key_Down); }, 3, 2, {"RowColChange", "EnterCell", "SelChange"}},
        LeaveCase{"Up", [](ControlTest& t) { t.PressInEditor(Qt::Key_Up); }, 1, 2, {"RowColChange", "EnterCell", "SelChange"}},
        LeaveCase{"ShiftDown", [](ControlTest& t) { t.PressInEditor(Qt::Key_Down, Qt::ShiftModifier); }, 3, 2,
                  {"RowColChange", "EnterCell", "SelChange"}},
        LeaveCase{"RightAtTheEnd", [](ControlTest& t) { t.PressInEditor(Qt::Key_Right); }, 2, 3,
                  {"LeaveCell", "RowColChange", "EnterCell", "SelChange"}},
        LeaveCase{"LeftAtTheStart",
                  [](ControlTest& t) {
                    // Typing leaves the caret behind the last letter. Without Home, Left would
                    // only step back inside the text and the editor would stay open.
                    t.PressInEditor(Qt::Key_Home);
                    t.PressInEditor(Qt::Key_Left);
                  },
                  2, 1, {"LeaveCell", "RowColChange", "EnterCell", "SelChange"}},
        LeaveCase{"FocusElsewhere", [](ControlTest& t) { t.other_->setFocus(); }, 2, 2, {}},
        LeaveCase{"Scroll", [](ControlTest& t) { emit t.Grid().Scroll(); }, 2, 2, {"Scroll"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, AWheelScrollCommitsTheEdit) {
  // The three records of the default table would leave the grid nothing to scroll; 200 do not fit
  // into the window.
  Open(NumberedTableSql(200), QStringLiteral("t"));
  EditCell(2, 2, QStringLiteral("wheel"));
  EventLog log(*control_);
  // An angle of -120 is one standard wheel notch, turned so that the view moves down.
  QWheelEvent wheel(QPointF(CellCenter(2, 2)), QPointF(Grid().mapToGlobal(CellCenter(2, 2))), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Grid(), &wheel);
  EXPECT_FALSE(EditorOpen());
  EXPECT_EQ(Query(QStringLiteral("SELECT name FROM t WHERE id = 2")), QStringLiteral("wheel"));
  EXPECT_EQ(log.Only({"Scroll"}), QStringList{"Scroll"});
}

TEST_F(EditorTest, EscAndEnterAbandonTheText) {
  // Both keys discard the text. The second pass starts from the same cell and relies on the first
  // having left "apple" in place.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    EditCell(1, 2, QStringLiteral("typed"));
    EventLog log(*control_);
    PressInEditor(key);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_EQ(Grid().TextMatrix(1, 2), QStringLiteral("apple"));
    EXPECT_EQ(Stored(1, "name"), QStringLiteral("apple"));
    // Abandoning an edit returns the focus to the grid but does not leave the cell.
    EXPECT_TRUE(log.Only({"LeaveCell"}).isEmpty());
  }
  EXPECT_EQ(Updates(), 0);
}

TEST_F(EditorTest, AnUnchangedTextWritesNothing) {
  EditCell(1, 2, QStringLiteral("apple"));
  // Raised after typing, so the check at the end would notice if leaving an unchanged cell touched
  // the flag.
  control_->setFindError(true);
  ClickCell(3, 3);
  EXPECT_EQ(Updates(), 0);
  EXPECT_TRUE(control_->FindError());
}

TEST_F(EditorTest, AChangeOfLetterCaseAloneIsWritten) {
  EditCell(1, 2, QStringLiteral("Apple"));
  ClickCell(3, 3);
  EXPECT_EQ(Stored(1, "name"), QStringLiteral("Apple"));
  // The comparison of old and new text must respect case: "apple" against "Apple" counts as a
  // change and causes exactly one update.
  EXPECT_EQ(Updates(), 1);
}

TEST_F(EditorTest, LettersInANumberFieldAreReportedAndTheRecordKeepsItsValue) {
  EditCell(1, 3, QStringLiteral("lots"));
  ClickCell(3, 3);
  ASSERT_EQ(boxes_.Texts().size(), 1);
  // Conversion errors have no message of their own, so the default prefix is followed by the
  // description.
  EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Find error:\nData type conversion error.")))
      << boxes_.Texts()[0].toStdString();
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Stored(1, "qty"), QStringLiteral("10"));
  // After a refused write the grid goes on showing what was typed while the file keeps 10, so the
  // two differ here.
  EXPECT_EQ(Grid().TextMatrix(1, 3), QStringLiteral("lots"));
}

TEST_F(EditorTest, ADuplicateInAUniqueColumnShowsTheFiveLineMessage) {
  // "P" is already the code of record 2, so storing it in record 1 breaks the UNIQUE constraint.
  EditCell(1, 4, QStringLiteral("P"));
  ClickCell(3, 3);
  ASSERT_EQ(boxes_.Texts().size(), 1);
  // Four line breaks split the message into five parts.
  EXPECT_EQ(boxes_.Texts()[0].split(QLatin1Char('\n')).size(), 5);
  EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("The changes you requested to the table were not successful\n")));
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(Stored(1, "code"), QStringLiteral("A"));
}

TEST_F(EditorTest, AClickOverARangeHidesTheEditorAndRaisesNoClick) {
  EditCell(1, 2, QStringLiteral("lost"));
  // Shift extends the selection from (1, 2) to (3, 3). The log is created between press and
  // release, so it holds only what the release raises.
  QTest::mousePress(&Grid(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(3, 3));
  EventLog log(*control_);
  QTest::mouseRelease(&Grid(), Qt::LeftButton, Qt::ShiftModifier, CellCenter(3, 3));
  EXPECT_FALSE(EditorOpen());
  EXPECT_TRUE(log.Only({"Click"}).isEmpty());
}

TEST_F(EditorTest, AClickOnAFixedCellRaisesClickWithoutOpening) {
  // Otherwise the click on the fixed column could select the whole row, and releasing the button
  // over a range raises no Click, as the test above shows.
  Grid().setAllowBigSelection(false);
  EventLog log(*control_);
  ClickCell(2, 0);
  EXPECT_FALSE(EditorOpen());
  EXPECT_EQ(log.Only({"Click"}), QStringList{"Click"});
}

TEST_F(EditorTest, ACharacterKeyOpensTheEditorWithoutTheCharacter) {
  ClickCell(2, 2);
  // Closes the editor but keeps (2, 2) current and gives the grid the focus, so the next key
  // reaches the grid.
  PressInEditor(Qt::Key_Escape);
  EventLog log(*control_);
  QTest::keyClick(&Grid(), Qt::Key_X);
  ASSERT_TRUE(EditorOpen());
  // The key only opens the editor: the text is still "pear", fully selected, and the x is not
  // inserted.
  EXPECT_EQ(EditorText(), QStringLiteral("pear"));
  EXPECT_EQ(static_cast<CellEditor&>(control_->CellEditorWidget()).SelText(), QStringLiteral("pear"));
  EXPECT_EQ(log.Only({"KeyPress"}), QStringList{"KeyPress"});
}

TEST_F(EditorTest, LeftAndRightOverTheWholeTextMoveTheCaretFirst) {
  ClickCell(2, 2);
  auto& editor = static_cast<CellEditor&>(control_->CellEditorWidget());
  PressInEditor(Qt::Key_Right);
  EXPECT_TRUE(EditorOpen());
  // The first Right only drops the selection and puts the caret behind the fourth letter of
  // "pear". The second finds nothing selected and the caret at the end, so it commits and moves on
  // to column 3.
  EXPECT_EQ(editor.SelStart(), 4);
  EXPECT_TRUE(editor.SelText().isEmpty());
  PressInEditor(Qt::Key_Right);
  EXPECT_FALSE(EditorOpen());
  EXPECT_EQ(Grid().Col(), 3);
}

TEST_F(EditorTest, AtTheGridsEdgeTheKeysCommitAndTheCellStays) {
  // Row 3 is the last record and column 4 the last field, so Down and Right have nowhere to go;
  // row 1 is the first record and stops Up. The new codes differ from each other and from A, P and
  // L because the column is UNIQUE.
  EditCell(3, 4, QStringLiteral("Z"));
  PressInEditor(Qt::Key_Down);
  EXPECT_EQ(Grid().Row(), 3);
  EXPECT_EQ(Stored(3, "code"), QStringLiteral("Z"));
  EditCell(1, 4, QStringLiteral("Y"));
  PressInEditor(Qt::Key_Up);
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(Stored(1, "code"), QStringLiteral("Y"));
  EditCell(1, 4, QStringLiteral("X"));
  PressInEditor(Qt::Key_Right);
  EXPECT_EQ(Grid().Col(), 4);
  EXPECT_EQ(Stored(1, "code"), QStringLiteral("X"));
}

TEST_F(EditorTest, WithoutNamesTheEditorChangesTheGridOnly) {
  // Cleared without a Refresh, so the grid keeps its rows but the control no longer has both
  // names.
  control_->setRecordSource(QString());
  EditCell(1, 2, QStringLiteral("grid only"));
  ClickCell(3, 3);
  EXPECT_EQ(Grid().TextMatrix(1, 2), QStringLiteral("grid only"));
  // The edit stays in the grid: no write is tried, and so no error is reported.
  EXPECT_EQ(Stored(1, "name"), QStringLiteral("apple"));
  EXPECT_FALSE(control_->FindError());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(EditorTest, TheEditorFollowsTheGridWhenTheControlIsResized) {
  ClickCell(2, 2);
  control_->move(control_->x() + 0, control_->y());
  window_->resize(window_->width() + 200, window_->height() + 100);
  // The layout passes the new size on to the control through events, which must be handled before
  // positions are compared.
  QApplication::processEvents();
  control_->repaint();
  // Computed after the resize from the grid's present values, so the check holds wherever the
  // layout has put the grid.
  const QPoint expected(TwipsToPixelsX(Grid().Left() + Grid().CellLeft()), TwipsToPixelsY(Grid().Top() + Grid().CellTop()));
  EXPECT_EQ(control_->CellEditorWidget().pos(), expected);
}

TEST_F(EditorTest, ARefreshStoresAnOpenEditInItsOwnRecordFirst) {
  EditCell(3, 3, QStringLiteral("77"));
  // The open edit has to be stored while the old recordset is still there; once the records are
  // reloaded, its row and record might no longer match.
  control_->Refresh();
  EXPECT_FALSE(EditorOpen());
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(control_->FindError());
  // Lists every record, so 77 landing in the wrong one would show as well as its loss.
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id || ':' || qty, ',') FROM (SELECT * FROM t ORDER BY id)")),
            QStringLiteral("1:10,2:20,3:77"));
  // Opens and leaves editors on the reloaded grid. The ids must stay 1,2,3, which shows that no
  // text of the earlier edit is carried into another cell.
  ClickCell(2, 2);
  ClickCell(1, 1);
  EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(id, ',') FROM (SELECT id FROM t ORDER BY id)")),
            QStringLiteral("1,2,3"));
}

TEST_F(EditorTest, ARefreshOfAScrolledGridStoresTheEditWithoutAMessage) {
  Open(NumberedTableSql(200), QStringLiteral("t"));
  // Row 151 then lies just below the top row, within view, where the click can reach it.
  Grid().setTopRow(150);
  EditCell(151, 2, QStringLiteral("far"));
  control_->Refresh();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(control_->FindError());
  EXPECT_EQ(Query(QStringLiteral("SELECT name FROM t WHERE id = 151")), QStringLiteral("far"));
  // A write that went to the first record instead of the edited one would be caught here.
  EXPECT_EQ(Query(QStringLiteral("SELECT name FROM t WHERE id = 1")), QStringLiteral("name1"));
}

TEST_F(EditorTest, AnotherWindowTakingTheFocusLeavesTheEditorOpen) {
  EditCell(1, 2, QStringLiteral("typing"));
  QWidget popup;
  popup.show();
  // The editor loses the focus because its window is deactivated, not because another widget of
  // that window takes it. Only the latter commits, so the half-typed text must survive.
  QApplication::setActiveWindow(&popup);
  QApplication::processEvents();
  QApplication::setActiveWindow(window_.get());
  QApplication::processEvents();
  EXPECT_TRUE(EditorOpen());
  EXPECT_EQ(EditorText(), QStringLiteral("typing"));
  EXPECT_EQ(Stored(1, "name"), QStringLiteral("apple"));
}

TEST_F(EditorTest, TheOpenEditorStaysInFrontOfTheGridThroughPaints) {
  ClickCell(2, 2);
  control_->repaint();
  control_->resize(control_->width() + 30, control_->height());
  control_->repaint();
  const QObjectList& children = control_->children();
  // Qt keeps child widgets in stacking order, the last one on top, so the editor's index must be
  // the higher one.
  EXPECT_GT(children.indexOf(&control_->CellEditorWidget()), children.indexOf(&Grid()));
  // childAt returns the topmost visible child at a point, which confirms the order where the
  // editor and the grid overlap.
  EXPECT_EQ(control_->childAt(control_->CellEditorWidget().geometry().center()), &control_->CellEditorWidget());
}

TEST_F(EditorTest, AnAccessFileRefusesTheWriteBack) {
  control_->setDatabaseName(dir_.CopySample(QStringLiteral("access/jackcess/testV2000.mdb")));
  control_->setRecordSource(QStringLiteral("Table1"));
  control_->Refresh();
  // Opening and reading must succeed without a message, so that those counted below come from the
  // edit alone.
  ASSERT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  ASSERT_GT(Grid().Rows(), 1);
  const QString before = Grid().TextMatrix(1, 1);
  EditCell(1, 1, QStringLiteral("changed"));
  // Moves to another cell of the same row, which makes the control try to store the edit.
  ClickCell(1, 2);
  // Edit is refused; the field put and Update that follow find nothing pending.
  const QString noEdit = DatabaseErrorMessage(3020);
  EXPECT_EQ(boxes_.Texts(), (QStringList{"Can't update.. Database or object is read-only.", noEdit, noEdit}));
  // Reads the file again, which replaces the refused text in the grid with the value still stored.
  control_->Refresh();
  EXPECT_EQ(Grid().TextMatrix(1, 1), before);
}

// typed goes in through the keyboard; stored is the text SQLite returns for the column afterwards.
struct TypedNumber {
  const char* name;
  const char* type;
  const char* typed;
  const char* stored;
};

class EditorUnderADecimalComma : public DecimalCommaLocale<ControlTest>,
                                 public ::testing::WithParamInterface<TypedNumber> {};

// The user types by German rules or copies the point the grid shows; either way the
// file holds the number meant, never one read with the point as a group separator.
TEST_P(EditorUnderADecimalComma, ANumberIsStoredAsTyped) {
  // The price starts at 2, a value none of the cases types, so each of them has to cause a write.
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, price %1); INSERT INTO t VALUES (1, 2);")
           .arg(QString::fromLatin1(GetParam().type)),
       QStringLiteral("t"));
  ClickCell(1, 2);
  TypeInEditor(QString::fromUtf8(GetParam().typed));
  other_->setFocus();
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Query(QStringLiteral("SELECT price FROM t")), QString::fromUtf8(GetParam().stored));
}

// "1505,25" must be stored as 1505.25. "1505.26" must not become 150526, as it would with the
// point read as a group separator. "-2.5e3" comes back as -2500.0 because SQLite prints a REAL
// with a fraction.
INSTANTIATE_TEST_SUITE_P(
    Editor, EditorUnderADecimalComma,
    ::testing::Values(TypedNumber{"RealWithAComma", "REAL", "1505,25", "1505.25"},
                      TypedNumber{"RealAsTheGridShowsIt", "REAL", "1505.26", "1505.26"},
                      TypedNumber{"RealWithAnExponent", "REAL", "-2.5e3", "-2500.0"},
                      TypedNumber{"NumericWithAComma", "NUMERIC", "12,5", "12.5"},
                      TypedNumber{"NumericAsTheGridShowsIt", "NUMERIC", "1505.26", "1505.26"}),
    [](const ::testing::TestParamInfo<TypedNumber>& info) { return std::string(info.param.name); });

struct PasteCase {
  const char* name;
  const char* type;
  const char* stored;  // the length the file holds afterwards
  int messages;
};

class PasteTest : public ControlTest, public ::testing::WithParamInterface<PasteCase> {};

// Covers both outcomes for a text far longer than a cell normally holds: stored in full, or
// refused with one message and the old value kept.
TEST_P(PasteTest, AMegabyteIsStoredWholeOrRefusedByTheField) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, note %1); INSERT INTO t VALUES (1, 'short');")
           .arg(QString::fromLatin1(GetParam().type)),
       QStringLiteral("t"));
  // 1 << 20 is 1,048,576 characters, the length the TEXT case expects to find in the file.
  const QString text(1 << 20, QLatin1Char('w'));
  QApplication::clipboard()->setText(text);
  ClickCell(1, 2);
  PressInEditor(Qt::Key_V, Qt::ControlModifier);
  // A plain QLineEdit cuts its text at 32767 characters by default, so this fails if the editor
  // does not raise that limit. Checking here keeps a shortened paste from looking like a storage
  // error.
  ASSERT_EQ(EditorText().size(), text.size());
  other_->setFocus();
  EXPECT_EQ(boxes_.Texts().size(), GetParam().messages);
  // The first message is read only in the case that expects one.
  if (GetParam().messages) EXPECT_EQ(boxes_.Texts()[0], DatabaseErrorMessage(3163));
  // The grid shows the whole paste in both cases, even where the field has refused it.
  EXPECT_EQ(Grid().TextMatrix(1, 2), text);
  EXPECT_EQ(Query(QStringLiteral("SELECT length(note) FROM t")), QString::fromLatin1(GetParam().stored));
}

// SQLite itself does not enforce the length in VARCHAR(100), so the refusal has to come from the
// layer above it. The 5 is the length of "short", the value left in place.
INSTANTIATE_TEST_SUITE_P(Fields, PasteTest,
                         ::testing::Values(PasteCase{"Text", "TEXT", "1048576", 0},
                                           PasteCase{"SizedText", "VARCHAR(100)", "5", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::test
