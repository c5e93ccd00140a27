// A long seeded walk of random user and container actions: nothing may
// crash or escape, the file stays sound, and after a Refresh every grid row
// shows the record at its position.
#include "controlfixture.h"

#include "data/datacontrol.h"
#include "platform/failure.h"

#include <QTest>
#include <random>

namespace pelmora::test {
namespace {

class RobustnessTest : public ControlTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RobustnessTest, RandomActionsLeaveTheFileAndTheGridInStep) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', qty INTEGER, "
                      "code TEXT UNIQUE);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                      "INSERT INTO t SELECT i, 'n' || i, i, 'c' || i FROM n;"),
       QStringLiteral("t"));
  std::mt19937 random(GetParam());
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const QStringList texts = {"", "x", "12", "c1", "abc", "3.5", "-7", "NULL", "'; DROP TABLE t; --", "\xc3\xa9t\xc3\xa9"};
  const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Return,
                          Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace};

  for (int step = 0; step < 600; ++step) {
    boxes_.Answer({pick(2) ? int(kMsgYes) : int(kMsgNo)});
    const int rows = Grid().Rows();
    const int cols = Grid().Cols();
    switch (pick(12)) {
      case 0: ClickCell(pick(std::min(rows, 12)), pick(cols)); break;
      case 1: if (EditorOpen()) TypeInEditor(texts[pick(int(texts.size()))]); break;
      case 2: if (EditorOpen()) PressInEditor(keys[pick(9)]); break;
      case 3: QTest::keyClick(&Grid(), keys[pick(9)]); break;
      case 4: control_->MoveNext(); break;
      case 5: control_->MovePrevious(); break;
      case 6: control_->AddNewRow(); break;
      case 7: control_->Update(); break;
      case 8: control_->DeleteRow(); break;
      case 9: control_->CancelUpdate(); break;
      case 10: pick(4) ? control_->MoveLast() : control_->Refresh(); break;
      case 11: other_->setFocus(); break;
    }
  }

  other_->setFocus();
  control_->Refresh();
  EXPECT_EQ(Query(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
  const QString count = Query(QStringLiteral("SELECT count(*) FROM t"));
  EXPECT_EQ(Grid().Rows(), std::max(2, count.toInt() + 1));
  const QStringList ids = Query(QStringLiteral("SELECT id FROM t ORDER BY rowid")).split(QLatin1Char('\n'));
  for (int r = 1; r <= count.toInt(); ++r) {
    EXPECT_EQ(Grid().TextMatrix(r, 1), ids[r - 1]) << "row " << r;
    EXPECT_EQ(Grid().TextMatrix(r, 0), QString::number(r));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RobustnessTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace pelmora::test
