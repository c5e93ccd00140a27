// The save dialog: its load, the file it names, and Save and Cancel pressed
// while it is modal.
#include "charts/chartdata.h"
#include "charts/frmgraph.h"
#include "charts/frmsave.h"
#include "charts/graph/chartwindowfixture.h"
#include "charts/realmodalloop.h"
#include "platform/dirlistbox.h"
#include "platform/drivelistbox.h"
#include "platform/modal.h"
#include "platform/surfacewidget.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ChartWindowFixture;

struct CaptionCase {
  std::int16_t chartType;
  const char* caption;
};

class SaveCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SaveCaptionTest, FollowsTheChartType) {
  // Set before the dialog is built, because its caption is settled as it loads; no chart window is
  // needed.
  SharedChartData().chartType = GetParam().chartType;
  frmSave dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(ChartTypes, SaveCaptionTest,
                         ::testing::Values(CaptionCase{0, "Save Bar Chart"}, CaptionCase{1, "Save Line Chart"},
                                           CaptionCase{2, "Save Pie Chart"}, CaptionCase{-1, "Save Chart"}));

TEST(SaveDialog, LoadsWithTheFourTypesGraph1SelectedAndTheCurrentFolder) {
  // The dialog starts in the process's folder, so the expected drive and folder both come from
  // here.
  const QString here = QDir::currentPath();
  frmSave dialog;
  ASSERT_EQ(dialog.Combo1->count(), 4);
  EXPECT_EQ(dialog.Combo1->itemText(0), QStringLiteral("BMP (*.BMP)"));
  EXPECT_EQ(dialog.Combo1->itemText(1), QStringLiteral("JPG (*.JPG)"));
  EXPECT_EQ(dialog.Combo1->itemText(2), QStringLiteral("PNG (*.PNG)"));
  EXPECT_EQ(dialog.Combo1->itemText(3), QStringLiteral("GIF (*.GIF)"));
  EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("BMP (*.BMP)"));
  EXPECT_EQ(dialog.Text1->text(), QStringLiteral("Graph1"));
  EXPECT_EQ(dialog.Text1->selectedText(), QStringLiteral("Graph1"));
  EXPECT_EQ(dialog.focusWidget(), dialog.Text1);
  EXPECT_EQ(dialog.Dir1->Path(), here);
  EXPECT_EQ(dialog.Drive1->Drive(), DriveListBox::RootOf(here));
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowCloseButtonHint));
}

struct NameCase {
  const char* name;
  const char* folder;
  const char* text;
  const char* type;
  const char* file;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

// The type is cut to three characters and keeps its case: "BMP (*.BMP)" gives ".BMP", a typed
// "jpeg" gives ".jpe", and an empty one leaves just the point. The folder "/" already ends in a
// separator, so it joins with "Graph1" to "/Graph1" without a second one.
TEST_P(FileNameTest, JoinsFolderNameAndTheFirstThreeCharactersOfTheType) {
  const NameCase& c = GetParam();
  EXPECT_EQ(frmSave::ChartFileName(QString::fromLatin1(c.folder), QString::fromLatin1(c.text),
                                   QString::fromLatin1(c.type)),
            QString::fromLatin1(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(NameCase{"RootFolderGetsNoSecondSeparator", "/", "Graph1", "BMP (*.BMP)", "/Graph1.BMP"},
                      NameCase{"OtherFolderGetsOne", "/tmp/charts", "Graph1", "BMP (*.BMP)", "/tmp/charts/Graph1.BMP"},
                      NameCase{"TypedJpegGivesJpe", "/tmp", "Graph1", "jpeg", "/tmp/Graph1.jpe"},
                      NameCase{"OneTypedCharacter", "/tmp", "Graph1", "x", "/tmp/Graph1.x"},
                      NameCase{"EmptiedTypeEndsInThePoint", "/tmp", "Graph1", "", "/tmp/Graph1."},
                      NameCase{"BlanksAreAName", "/tmp", "   ", "GIF (*.GIF)", "/tmp/   .GIF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the save dialog from the chart window's Ctrl+S and acts on it while it is modal.
class SaveDialogTest : public ::testing::Test, protected ChartWindowFixture {
 protected:
  // Acts from inside the dialog's real modal loop.
  void WhileModal(const std::function<void(frmSave&)>& act) {
    frmGraph& window = Open();
    // Registered before the key is sent: keyClick() returns only once the dialog's loop has ended,
    // so the action must already be waiting. Capturing by reference works because it runs before
    // this method returns.
    loop_.Expect({[&](QWidget& modal) {
      auto& dialog = dynamic_cast<frmSave&>(modal);
      opened_ = &dialog;
      act(dialog);
    }});
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // Fails if the shortcut opened no dialog, in which case the action and its checks never ran.
    EXPECT_EQ(loop_.Shown(), QStringList{QStringLiteral("frmSave")});
    // Needed before the next check: the deletion is deferred, and the pointer is null only once it
    // has run.
    FlushDeletes();
    EXPECT_TRUE(opened_.isNull());  // the command ends with the dialog unloaded
  }

  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Names of the plain files in the temporary folder, so an empty list means that nothing was
  // saved there.
  QStringList Written() const { return QDir(dir_.Path(QString())).entryList(QDir::Files); }

  test::TempDir dir_;
  test::MessageBoxRecorder boxes_;
  test::RealModalLoop loop_;
  // The dialog the last WhileModal() acted on; null again once it is destroyed.
  QPointer<frmSave> opened_;
};

// Each parameter is an index into Combo1 and into both arrays of the test.
class SaveTypeTest : public SaveDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(SaveTypeTest, SaveWritesTheChosenFormatUnderItsExtensionAndUnloadsTheDialog) {
  const char* extensions[] = {"BMP", "JPG", "PNG", "GIF"};
  const char* formats[] = {"bmp", "jpeg", "png", "gif"};
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    dialog.Combo1->setCurrentIndex(GetParam());
    Click(dialog.Command1);
    EXPECT_TRUE(dialog.isHidden());
  });
  const QString file = QStringLiteral("Graph1.") + QString::fromLatin1(extensions[GetParam()]);
  EXPECT_EQ(Written(), QStringList{file});
  QImageReader reader(dir_.Path(file));
  // Judges by the bytes, so a BMP written under the name Graph1.PNG would be caught.
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), QByteArray(formats[GetParam()]));
  // The chart window is still loaded after the dialog is gone, and the picture is as large as its
  // surface.
  EXPECT_EQ(reader.read().size(), frmGraph::Loaded()->Surface().size());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FourTypes, SaveTypeTest, ::testing::Values(0, 1, 2, 3));

TEST_F(SaveDialogTest, AMinimizeDuringTheLoopEndsNothingAndItsCloseIsCancel) {
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    dialog.showMinimized();
    // Put off rather than done at once, so that the loop gets to see the minimized dialog before
    // it is restored and closed.
    loop_.Later(dialog, [&](QWidget& shown) {
      EXPECT_FALSE(shown.isHidden());
      shown.showNormal();
      shown.close();
    });
  });
  EXPECT_TRUE(Written().isEmpty());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(SaveDialogTest, ATypedTypeGivesItsFirstThreeCharacters) {
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    // Replaces the list's entry, so the type comes from the edit text and not from an item.
    dialog.Combo1->lineEdit()->clear();
    QTest::keyClicks(dialog.Combo1->lineEdit(), QStringLiteral("jpeg"));
    Click(dialog.Command1);
  });
  // "jpeg" is cut to "jpe", and a file is still written under that extension.
  EXPECT_EQ(Written(), QStringList{QStringLiteral("Graph1.jpe")});
}

TEST_F(SaveDialogTest, AnEmptyNameIsRefusedWithTheMessageAndTheDialogStaysOpen) {
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    dialog.Text1->clear();
    Click(dialog.Command1);
    // An ASSERT, because the next lines read the box at index 0.
    ASSERT_EQ(boxes_.Boxes().size(), 1);
    EXPECT_EQ(boxes_.Boxes()[0].text, QStringLiteral("Please, Edit file name..."));
    EXPECT_EQ(boxes_.Boxes()[0].style, kMsgOkOnly);
    EXPECT_EQ(boxes_.Boxes()[0].title, QStringLiteral("Strelland"));
    EXPECT_FALSE(dialog.isHidden());
    // The refused save left the dialog modal; without this Cancel the loop would go on and
    // WhileModal() wouldn't get back.
    Click(dialog.Command2);
  });
  EXPECT_TRUE(Written().isEmpty());
}

TEST_F(SaveDialogTest, AFileThatCantBeWrittenIsReportedAndTheDialogStaysOpen) {
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    // The name is joined to the folder as typed, so the path leads into a subfolder that doesn't
    // exist and the write fails.
    dialog.Text1->setText(QStringLiteral("no-such-folder/Graph1"));
    Click(dialog.Command1);
    EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Path/File access error")});
    EXPECT_FALSE(dialog.isHidden());
    Click(dialog.Command2);
  });
  EXPECT_TRUE(Written().isEmpty());
}

TEST_F(SaveDialogTest, CancelWritesNothing) {
  WhileModal([&](frmSave& dialog) {
    dialog.Dir1->setPath(dir_.Path(QString()));
    Click(dialog.Command2);
  });
  EXPECT_TRUE(Written().isEmpty());
  EXPECT_TRUE(boxes_.Boxes().isEmpty());
}

TEST_F(SaveDialogTest, ADriveThatCantBeReadIsReportedAndTheListsStayUsable) {
  WhileModal([&](frmSave& dialog) {
    const QString folder = dialog.Dir1->Path();
    // Appended as the last item and then selected, which sets off the change of drive.
    dialog.Drive1->addItem(QStringLiteral("/no-such-volume"));
    dialog.Drive1->setCurrentIndex(dialog.Drive1->count() - 1);
    EXPECT_EQ(boxes_.Texts(), QStringList{QStringLiteral("Device unavailable")});
    // The failed change is undone in both lists: the folder is as before and the drive goes back
    // to the folder's root.
    EXPECT_EQ(dialog.Dir1->Path(), folder);
    EXPECT_EQ(dialog.Drive1->Drive(), DriveListBox::RootOf(folder));
    // A readable path then works as usual: setting it on the drive list moves the folder list too.
    dialog.Drive1->setDrive(dir_.Path(QString()));
    EXPECT_EQ(dialog.Dir1->Path(), QDir::cleanPath(dir_.Path(QString())));
    Click(dialog.Command2);
  });
}

TEST(FolderList, WalksIntoAFolderWithoutChangingTheProcesssFolder) {
  const QString here = QDir::currentPath();
  test::TempDir dir;
  QDir(dir.Path(QString())).mkpath(QStringLiteral("alpha"));
  QDir(dir.Path(QString())).mkpath(QStringLiteral("beta"));
  DirListBox list;
  list.setPath(dir.Path(QString()));
  // Matched by ending, so the item's text may hold more than the bare name; value(0) gives null
  // for no match, which the next line catches.
  QListWidgetItem* beta = list.findItems(QStringLiteral("beta"), Qt::MatchEndsWith).value(0);
  ASSERT_NE(beta, nullptr);
  ASSERT_FALSE(list.findItems(QStringLiteral("alpha"), Qt::MatchEndsWith).isEmpty());
  // Emits the activation directly, in place of a double click or Enter.
  emit list.itemActivated(beta);
  EXPECT_EQ(list.Path(), QDir::cleanPath(dir.Path(QStringLiteral("beta"))));
  EXPECT_EQ(QDir::currentPath(), here);
  list.setPath(QStringLiteral("/"));
  EXPECT_EQ(list.Path(), QStringLiteral("/"));
}

}  // namespace
}  // namespace pelmora
