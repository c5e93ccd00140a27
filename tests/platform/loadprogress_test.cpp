/*
 * Drives LoadProgress through Update and inspects the dialog it puts on screen, covering the row
 * count, the cancel answer and the delay.
 */
#include "platform/loadprogress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Searches the application's top-level windows for a visible progress dialog; null when there is
// none, so a dialog that exists but is hidden doesn't count.
QProgressDialog* ShownDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

TEST(LoadProgress, ShowsTheRowsOverTheWindowAndStopsOnCancel) {
  QWidget window;
  window.show();
  // With a delay of 0 the first Update already shows the dialog.
  LoadProgress progress(&window, 0);
  EXPECT_TRUE(progress.Update(1234));
  QProgressDialog* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->parentWidget(), &window);
  EXPECT_EQ(dialog->findChild<QLabel*>()->text(), QLocale().toString(1234) + QStringLiteral(" rows read"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Strelland"));
  auto* cancel = dialog->findChild<QAbstractButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_FALSE(progress.Update(2000));
  // The cancel must last: later updates keep answering false.
  EXPECT_FALSE(progress.Update(3000));
}

TEST(LoadProgress, ShowsNothingBeforeItsDelay) {
  // An hour in milliseconds, far longer than the test runs.
  LoadProgress progress(nullptr, 60 * 60 * 1000);
  EXPECT_TRUE(progress.Update(10));
  EXPECT_EQ(ShownDialog(), nullptr);
}

}  // namespace
}  // namespace pelmora
