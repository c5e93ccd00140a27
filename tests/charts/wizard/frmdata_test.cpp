// The titles-and-labels dialog: the texts it shows and collects, and the
// values it prepares for the chart.
#include "charts/frmdata.h"

#include "platform/twips.h"
#include "wizardtesting.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace pelmora {
namespace {

using test::ClickWidget;

using TitlesDialog = test::WizardTest;

// The old label and maximum are planted so that clearing them can be told from never touching
// them.
TEST_F(TitlesDialog, WithNoItemsDisablesEveryLabelAndScalesNothing) {
  Chart().chartType = 0;
  Chart().legendLabels(3) = QStringLiteral("old");
  Chart().maxAmount = 9;
  ShowForm<frmData>([](frmData& form) {
    for (int k = 0; k < frmData::kLabelRows; ++k) {
      EXPECT_FALSE(form.txtLabel(k)->isEnabled()) << k;
      EXPECT_TRUE(form.txtLabel(k)->text().isEmpty()) << k;
      EXPECT_TRUE(form.amountLabel(k)->text().isEmpty()) << k;
    }
    ClickWidget(*form.cmdOK);
  });
  EXPECT_EQ(Chart().drawCount, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(Chart().legendLabels(k).isEmpty()) << k;
  EXPECT_EQ(Chart().maxAmount, 0);
  EXPECT_EQ(Chart().chartType, 0);
}

TEST_F(TitlesDialog, ShowsTheCaptionsAndAmountsOfTheItems) {
  HandOver({12.5f, -3, 0.1f});
  Chart().chartType = 1;
  ShowForm<frmData>([](frmData& form) {
    // An amount that is not negative is shown with a space where the minus sign would stand. The
    // texts kept for the chart, checked after the dialog, have no such space.
    const QStringList amounts{" 12.5", "-3", " 0.1"};
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(form.txtLabel(k)->isEnabled()) << k;
      EXPECT_EQ(form.txtLabel(k)->text(), QString(QChar('A' + k)));
      EXPECT_EQ(form.amountLabel(k)->text(), amounts[k]);
    }
    for (int k = 3; k < frmData::kLabelRows; ++k) {
      EXPECT_FALSE(form.txtLabel(k)->isEnabled()) << k;
      EXPECT_TRUE(form.amountLabel(k)->text().isEmpty()) << k;
    }
    EXPECT_EQ(form.Label3(0)->text(), "Label #1:");
    EXPECT_EQ(form.Label3(11)->text(), "Label #12:");
    EXPECT_TRUE(form.Frame3->isVisible());
    ClickWidget(*form.cmdOK);
  });
  EXPECT_EQ(Chart().amountTexts(1), "12.5");
  EXPECT_EQ(Chart().amountTexts(2), "-3");
  EXPECT_EQ(Chart().amountTexts(3), "0.1");
  EXPECT_EQ(Chart().legendLabels(1), "A");
  EXPECT_EQ(Chart().legendLabels(3), "C");
  // Only three items exist, so slots 4 to 12 must end up empty.
  for (int k = 4; k <= 12; ++k) EXPECT_TRUE(Chart().legendLabels(k).isEmpty()) << k;
}

// The dialog's own label keeps the point while the text kept for the chart gets a comma. Cancel is
// pressed here, so amountTexts has to be written when the dialog opens, not when it is confirmed.
TEST_F(TitlesDialog, WritesTheAmountTextsWithTheUsersDecimalSeparator) {
  // Made the default before the dialog is shown and put back when the test body ends.
  test::ScopedLocale locale{QLocale(QLocale::German, QLocale::Germany)};
  HandOver({12.5f, 2});
  ShowForm<frmData>([](frmData& form) {
    EXPECT_EQ(form.amountLabel(0)->text(), " 12.5");
    ClickWidget(*form.cmdCancel);
  });
  EXPECT_EQ(Chart().amountTexts(1), "12,5");
}

// The texts are read from the boxes on OK. The untouched axis boxes give their design texts, and
// the second bar becomes -2 / 5 * 1000 = -400.
TEST_F(TitlesDialog, DrawGraphCollectsWhatTheUserTypedAndScalesTheBars) {
  HandOver({5, -2, 3});
  Chart().chartType = 0;
  ShowForm<frmData>([](frmData& form) {
    form.txtTitle->clear();
    QTest::keyClicks(form.txtTitle, QStringLiteral("Sales"));
    form.txtLabel(1)->clear();
    QTest::keyClicks(form.txtLabel(1), QStringLiteral("West"));
    // A label the user empties stays empty in the chart; it does not fall back to the caption "C".
    form.txtLabel(2)->clear();
    ClickWidget(*form.cmdOK);
    // The click handler hides the dialog before it returns, so this holds while the action is
    // still running.
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_EQ(Chart().drawCount, 3);
  EXPECT_EQ(Chart().chartTitle, "Sales");
  EXPECT_EQ(Chart().verticalLabel, "Thousand Dollars");
  EXPECT_EQ(Chart().horizontalLabel, "Years");
  EXPECT_EQ(Chart().legendLabels(1), "A");
  EXPECT_EQ(Chart().legendLabels(2), "West");
  EXPECT_EQ(Chart().legendLabels(3), "");
  EXPECT_EQ(Chart().maxAmount, 5);
  EXPECT_FLOAT_EQ(Chart().scaledValues(2), -400);
  // The form does not stay loaded once its modal showing is over.
  EXPECT_EQ(frmData::Loaded(), nullptr);
}

// Only the frame is hidden: its boxes still hold their texts, and OK collects them as for a bar
// chart. The third slice is 2 / 4 * 6.282 = 3.141.
TEST_F(TitlesDialog, APieHidesTheAxisLabelsYetCollectsThem) {
  HandOver({1, 1, 2});
  Chart().chartType = 2;
  ShowForm<frmData>([](frmData& form) {
    EXPECT_FALSE(form.Frame3->isVisible());
    ClickWidget(*form.cmdOK);
  });
  EXPECT_EQ(Chart().verticalLabel, "Thousand Dollars");
  EXPECT_EQ(Chart().horizontalLabel, "Years");
  EXPECT_EQ(Chart().totalAmount, 4);
  EXPECT_FLOAT_EQ(Chart().scaledValues(3), 3.141f);
}

// The planted values differ from what OK would store for two items, so a write on Cancel would
// show. The type of -1 is the one trace Cancel leaves.
TEST_F(TitlesDialog, CancelWritesNothingButTheChartType) {
  HandOver({5, 7});
  Chart().chartType = 0;
  Chart().drawCount = 9;
  Chart().chartTitle = QStringLiteral("earlier");
  Chart().legendLabels(1) = QStringLiteral("earlier");
  Chart().scaledValues(1) = 42;
  ShowForm<frmData>([](frmData& form) {
    form.txtTitle->setText(QStringLiteral("changed"));
    ClickWidget(*form.cmdCancel);
  });
  EXPECT_EQ(Chart().chartType, -1);
  EXPECT_EQ(Chart().drawCount, 9);
  EXPECT_EQ(Chart().chartTitle, "earlier");
  EXPECT_EQ(Chart().legendLabels(1), "earlier");
  EXPECT_EQ(Chart().scaledValues(1), 42);
}

// Text typed into one showing must not reach the next, even within the same program run.
TEST_F(TitlesDialog, EachShowingStartsFromTheDesignTexts) {
  HandOver({5, 7});
  ShowForm<frmData>([](frmData& form) {
    form.txtTitle->setText(QStringLiteral("typed"));
    ClickWidget(*form.cmdCancel);
  });
  ShowForm<frmData>([](frmData& form) {
    EXPECT_EQ(form.txtTitle->text(), "Presentation");
    ClickWidget(*form.cmdCancel);
  });
}

TEST_F(TitlesDialog, OpensWithTheWholeTitleSelectedAndSelectsEachBoxTabbedInto) {
  HandOver({5, 7});
  ShowForm<frmData>([](frmData& form) {
    // Activated explicitly, because focus and key handling depend on the active window.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(QApplication::focusWidget(), form.txtTitle);
    EXPECT_EQ(form.txtTitle->selectedText(), "Presentation");
    QTest::keyClick(form.txtTitle, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtLabel(0));
    EXPECT_EQ(form.txtLabel(0)->selectedText(), "A");
    // Two items leave two boxes enabled: the first Tab goes to the second box, the next leaves it
    // for the button.
    QTest::keyClick(form.txtLabel(0), Qt::Key_Tab);
    QTest::keyClick(form.txtLabel(1), Qt::Key_Tab);  // the disabled boxes are passed over
    EXPECT_EQ(QApplication::focusWidget(), form.cmdOK);
    QTest::keyClick(form.cmdOK, Qt::Key_Tab);
    // The axis boxes come after both buttons in the tab order, so leaving Cancel leads to the
    // vertical label.
    QTest::keyClick(form.cmdCancel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.txtVertical);
    EXPECT_EQ(form.txtVertical->selectedText(), "Thousand Dollars");
    ClickWidget(*form.cmdCancel);
  });
}

// A hidden Cancel would have set the type to -1, and a hidden OK would have raised drawCount to 2.
// Both values unchanged, with the dialog still visible, show that neither button ran.
TEST_F(TitlesDialog, EnterAndEscapePressNoButton) {
  HandOver({5, 7});
  Chart().chartType = 0;
  ShowForm<frmData>([](frmData& form) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(form.txtTitle, key);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(SharedChartData().chartType, 0);
    EXPECT_EQ(SharedChartData().drawCount, 0);
    ClickWidget(*form.cmdCancel);
  });
}

TEST_F(TitlesDialog, AWindowManagersCloseIsCancel) {
  HandOver({5, 7});
  Chart().chartType = 0;
  ShowForm<frmData>([](frmData& form) {
    // The close is accepted, not ignored, and it has to take the same path as Cancel, which resets
    // the type.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.isHidden());
  });
  EXPECT_EQ(Chart().chartType, -1);
}

TEST_F(TitlesDialog, IsAFixedDialogLaidOutInTwips) {
  ShowForm<frmData>([](frmData& form) {
    EXPECT_EQ(form.windowTitle(), "Chart Title and Labels");
    // The flags are tested together, so a single one of them set would fail this.
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(form.size(), QSize(TwipsToPixelsX(8775), TwipsToPixelsY(6000)));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.Frame2->title(), " Chart Title ");
    EXPECT_EQ(form.Frame3->title(), " Vertical and Horizontal Label ");
    EXPECT_EQ(form.Frame1->title(), " Legend Labels ");
    EXPECT_EQ(form.Frame1->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(form.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(form.cmdOK->text(), "Draw Graph");
    for (QPushButton* button : {form.cmdOK, form.cmdCancel}) EXPECT_FALSE(button->isDefault() || button->autoDefault());
    // Box 9 lies three steps of 480 below 720, at 2160 twips. The sum is converted in one go,
    // since adding up pixel steps converted one by one could round differently.
    EXPECT_EQ(form.txtLabel(9)->pos(), QPoint(TwipsToPixelsX(5280), TwipsToPixelsY(720 + 480 * 3)));
    EXPECT_EQ(form.Label3(9)->pos().x(), TwipsToPixelsX(4320));
    ClickWidget(*form.cmdCancel);
  });
}

}  // namespace
}  // namespace pelmora
