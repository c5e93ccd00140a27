/*
 * Gives each wizard test fresh shared chart data and replaces the chart window by a launch counter
 * while the fixture lives. HandOver fills in the items, Expect queues actions for coming dialogs,
 * and the click helpers build such actions. Actions must be queued before the dialog is shown,
 * because its modal loop runs them.
 */
#include "wizardtesting.h"

#include "charts/chartwizard.h"
#include "charts/frmtype.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace pelmora::test {

namespace {

int& Launches() {
  static int launches = 0;
  return launches;
}

}  // namespace

WizardTest::WizardTest() {
  SharedChartData() = ChartData{};
  Launches() = 0;
  SetChartWindowLauncher([] { ++Launches(); });
}

WizardTest::~WizardTest() { SetChartWindowLauncher(nullptr); }

void WizardTest::Expect(std::initializer_list<Action> actions) { loop_.Expect(actions); }

void WizardTest::HandOver(const std::vector<float>& amounts) {
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    // {5, 10} gives amounts(1) = 5 with gridLabels(0) = "A": the two count from different bases.
    SharedChartData().amounts(int(i) + 1) = amounts[i];
    SharedChartData().gridLabels(int(i)) = QString(QChar('A' + int(i)));
  }
  SharedChartData().itemCount = std::int16_t(amounts.size());
  SharedChartData().handOffRejected = false;
}

int WizardTest::ChartWindowLaunches() { return Launches(); }

void ClickWidget(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }

void DoubleClickWidget(QWidget& widget) {
  QTest::mouseDClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

WizardTest::Action ClickButton(const char* name) {
  return [name](QWidget& dialog) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    // A failed ASSERT leaves only this action, without a click.
    ASSERT_NE(button, nullptr) << name;
    ClickWidget(*button);
  };
}

WizardTest::Action PickType(int type) {
  return [type](QWidget& dialog) {
    auto* form = qobject_cast<frmType*>(&dialog);
    ASSERT_NE(form, nullptr) << dialog.objectName().toStdString();
    ClickWidget(*form->Picture1(type));
    ClickWidget(*form->cmdOK);
  };
}

}  // namespace pelmora::test
