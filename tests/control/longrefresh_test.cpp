// A Refresh that would never end is stopped by Cancel or by the memory budget
// and reported through the frame like any failed refresh.
#include "controlfixture.h"

#include "data/datacontrol.h"
#include "platform/loadprogress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace pelmora::test {
namespace {

const char* kEndless =
    "WITH RECURSIVE r(n, s) AS (SELECT 1, printf('%.500c', 'x') UNION ALL SELECT n + 1, s FROM r) SELECT n, s FROM r";

struct Stop {
  const char* name;
  bool cancel;
  const char* message;
};

class AnEndlessRefresh : public ControlTest, public testing::WithParamInterface<Stop> {};

TEST_P(AnEndlessRefresh, IsReportedOnceThroughTheFrame) {
  const bool cancel = GetParam().cancel;
  SetLoadProgressResponder([cancel](std::int64_t rows) { return !cancel || rows < 3000; });
  if (!cancel) control_->DataSource().setMemoryBudget(8 << 20);
  Open(NumberedTableSql(3), QString::fromUtf8(kEndless));
  SetLoadProgressResponder(nullptr);
  EXPECT_TRUE(control_->FindError());
  EXPECT_EQ(boxes_.Texts(), QStringList{QString::fromUtf8(GetParam().message)});
  EXPECT_FALSE(control_->DataSource().HasRecordset());
}

INSTANTIATE_TEST_SUITE_P(Binding, AnEndlessRefresh,
                         testing::Values(Stop{"Canceled", true, "Find error:\nOperation canceled by user."},
                                         Stop{"OverTheBudget", false, "Find error:\nOut of memory"}),
                         [](const testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

// The real dialog, shown at once: while it is up the events go on, so the
// half-filled grid is painted, and the user's click on Cancel ends the load.
TEST_F(ControlTest, TheProgressDialogOverTheControlCancelsTheRefresh) {
  control_->DataSource().setProgressWindow(control_, 0);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(widget);
      if (!dialog || !dialog->isVisible()) continue;
      seen = dialog->parentWidget() == window_.get() && dialog->isModal();
      Grid().repaint();
      QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    }
  });
  Open(NumberedTableSql(3), QString::fromUtf8(kEndless));
  EXPECT_TRUE(seen);
  EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Find error:\nOperation canceled by user.")});
  EXPECT_TRUE(control_->FindError());
}

}  // namespace
}  // namespace pelmora::test
