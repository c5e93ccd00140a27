// An endless or huge record source stops on Cancel or at the memory budget.
#include "data/datacontrol.h"
#include "data/recordinggrid.h"
#include "platform/failure.h"
#include "platform/loadprogress.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Never ends; each row a kilobyte, so that a small budget is soon reached.
const char* kEndless =
    "WITH RECURSIVE r(n, s) AS (SELECT 1, printf('%.1000c', 'x') UNION ALL SELECT n + 1, s FROM r) SELECT n, s FROM r";
// Works long before its first row.
const char* kSlowJoin = "SELECT count(*) FROM big a, big b, big c, big d, big e, big f";

// Installs itself as the load progress responder for its lifetime. The callback captures this, so
// the object must stay in place while a load can report; the destructor clears the responder so
// that no later test calls into a dead object.
class ProgressAnswer {
 public:
  // A true answer lets the load go on. With cancelAt 5000 a report of 4999 rows continues and the
  // first report of 5000 or more stops it; 0 stops at the first report, and a negative value never
  // stops.
  explicit ProgressAnswer(std::int64_t cancelAt) {
    SetLoadProgressResponder([this, cancelAt](std::int64_t rows) {
      ++updates;
      last = rows;
      return rows < cancelAt || cancelAt < 0;
    });
  }
  ~ProgressAnswer() { SetLoadProgressResponder(nullptr); }
  int updates = 0;
  // Starts below any row count, so that a report of 0 rows can be told from no report at all.
  std::int64_t last = -1;
};

struct LongLoad {
  const char* name;
  const char* source;
  std::int64_t cancelAt;      // -1: never canceled
  std::int64_t budgetBytes;   // 0: the default
  int number;
};

class ALongLoad : public testing::TestWithParam<LongLoad> {};

TEST_P(ALongLoad, StopsWithItsFailureAndNoRecordsetOpen) {
  test::TempDir dir;
  // The table holds 200 rows, so the six-way join has 200^6, about 6.4e13, combinations to count
  // before it can deliver its single row.
  const QString path = dir.MakeSqlite(QStringLiteral("p.db"),
                                      QStringLiteral("CREATE TABLE big(x); WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                                                     "SELECT i + 1 FROM c WHERE i < 200) INSERT INTO big SELECT i FROM c;"));
  // Declared before the control, so it is destroyed after it and the responder outlives the load.
  ProgressAnswer answer(GetParam().cancelAt);
  DataControl data;
  test::RecordingGrid grid;
  data.setBoundGrid(&grid);
  data.setDatabaseName(path);
  data.setRecordSource(QString::fromUtf8(GetParam().source));
  if (GetParam().budgetBytes > 0) data.setMemoryBudget(GetParam().budgetBytes);
  const int number = test::FailureOf([&] { data.Refresh(); });
  EXPECT_EQ(number, GetParam().number);
  EXPECT_FALSE(data.HasRecordset());
  // The grid starts with ended false, so this holds only if the refill was closed although the
  // load failed.
  EXPECT_TRUE(grid.ended);
  // With cancelAt 0 this demands a report before the first row: last would still be -1 had nobody
  // asked.
  if (GetParam().cancelAt >= 0) {
    EXPECT_GE(answer.last, GetParam().cancelAt);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataControl, ALongLoad,
    testing::Values(LongLoad{"EndlessStatementCanceled", kEndless, 5000, 0, 3059},
                    LongLoad{"JoinCanceledBeforeItsFirstRow", kSlowJoin, 0, 0, 3059},
                    LongLoad{"EndlessStatementOverItsBudget", kEndless, -1, 16 << 20, 7}),
    [](const testing::TestParamInfo<LongLoad>& info) { return std::string(info.param.name); });

TEST(DataControlProgress, CancelStopsTheReadOfAnAccessTable) {
  test::TempDir dir;
  // Cancels at the first report of at least one row. That report is expected to carry 2155, the
  // table's full record count as the second Refresh shows.
  ProgressAnswer answer(1);
  DataControl data;
  test::RecordingGrid grid;
  data.setBoundGrid(&grid);
  data.setDatabaseName(dir.CopySample(QStringLiteral("access/mdbtestdata/nwind.mdb")));
  data.setRecordSource(QStringLiteral("Order Details"));
  const int number = test::FailureOf([&] { data.Refresh(); });
  EXPECT_EQ(number, 3059);
  EXPECT_EQ(answer.last, 2155);
  EXPECT_FALSE(data.HasRecordset());
  // The reader it stopped is started anew for the next Refresh.
  SetLoadProgressResponder(nullptr);
  // The same control is used again, so a canceled read must leave nothing behind that blocks or
  // shortens the next one.
  data.Refresh();
  EXPECT_EQ(data.Recordset().RecordCount(), 2155);
}

TEST(DataControlProgress, NoRefreshStartsWhileOneRuns) {
  test::TempDir dir;
  DataControl data;
  int nested = 0;
  // Runs inside the outer Refresh, so the inner call meets a load in progress and must fail with
  // 3219. Returning false then cancels the outer load, which would otherwise never end.
  SetLoadProgressResponder([&](std::int64_t) {
    nested = test::FailureOf([&] { data.Refresh(); });
    return false;
  });
  data.setDatabaseName(dir.MakeSqlite(QStringLiteral("p.db"), QStringLiteral("CREATE TABLE t(x);")));
  data.setRecordSource(QString::fromUtf8(kEndless));
  const int number = test::FailureOf([&] { data.Refresh(); });
  // The responder refers to locals of this test, and left in place it would also cancel later
  // loads.
  SetLoadProgressResponder(nullptr);
  EXPECT_EQ(nested, 3219);
  EXPECT_EQ(number, 3059);
  // A plain load now succeeds, so neither the refused nor the canceled Refresh leaves the control
  // marked as busy.
  data.setRecordSource(QStringLiteral("t"));
  data.Refresh();
  EXPECT_TRUE(data.HasRecordset());
}

TEST(DataControlBudget, DefaultsToAShareOfThePhysicalMemory) {
  DataControl data;
  EXPECT_GT(data.MemoryBudget(), std::int64_t{64} << 20);
}

TEST(DataControlProgress, AShortLoadNeverAsks) {
  test::TempDir dir;
  // With cancelAt 0 any report would cancel, so the load succeeds only if it finishes without
  // asking.
  ProgressAnswer answer(0);
  DataControl data;
  data.setDatabaseName(dir.MakeSqlite(QStringLiteral("p.db"), QStringLiteral("CREATE TABLE t(x); INSERT INTO t VALUES (1);")));
  data.setRecordSource(QStringLiteral("t"));
  data.Refresh();
  EXPECT_EQ(data.Recordset().RecordCount(), 1);
  EXPECT_EQ(answer.updates, 0);
}

}  // namespace
}  // namespace pelmora
