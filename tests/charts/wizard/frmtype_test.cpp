// The chart-type dialog: three pictures to pick from, "Next Step" and
// "Cancel".
#include "charts/frmtype.h"

#include "charts/charttypepictures.h"
#include "platform/failure.h"
#include "platform/twips.h"
#include "wizardtesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pelmora {
namespace {

using test::ClickWidget;
using test::DoubleClickWidget;

class ChartTypeDialog : public test::WizardTest {
 public:

  // The pictures showing the chosen look, by index.
  static QList<int> ChosenPictures(const frmType& form) {
    QList<int> chosen;
    for (int i = 0; i < 3; ++i) {
      const QImage picture = form.Picture1(i)->pixmap().toImage();
      if (picture.pixelColor(picture.width() - 1, 0) == ChartTypePictures::ImageList2().Background()) chosen << i;
    }
    return chosen;
  }
};

// The message box is recorded instead of waiting for the user, so its text can be checked at once.
// With no pick made, the type is still -1 and the dialog must remain usable.
TEST_F(ChartTypeDialog, NextStepWithoutAPickAsksForOneAndStaysOpen) {
  ShowForm<frmType>([this](frmType& form) {
    ClickWidget(*form.cmdOK);
    EXPECT_EQ(boxes_.Texts(), QStringList{"Please, Click your choice graph..."});
    EXPECT_EQ(boxes_.Boxes().value(0).title, "Strelland");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Chart().chartType, -1);
    EXPECT_TRUE(ChosenPictures(form).isEmpty());
    ClickWidget(*form.cmdCancel);
  });
  EXPECT_EQ(frmType::Loaded(), nullptr);
}

TEST_F(ChartTypeDialog, OnlyThePictureClickedLastShowsTheChosenLook) {
  ShowForm<frmType>([](frmType& form) {
    ClickWidget(*form.Picture1(1));
    EXPECT_EQ(ChosenPictures(form), QList<int>{1});
    ClickWidget(*form.Picture1(2));
    EXPECT_EQ(ChosenPictures(form), QList<int>{2});
    // The pick reaches the shared data on the click itself, before "Next Step" confirms it.
    EXPECT_EQ(SharedChartData().chartType, 2);
    ClickWidget(*form.cmdOK);
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_EQ(Chart().chartType, 2);
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

// Since the click has already stored type 0, Cancel has to put -1 back, or the wizard would go on
// with that pick.
TEST_F(ChartTypeDialog, CancelAfterAPickLeavesNoType) {
  ShowForm<frmType>([](frmType& form) {
    ClickWidget(*form.Picture1(0));
    ClickWidget(*form.cmdCancel);
  });
  EXPECT_EQ(Chart().chartType, -1);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from WizardTest.
class DoubleClickedPicture : public ChartTypeDialog, public ::testing::WithParamInterface<int> {};

// A double click does the work of a pick and "Next Step" together. No message box may appear, so
// the type has to be stored before the dialog checks for one.
TEST_P(DoubleClickedPicture, PicksAndClosesAtOnce) {
  ShowForm<frmType>([](frmType& form) {
    DoubleClickWidget(*form.Picture1(GetParam()));
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_EQ(Chart().chartType, GetParam());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

// Indexed by chart type, so type 2 is named "Pie" in the test's name.
const char* const kTypeNames[] = {"Bar", "Line", "Pie"};

INSTANTIATE_TEST_SUITE_P(Types, DoubleClickedPicture, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kTypeNames[info.param]); });

// The first showing must really leave type 1, hence the ASSERT; otherwise the -1 seen in the
// second would not prove that opening resets the pick.
TEST_F(ChartTypeDialog, EachShowingStartsWithNoPick) {
  ShowForm<frmType>([](frmType& form) { DoubleClickWidget(*form.Picture1(1)); });
  ASSERT_EQ(Chart().chartType, 1);
  ShowForm<frmType>([](frmType& form) {
    EXPECT_EQ(SharedChartData().chartType, -1);
    EXPECT_TRUE(ChosenPictures(form).isEmpty());
    // The loaded instance is the form on screen, and it is gone again after the showing.
    EXPECT_EQ(frmType::Loaded(), &form);
    ClickWidget(*form.cmdCancel);
  });
  EXPECT_EQ(frmType::Loaded(), nullptr);
}

struct PickKey {
  const char* name;
  Qt::Key key;
};

// The same walk is done with each key, since all of them have to pick the focused picture.
class KeyboardPick : public ChartTypeDialog, public ::testing::WithParamInterface<PickKey> {};

TEST_P(KeyboardPick, TabTakesEachPictureInTurnShowingItAndTheKeyPicksIt) {
  ShowForm<frmType>([](frmType& form) {
    // Asks anew on every call, because each Tab moves the focus.
    const auto focused = [&form] { return form.focusWidget(); };
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));  // the keyboard goes to the active window
    EXPECT_EQ(focused(), form.Picture1(0));
    // Cancel comes before "Next Step" in the tab order. Five Tabs go once round and end on the
    // first picture.
    const QWidget* expected[] = {form.Picture1(1), form.Picture1(2), form.cmdCancel, form.cmdOK, form.Picture1(0)};
    for (const QWidget* next : expected) {
      QTest::keyClick(focused(), Qt::Key_Tab);
      EXPECT_EQ(focused(), next);
    }
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), form.Picture1(1));
    // The focused picture looks it: its border is no longer the sunken one.
    EXPECT_NE(form.Picture1(1)->frameShadow(), form.Picture1(0)->frameShadow());
    // Only the key is pressed, with no mouse click, so the pick must come from the picture that
    // has the focus.
    QTest::keyClick(focused(), GetParam().key);
    EXPECT_EQ(ChosenPictures(form), QList<int>{1});
    EXPECT_EQ(SharedChartData().chartType, 1);
    EXPECT_FALSE(form.isHidden());  // a pick, not a confirmation
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), GetParam().key);
    EXPECT_EQ(ChosenPictures(form), QList<int>{2});
    // Two Tabs lead from the third picture past Cancel to "Next Step".
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), form.cmdOK);
    QTest::keyClick(focused(), Qt::Key_Space);  // the button keeps its own behaviour
  });
  EXPECT_EQ(Chart().chartType, 2);
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPick,
                         ::testing::Values(PickKey{"Space", Qt::Key_Space}, PickKey{"Return", Qt::Key_Return},
                                           PickKey{"Enter", Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartTypeDialog, EnterAndEscapePressNoButton) {
  ShowForm<frmType>([this](frmType& form) {
    // With a type picked, a hidden press of "Next Step" would close the dialog rather than ask for
    // a choice, so the visibility check below catches it. A hidden Cancel would change the type to
    // -1.
    ClickWidget(*form.Picture1(0));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(&form, key);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(SharedChartData().chartType, 0);
    EXPECT_TRUE(boxes_.Boxes().isEmpty());
    ClickWidget(*form.cmdOK);
  });
  EXPECT_EQ(Chart().chartType, 0);
}

TEST_F(ChartTypeDialog, AWindowManagersCloseIsCancel) {
  ShowForm<frmType>([](frmType& form) {
    ClickWidget(*form.Picture1(2));
    // Type 2 is already stored at this point, so the close has to undo it as Cancel does.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.isHidden());
  });
  EXPECT_EQ(Chart().chartType, -1);
}

TEST_F(ChartTypeDialog, IsAFixedDialogWithoutAControlBox) {
  ShowForm<frmType>([](frmType& form) {
    EXPECT_EQ(form.windowTitle(), "Graph type");
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The title bar stays, but none of these buttons may be on it.
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.size(), QSize(TwipsToPixelsX(9810), TwipsToPixelsY(4185)));
    EXPECT_EQ(form.cmdOK->text(), "Next Step");
    EXPECT_EQ(form.cmdCancel->text(), "Cancel");
    EXPECT_EQ(form.Label1->text(), "Choose your graph type");
    // Neither button may react to Enter pressed elsewhere in the dialog, which a default or
    // auto-default button would do.
    for (QPushButton* button : {form.cmdOK, form.cmdCancel}) {
      EXPECT_FALSE(button->isDefault());
      EXPECT_FALSE(button->autoDefault());
    }
    EXPECT_EQ(form.focusWidget(), form.Picture1(0));
    // The area inside the frame is exactly the size of a picture, so nothing is cut off or left
    // over.
    EXPECT_EQ(form.Picture1(0)->contentsRect().size(), QSize(201, 167));
    EXPECT_EQ(form.Picture1(0)->pos(), QPoint(TwipsToPixelsX(120), TwipsToPixelsY(840)));
    // Pictures are numbered 0 to 2; an index beyond them throws.
    EXPECT_THROW(form.Picture1(3), Failure);
    form.cmdCancel->click();
  });
}

TEST(ChartTypePictures, HoldThreePicturesInANormalAndAChosenLook) {
  for (const ChartTypePictures* list : {&ChartTypePictures::ImageList1(), &ChartTypePictures::ImageList2()}) {
    // List images count from one, unlike the dialog's pictures: 0 and 4 are both out of range.
    for (int k = 1; k <= 3; ++k) {
      const QImage picture = list->ListImages(k).toImage();
      EXPECT_EQ(picture.size(), QSize(201, 167));
      // ChosenPictures relies on this corner being background in both looks, and on the two
      // backgrounds being different.
      EXPECT_EQ(picture.pixelColor(200, 0), list->Background());
    }
    EXPECT_THROW(list->ListImages(0), Failure);
    EXPECT_THROW(list->ListImages(4), Failure);
  }
  EXPECT_EQ(ChartTypePictures::ImageList1().Background(), QColor(255, 255, 255));
  EXPECT_EQ(ChartTypePictures::ImageList2().Background(), QColor(235, 235, 235));
}

// Image 1 is the bar chart and image 3 the pie, each one above its chart type. Single pixels
// inside the shapes are sampled, so moving a shape in the drawing can break these checks.
TEST(ChartTypePictures, DrawEachKindInTheItemColours) {
  const ChartTypePictures& list = ChartTypePictures::ImageList1();
  const QImage bar = list.ListImages(1).toImage();
  const QImage pie = list.ListImages(3).toImage();
  // The fourth bar is red; the pie is blue over the top.
  EXPECT_EQ(bar.pixelColor(170, 140), QColor(255, 0, 0));
  EXPECT_EQ(pie.pixelColor(114, 40), QColor(0, 0, 255));
  EXPECT_NE(list.ListImages(1).toImage(), list.ListImages(2).toImage());
}

}  // namespace
}  // namespace pelmora
