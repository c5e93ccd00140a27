// The container application's window, driven as a user drives it.
#include "control/pelmora.h"
#include "controlfixture.h"
#include "grid/flexgrid.h"
#include "mainwindow.h"
#include "opendialog.h"
#include "platform/modal.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

// Shows the main window with a table of three records for each test. The directory is declared
// first and so is removed last, after the window that has the database open. The message box
// recorder is built before the window and outlives it, so boxes raised while the window opens or
// closes are recorded as well.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    window_.show();
    // Key presses and focus checks depend on an active window, so wait until it is one before
    // anything is typed.
    QApplication::setActiveWindow(&window_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    db_ = dir_.MakeSqlite(QStringLiteral("w.db"),
                          QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                                         "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');"));
    // The grid now has 4 rows, the heading row and three records, and record n sits in row n with
    // id n.
    window_.OpenDatabase(db_, QStringLiteral("t"));
  }
  // Finds the action by its object name. A missing action records a fatal failure but returns only
  // from this helper; the calling test goes on.
  void Trigger(const char* action) {
    QAction* found = window_.findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }
  // Types into the cell but does not commit, so the editor stays open with the text still
  // unstored. The tests rely on that to see what a following action does with it.
  void EditCell(int row, int col, const QString& text) {
    FlexGrid& g = window_.Control().Grid();
    QTest::mouseClick(&g, Qt::LeftButton, {}, CellCenter(g, row, col));
    QTest::keyClicks(&window_.Control().CellEditorWidget(), text);
  }

  // Selects three numbers of a row, hands them over and runs the wizard for a
  // line chart: the chart window it opens, or null.
  QWidget* DrawLineChartOfARow(QStringList* shown = nullptr) {
    const QString sales = dir_.MakeSqlite(QStringLiteral("sales.db"),
                                          QStringLiteral("CREATE TABLE s(region TEXT, y1 REAL, y2 REAL, y3 REAL);"
                                                         "INSERT INTO s VALUES ('North', 10, 20.5, 30);"));
    window_.OpenDatabase(sales, QStringLiteral("s"));
    FlexGrid& g = window_.Control().Grid();
    g.setRow(1);
    // Column 0 is the grid's own, so the field region is in column 1 and the numbers y1 to y3 are
    // in columns 2 to 4.
    g.setCol(2);
    g.setColSel(4);
    Trigger("DataToGraph");
    EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
    // Answers each modal dialog as it appears. The page with the chart pictures gets a double
    // click on one of them; a page without that picture gets a click on its cmdOK button. The
    // object names are collected in the order shown.
    SetModalHandler([shown](QWidget& dialog) {
      if (shown) *shown << dialog.objectName();
      if (auto* picture = dialog.findChild<QWidget*>(QStringLiteral("Picture1_1"))) {
        QTest::mouseDClick(picture, Qt::LeftButton);  // picks the line chart and closes
        return;
      }
      if (auto* draw = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))) QTest::mouseClick(draw, Qt::LeftButton);
    });
    Trigger("DrawGraph");
    // The handler refers to the caller's list, so it must not stay installed after the wizard has
    // ended.
    SetModalHandler({});
    // The chart is not a modal dialog, so it is looked up among the visible top-level windows once
    // the wizard has returned.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == QStringLiteral("frmGraph")) return top;
    return nullptr;
  }
  QString Status() const { return window_.statusBar()->findChild<QLabel*>()->text(); }

  TempDir dir_;
  MessageBoxRecorder boxes_;
  MainWindow window_;
  QString db_;
};

// The key goes to the cell editor, where Ctrl+Z could also mean undoing the typed text. It must
// reach the window's action instead, drop the unsaved row and close the editor, without a message
// or an error flag.
TEST_F(MainWindowTest, CtrlZWhileTheNewRecordIsEditedCancelsIt) {
  Trigger("AddNewRow");
  QWidget& editor = window_.Control().CellEditorWidget();
  QTest::keyClicks(&editor, "4");
  QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window_.LastEvent(), QStringLiteral("CancelUpdate done"));
  EXPECT_EQ(window_.Control().Grid().Rows(), 4) << "the new row is gone";
  EXPECT_TRUE(editor.isHidden());
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("3"));
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(window_.Control().FindError());
}

// editedRow serves both as the grid row and as the record's id, which match in the fixture's
// table.
struct MoveKeyCase {
  const char* name;
  int editedRow;
  Qt::Key key;  // with Ctrl
  QString event;
  int rowAfter;
};

// MainWindowTest is a plain fixture, so the parameter is added through the interface class;
// TestWithParam would bring in a second Test base.
class MainWindowMoveKeyTest : public MainWindowTest, public ::testing::WithParamInterface<MoveKeyCase> {};

TEST_P(MainWindowMoveKeyTest, StoresTheEditThenMoves) {
  const MoveKeyCase& param = GetParam();
  // The text is still in the editor when the key arrives, so the record can hold it afterwards
  // only if the move stored it first.
  EditCell(param.editedRow, 2, QStringLiteral("edited"));
  QTest::keyClick(&window_.Control().CellEditorWidget(), param.key, Qt::ControlModifier);
  EXPECT_EQ(window_.LastEvent(), param.event);
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT name FROM t WHERE id = %1").arg(param.editedRow)),
            QStringLiteral("edited"));
  EXPECT_EQ(window_.Control().Grid().Row(), param.rowAfter);
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
}

// Each case starts at the end opposite to its target, from row 1 to 3 and from 3 to 1, so a move
// that does nothing is noticed. Home and End also move the cursor in a text editor, which must not
// swallow them here.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowMoveKeyTest,
    ::testing::Values(MoveKeyCase{"CtrlEnd", 1, Qt::Key_End, QStringLiteral("MoveLast done"), 3},
                      MoveKeyCase{"CtrlHome", 3, Qt::Key_Home, QStringLiteral("MoveFirst done"), 1}),
    [](const ::testing::TestParamInfo<MoveKeyCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AFailedRefreshShowsTheControlsMessageAndSaysSo) {
  window_.OpenDatabase(db_, QStringLiteral("nosuchtable"));
  // Exactly one box: the control reports the error, and the window must not show it a second time.
  // Its part is the status line, which must not claim that the refresh was done.
  ASSERT_EQ(boxes_.Boxes().size(), 1);
  EXPECT_TRUE(boxes_.Texts().value(0).contains(QStringLiteral("nosuchtable"))) << boxes_.Texts().value(0).toStdString();
  EXPECT_TRUE(Status().contains(QStringLiteral("FindError: True"))) << Status().toStdString();
  EXPECT_TRUE(Status().contains(QStringLiteral("Refresh failed"))) << Status().toStdString();
  EXPECT_FALSE(Status().contains(QStringLiteral("done"))) << Status().toStdString();
}

// Unlike a missing table, a missing file must not replace the open database: the control keeps its
// name and its three records.
TEST_F(MainWindowTest, AFileThatCannotBeOpenedShowsWhyAndKeepsWhatIsShown) {
  const QString missing = dir_.Path(QStringLiteral("missing.db"));
  window_.OpenDatabase(missing, QString());
  EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Couldn't find file name.")});
  EXPECT_TRUE(Status().contains(QStringLiteral("failed: Couldn't find file name."))) << Status().toStdString();
  EXPECT_FALSE(Status().contains(QStringLiteral("done"))) << Status().toStdString();
  EXPECT_EQ(window_.Control().DatabaseName(), db_);
  EXPECT_EQ(window_.Control().Grid().Rows(), 4);
}

// The table t comes last in both files that have it, so it can stay chosen only by name. A dialog
// that fell back to the first entry would show a or b.
TEST_F(MainWindowTest, TheOpenDialogStartsAtTheOpenTableAndListsTheChosenFilesTables) {
  const QString other = dir_.MakeSqlite(QStringLiteral("other.db"),
                                        QStringLiteral("CREATE TABLE b(x); CREATE TABLE c(y); CREATE TABLE t(z);"));
  const QString third = dir_.MakeSqlite(QStringLiteral("third.db"), QStringLiteral("CREATE TABLE p(x); CREATE TABLE q(y);"));
  const QString first = dir_.MakeSqlite(QStringLiteral("first.db"), QStringLiteral("CREATE TABLE a(x); CREATE TABLE t(z);"));
  OpenDialog dialog(first, QStringLiteral("t"), &window_);
  auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("databasePath"));
  auto* source = dialog.findChild<QComboBox*>(QStringLiteral("recordSource"));
  ASSERT_NE(path, nullptr);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(dialog.RecordSource(), QStringLiteral("t")) << "the open table is chosen";
  EXPECT_GE(path->minimumWidth(), path->fontMetrics().horizontalAdvance(first)) << "the whole path shows";

  path->setText(other);
  // Setting the text from code does not emit editingFinished, which a user causes by leaving the
  // field, so the signal is sent by hand.
  emit path->editingFinished();
  EXPECT_EQ(dialog.RecordSource(), QStringLiteral("t")) << "a table of that name in the new file stays chosen";
  path->setText(third);
  emit path->editingFinished();
  // The list holds just p and q, so the names of the former file were removed and not added to.
  // With t gone, the first entry is chosen.
  EXPECT_EQ(source->count(), 2);
  EXPECT_EQ(dialog.RecordSource(), QStringLiteral("p")) << "never a name from another file";
}

// Ownership by the main window ties the chart's lifetime and stacking to it, yet the chart must
// remain a separate window that does not block its owner.
TEST_F(MainWindowTest, TheChartWindowBelongsToTheMainWindow) {
  QWidget* chart = DrawLineChartOfARow();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->parentWidget(), &window_);
  EXPECT_TRUE(chart->isWindow());
  // Only a dialog's type of window is kept above its owner by X11 window managers.
  EXPECT_EQ(chart->windowType(), Qt::Dialog);
  EXPECT_FALSE(chart->isModal());
  EXPECT_TRUE(chart->windowFlags() & Qt::WindowMinimizeButtonHint) << "its own buttons stay";
  ASSERT_NE(chart->windowHandle(), nullptr);
  EXPECT_EQ(chart->windowHandle()->transientParent(), window_.windowHandle()) << "it stays above the main window";

  // The main window's shortcuts stay with it while the chart is in front.
  QApplication::setActiveWindow(chart);
  ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
  QTest::keyClick(chart, Qt::Key_N, Qt::ControlModifier);
  // The grid shows the heading row and the one record of the sales table. Had Ctrl+N reached the
  // main window's action, a third row would be there.
  EXPECT_EQ(window_.Control().Grid().Rows(), 2) << "no Add";
  chart->close();
}

TEST_F(MainWindowTest, OpensTheTableAndShowsTheStateInTheStatusLine) {
  EXPECT_EQ(window_.Control().Grid().Rows(), 4);
  const QString status = window_.statusBar()->findChild<QLabel*>()->text();
  EXPECT_TRUE(status.contains(QStringLiteral("FindError: False"))) << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("Refresh"))) << status.toStdString();
}

// Triggering an action does not take the focus from the editor as a click elsewhere would, so the
// window itself has to store the text before it moves.
TEST_F(MainWindowTest, AToolbarActionStoresTheCellBeingEditedFirst) {
  EditCell(2, 2, QStringLiteral("deux"));
  Trigger("MoveNext");
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT name FROM t WHERE id = 2")), QStringLiteral("deux"));
  EXPECT_EQ(window_.Control().Grid().Row(), 3);
  EXPECT_TRUE(window_.Control().Grid().hasFocus()) << "the current cell shows again";
}

TEST_F(MainWindowTest, AddAndSaveStoreANewRecord) {
  Trigger("AddNewRow");
  QTest::keyClicks(&window_.Control().CellEditorWidget(), QStringLiteral("4"));
  // Leaves the id cell, so that the 4 is taken over before the name is typed into the same new
  // row, which is row 4 after the three records.
  QTest::keyClick(&window_.Control().CellEditorWidget(), Qt::Key_Right);
  EditCell(4, 2, QStringLiteral("four"));
  Trigger("Update");
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT name FROM t WHERE id = 4")), QStringLiteral("four"));
}

TEST_F(MainWindowTest, DeleteAsksAndRemovesTheRecord) {
  window_.Control().Grid().setRow(1);
  // The answer is set beforehand, because the question appears while the action is still running.
  boxes_.Answer({kMsgYes});
  Trigger("DeleteRow");
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("2"));
  EXPECT_EQ(window_.Control().Grid().Rows(), 3);
}

TEST_F(MainWindowTest, ChartsTheSelectedNumbersOfARowThroughTheWizard) {
  QStringList shown;
  QWidget* chart = DrawLineChartOfARow(&shown);
  // The type page must come first and the data page second, each shown once.
  EXPECT_EQ(shown, (QStringList{"frmType", "frmData"}));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->windowTitle(), QStringLiteral("A Line Chart"));
  chart->close();
}

TEST_F(MainWindowTest, TellsTheUserOfAChartHandOffThatFailedBack) {
  FlexGrid& g = window_.Control().Grid();
  // A signed 16-bit number ends at 32767, so row 33000 cannot be handed over as one. The resulting
  // error must reach the user as a message box and not be dropped by the window.
  g.setRows(40000);  // selection bounds beyond 16 bits
  g.setRow(33000);
  g.setCol(1);
  g.setColSel(2);
  Trigger("DataToGraph");
  EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Overflow")});
}

}  // namespace
}  // namespace pelmora::test
