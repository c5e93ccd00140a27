// A long seeded walk of random user and container actions: nothing may
// crash or escape, the file stays sound, and after every step each grid row
// that shows a record shows that record as the file holds it.
#include "controlfixture.h"

#include "data/datacontrol.h"
#include "data/fieldconversion.h"
#include "platform/failure.h"

#include <QTest>
#include <map>
#include <random>
#include <set>

namespace pelmora::test {
namespace {

class RobustnessTest : public ControlTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The file's records by id, as the grid writes them (NULL as empty text).
  std::map<QString, QStringList> FileRecords() const {
    std::map<QString, QStringList> records;
    const QString all = Query(QStringLiteral(
        "SELECT id || char(31) || ifnull(name, '') || char(31) || ifnull(qty, '') || char(31) || ifnull(code, '') "
        "FROM t"));
    for (const QString& line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList values = line.split(QChar(31));
      records[values[0]] = values;
    }
    return records;
  }

  // What a text becomes in the field: "3.5" and "4" are the same number.
  static QString Stored(const FieldInfo& field, const QString& text) {
    try {
      return ConvertFieldText(field, text).toString();
    } catch (const Failure&) {
      return text;
    }
  }

  std::vector<std::int32_t> Links() const {
    std::vector<std::int32_t> links;
    for (int r = 0; r < Grid().Rows(); ++r) links.push_back(Grid().BoundRecord(r));
    return links;
  }

  // Cells whose text the file may lawfully lack: a refused write-back, a new
  // row saved as typed. Keyed by record position and column.
  std::set<std::pair<std::int32_t, int>> unstored_;

  // Checks every row that shows a record; with `accept` set, a row's cells
  // that differ are taken as typed instead (a new row just saved).
  void ExpectRowsShowTheirRecords(int step, const std::set<int>& accept = {}) {
    if (!control_->DataSource().HasRecordset()) return;
    RecordStore& store = control_->DataSource().Recordset().Store();
    const std::map<QString, QStringList> file = FileRecords();
    std::set<std::int32_t> seen;
    for (int r = 1; r < Grid().Rows(); ++r) {
      const std::int32_t p = Grid().BoundRecord(r);
      if (p < 0) continue;
      ASSERT_LT(p, store.RecordCount()) << "step " << step << " row " << r;
      ASSERT_TRUE(seen.insert(p).second) << "step " << step << ": two rows show record " << p;
      const QString id = store.Value(p, 0).toString();
      ASSERT_TRUE(file.count(id)) << "step " << step << " row " << r << " id " << id.toStdString();
      const QStringList& record = file.at(id);
      for (int c = 1; c < Grid().Cols() && c <= int(store.Fields().size()); ++c) {
        if (unstored_.count({p, c})) continue;
        const FieldInfo& field = store.Fields()[std::size_t(c - 1)];
        const QString shown = Stored(field, Grid().TextMatrix(r, c));
        const QString stored = Stored(field, record[c - 1]);
        if (accept.count(r) && shown != stored) unstored_.insert({p, c});
        if (accept.count(r)) continue;
        EXPECT_EQ(shown, stored) << "step " << step << " row " << r << " col " << c;
      }
    }
  }
};

TEST_P(RobustnessTest, RandomActionsKeepEveryRowOnItsRecordAtEveryStep) {
  Open(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', qty INTEGER, "
                      "code TEXT UNIQUE);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8) "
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
    const qsizetype boxesBefore = boxes_.Boxes().size();
    const std::vector<std::int32_t> linksBefore = Links();
    const bool editing = EditorOpen();
    const std::int32_t editedRecord = editing ? Grid().BoundRecord(Grid().Row()) : -1;
    const int editedCol = Grid().Col();
    const int action = pick(12);
    bool refilled = action == 8;
    switch (action) {
      case 0: ClickCell(pick(std::min(rows, 14)), pick(cols)); break;
      case 1: if (EditorOpen()) TypeInEditor(texts[pick(int(texts.size()))]); break;
      case 2: if (EditorOpen()) PressInEditor(keys[pick(9)]); break;
      case 3: QTest::keyClick(&Grid(), keys[pick(9)]); break;
      case 4: control_->MoveNext(); break;
      case 5: control_->MovePrevious(); break;
      case 6: control_->AddNewRow(); break;
      case 7: control_->Update(); break;
      case 8: control_->DeleteRow(); break;
      case 9: control_->CancelUpdate(); break;
      case 10:
        if (pick(4)) {
          control_->MoveLast();
        } else {
          control_->Refresh();
          refilled = true;
        }
        break;
      case 11: other_->setFocus(); break;
    }
    const bool refused = boxes_.Boxes().size() > boxesBefore;
    // DeleteRow reloads unless its one-row rule refused.
    if (action == 8 && refused && boxes_.Texts().last() == QStringLiteral("You must select only one row to delete."))
      refilled = false;
    if (refilled) unstored_.clear();
    if (refused && editing && editedRecord >= 0) unstored_.insert({editedRecord, editedCol});
    // A new row saved by Update shows what was typed, not what the file made of it.
    // A move makes the row that shows the new current record current (an
    // edit written back on the way leaves the record set on the edited one).
    const bool moved = action == 4 || action == 5 || (action == 10 && !refilled);
    if (moved && !editing && !refused && control_->DataSource().HasRecordset()) {
      const std::int32_t position = control_->DataSource().Recordset().AbsolutePosition();
      EXPECT_EQ(Grid().BoundRecord(Grid().Row()), position) << "step " << step;
    }
    std::set<int> saved;
    const std::vector<std::int32_t> links = Links();
    for (std::size_t r = 1; !refilled && r < links.size() && r < linksBefore.size(); ++r)
      if (links[r] >= 0 && linksBefore[r] < 0) saved.insert(int(r));
    if (!saved.empty()) ExpectRowsShowTheirRecords(step, saved);
    ExpectRowsShowTheirRecords(step);
    if (HasFailure()) return;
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

INSTANTIATE_TEST_SUITE_P(Seeds, RobustnessTest, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace pelmora::test
