// The wizard sequence: the chart-type dialog, the titles dialog, then the
// chart window, each step depending on what the one before left.
#include "charts/chartwizard.h"

#include "charts/frmdata.h"
#include "data/datacontrol.h"
#include "wizardtesting.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelmora {
namespace {

using test::ClickButton;
using test::PickType;

// The order matters: Shown() lists the dialogs in the order they appeared.
const QStringList kBothDialogs{"frmType", "frmData"};

// DrawGraph shows nothing unless both names are set, so the fixture sets them; the amounts
// themselves come from HandOver.
class Wizard : public test::WizardTest {
 public:
  Wizard() {
    data.setDatabaseName(QStringLiteral("chart.db"));
    data.setRecordSource(QStringLiteral("t"));
  }

  DataControl data;
};

// The larger amount, 10, stands for 1000, so 5 is scaled to 500.
TEST_F(Wizard, RunsBothDialogsThenShowsTheChartWindow) {
  HandOver({5, 10});
  Expect({PickType(0), ClickButton("cmdOK")});
  DrawGraph(data);
  EXPECT_EQ(Shown(), kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 1);
  EXPECT_EQ(Chart().chartType, 0);
  EXPECT_EQ(Chart().drawCount, 2);
  EXPECT_FLOAT_EQ(Chart().scaledValues(1), 500);
}

class MinimizedDuringTheLoop : public Wizard {
 protected:
  // The user minimizes the dialog; then, as later events of the same loop,
  // finds it still open, restores it and does what the action says.
  Action ThenUser(Action action) {
    // The action is captured by value because the inner step runs after this lambda has returned.
    // Minimizing must leave the dialog's modal loop running, or that later step would never find
    // it open.
    return [this, action](QWidget& dialog) {
      dialog.showMinimized();
      Later(dialog, [action](QWidget& shown) {
        EXPECT_FALSE(shown.isHidden());
        EXPECT_TRUE(shown.isMinimized());
        shown.showNormal();
        action(shown);
      });
    };
  }
};

TEST_F(MinimizedDuringTheLoop, EndsNeitherDialog) {
  HandOver({1, 1});
  // Only two items are handed over, so a drawCount of 2 at the end shows that the old 12 was
  // replaced.
  SharedChartData().drawCount = 12;  // what an earlier chart left
  Expect({ThenUser(PickType(2)), ThenUser(ClickButton("cmdOK"))});
  DrawGraph(data);
  EXPECT_EQ(Shown(), kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 1);
  EXPECT_EQ(Chart().chartType, 2);
  EXPECT_EQ(Chart().drawCount, 2);
  EXPECT_FLOAT_EQ(Chart().scaledValues(1), 3.141f);
}

// Cancel must still reach the wizard after a minimize and restore: the type goes back to -1 and no
// chart window opens.
TEST_F(MinimizedDuringTheLoop, LeavesCancelTheWayOut) {
  HandOver({1, 1});
  Expect({ThenUser(PickType(0)), ThenUser(ClickButton("cmdCancel"))});
  DrawGraph(data);
  EXPECT_EQ(Shown(), kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 0);
  EXPECT_EQ(Chart().chartType, -1);
}

TEST_F(Wizard, TheWindowManagersCloseIsCancelInEitherDialog) {
  HandOver({1, 1});
  Expect({[](QWidget& dialog) { dialog.close(); }});
  DrawGraph(data);
  EXPECT_EQ(Shown(), QStringList{"frmType"});
  EXPECT_EQ(Chart().chartType, -1);
  // Shown() keeps growing over both runs: the first adds frmType alone, the second adds both
  // dialogs.
  Expect({PickType(1), [](QWidget& dialog) { dialog.close(); }});
  DrawGraph(data);
  EXPECT_EQ(Shown(), QStringList{"frmType"} + kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 0);
  EXPECT_EQ(Chart().chartType, -1);
}

TEST_F(Wizard, RunsTwiceOnTheSameItems) {
  HandOver({1, 3});
  // Four actions are queued for two runs, and each run takes two. The pie gives 3 / 4 * 6.282 =
  // 4.7115; the bars or lines that follow give 1 / 3 * 1000, so the second run scales anew from
  // the same amounts.
  Expect({PickType(2), ClickButton("cmdOK"), PickType(1), ClickButton("cmdOK")});
  DrawGraph(data);
  EXPECT_FLOAT_EQ(Chart().scaledValues(2), 4.7115f);
  DrawGraph(data);
  EXPECT_EQ(Shown(), kBothDialogs + kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 2);
  EXPECT_EQ(Chart().chartType, 1);
  EXPECT_FLOAT_EQ(Chart().scaledValues(1), 1000.0f / 3);
}

TEST_F(Wizard, ShowsNothingWhileTheLastHandOffStandsRefused) {
  HandOver({1, 3});
  // HandOver clears this flag, so it has to be set afterwards. No action is queued, so a dialog
  // that did appear would fail the test.
  Chart().handOffRejected = true;
  DrawGraph(data);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(ChartWindowLaunches(), 0);
}

TEST_F(Wizard, ShowsNothingWithoutADatabaseOrARecordSource) {
  HandOver({1, 3});
  // The first pass lacks the database name, the second the record source; the other name is set
  // each time, so either gap alone must stop the wizard.
  for (int missing = 0; missing < 2; ++missing) {
    DataControl unbound;
    unbound.setDatabaseName(missing == 0 ? QString() : QStringLiteral("chart.db"));
    unbound.setRecordSource(missing == 1 ? QString() : QStringLiteral("t"));
    DrawGraph(unbound);
  }
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(Wizard, CancelInTheChartTypeDialogEndsTheWizard) {
  HandOver({1, 3});
  Expect({ClickButton("cmdCancel")});
  DrawGraph(data);
  EXPECT_EQ(Shown(), QStringList{"frmType"});
  EXPECT_EQ(ChartWindowLaunches(), 0);
}

TEST_F(Wizard, CancelInTheTitlesDialogOpensNoChartWindow) {
  HandOver({1, 3});
  Expect({PickType(1), ClickButton("cmdCancel")});
  DrawGraph(data);
  EXPECT_EQ(Shown(), kBothDialogs);
  EXPECT_EQ(ChartWindowLaunches(), 0);
  EXPECT_EQ(Chart().chartType, -1);
}

// Without a hand-off the wizard still runs to its end: the label boxes are disabled, and OK opens
// the chart window with a drawCount of 0.
TEST_F(Wizard, BeforeAnyHandOffOpensOnNoItems) {
  Expect({PickType(0), [](QWidget& dialog) {
            auto& form = dynamic_cast<frmData&>(dialog);
            EXPECT_FALSE(form.txtLabel(0)->isEnabled());
            test::ClickWidget(*form.cmdOK);
          }});
  DrawGraph(data);
  EXPECT_EQ(ChartWindowLaunches(), 1);
  EXPECT_EQ(Chart().drawCount, 0);
}

TEST_F(Wizard, NeverRunsOnMoreThanTwelveItems) {
  // What a hand-off that failed after a refused count of 13 leaves.
  HandOver({1, 3});
  // HandOver has left handOffRejected false, so the count alone has to stop the wizard here.
  Chart().itemCount = 13;
  DrawGraph(data);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_EQ(ChartWindowLaunches(), 0);
}

}  // namespace
}  // namespace pelmora
