// The container application's window, driven as a user drives it.
#include "control/pelmora.h"
#include "controlfixture.h"
#include "grid/flexgrid.h"
#include "mainwindow.h"
#include "platform/modal.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    window_.show();
    QApplication::setActiveWindow(&window_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    db_ = dir_.MakeSqlite(QStringLiteral("w.db"),
                          QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"
                                         "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');"));
    window_.OpenDatabase(db_, QStringLiteral("t"));
  }
  void Trigger(const char* action) {
    QAction* found = window_.findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }
  void EditCell(int row, int col, const QString& text) {
    FlexGrid& g = window_.Control().Grid();
    QTest::mouseClick(&g, Qt::LeftButton, {}, CellCenter(g, row, col));
    QTest::keyClicks(&window_.Control().CellEditorWidget(), text);
  }

  TempDir dir_;
  MessageBoxRecorder boxes_;
  MainWindow window_;
  QString db_;
};

TEST_F(MainWindowTest, OpensTheTableAndShowsTheStateInTheStatusLine) {
  EXPECT_EQ(window_.Control().Grid().Rows(), 4);
  const QString status = window_.statusBar()->findChild<QLabel*>()->text();
  EXPECT_TRUE(status.contains(QStringLiteral("FindError: False"))) << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("Refresh"))) << status.toStdString();
}

TEST_F(MainWindowTest, AToolbarActionStoresTheCellBeingEditedFirst) {
  EditCell(2, 2, QStringLiteral("deux"));
  Trigger("MoveNext");
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT name FROM t WHERE id = 2")), QStringLiteral("deux"));
  EXPECT_EQ(window_.Control().Grid().Row(), 3);
}

TEST_F(MainWindowTest, AddAndSaveStoreANewRecord) {
  Trigger("AddNewRow");
  QTest::keyClicks(&window_.Control().CellEditorWidget(), QStringLiteral("4"));
  QTest::keyClick(&window_.Control().CellEditorWidget(), Qt::Key_Right);
  EditCell(4, 2, QStringLiteral("four"));
  Trigger("Update");
  EXPECT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT name FROM t WHERE id = 4")), QStringLiteral("four"));
}

TEST_F(MainWindowTest, DeleteAsksAndRemovesTheRecord) {
  window_.Control().Grid().setRow(1);
  boxes_.Answer({kMsgYes});
  Trigger("DeleteRow");
  EXPECT_EQ(QuerySqlite(db_, QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("2"));
  EXPECT_EQ(window_.Control().Grid().Rows(), 3);
}

TEST_F(MainWindowTest, ChartsTheSelectedNumbersOfARowThroughTheWizard) {
  const QString sales = dir_.MakeSqlite(QStringLiteral("sales.db"),
                                        QStringLiteral("CREATE TABLE s(region TEXT, y1 REAL, y2 REAL, y3 REAL);"
                                                       "INSERT INTO s VALUES ('North', 10, 20.5, 30);"));
  window_.OpenDatabase(sales, QStringLiteral("s"));
  FlexGrid& g = window_.Control().Grid();
  g.setRow(1);
  g.setCol(2);
  g.setColSel(4);
  Trigger("DataToGraph");
  ASSERT_TRUE(boxes_.Boxes().isEmpty()) << boxes_.Texts().join(QLatin1Char('|')).toStdString();

  QStringList shown;
  SetModalHandler([&shown](QWidget& dialog) {
    shown << dialog.objectName();
    if (auto* picture = dialog.findChild<QWidget*>(QStringLiteral("Picture1_1"))) {
      QTest::mouseDClick(picture, Qt::LeftButton);  // picks the line chart and closes
      return;
    }
    if (auto* draw = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))) QTest::mouseClick(draw, Qt::LeftButton);
  });
  Trigger("DrawGraph");
  SetModalHandler({});
  EXPECT_EQ(shown, (QStringList{"frmType", "frmData"}));
  QWidget* chart = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QStringLiteral("A Line Chart")) chart = top;
  ASSERT_NE(chart, nullptr);
  chart->close();
}

TEST_F(MainWindowTest, TellsTheUserOfAChartHandOffThatFailedBack) {
  FlexGrid& g = window_.Control().Grid();
  g.setRows(40000);  // selection bounds beyond 16 bits
  g.setRow(33000);
  g.setCol(1);
  g.setColSel(2);
  Trigger("DataToGraph");
  EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Overflow")});
}

}  // namespace
}  // namespace pelmora::test
