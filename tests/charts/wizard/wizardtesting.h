// What the wizard's tests share: a fresh ChartData, message boxes recorded,
// modal dialogs acted on from inside their real modal loop, and the chart
// window's launches counted.
#pragma once

#include "charts/chartdata.h"
#include "charts/realmodalloop.h"
#include "support/msgboxrecorder.h"
#include "support/qtprinters.h"

#include <QLocale>
#include <QWidget>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace pelmora::test {

class WizardTest : public ::testing::Test {
 public:
  using Action = std::function<void(QWidget&)>;

  WizardTest();
  ~WizardTest() override;

  // The next modal dialogs, in order, are handed to these actions; a dialog
  // beyond them fails the test and is closed.
  void Expect(std::initializer_list<Action> actions);
  // Shows a dialog of the wizard modally; act runs on it while it is shown.
  template <typename Form>
  void ShowForm(const std::function<void(Form&)>& act) {
    Expect({[act](QWidget& dialog) {
      auto* form = qobject_cast<Form*>(&dialog);
      ASSERT_NE(form, nullptr) << dialog.objectName().toStdString();
      act(*form);
    }});
    Form::ShowDialog();
  }
  // Names of the dialogs shown modally so far.
  const QStringList& Shown() const { return loop_.Shown(); }
  // Runs the action on the dialog as a later event of its modal loop.
  void Later(QWidget& dialog, Action action) { loop_.Later(dialog, std::move(action)); }
  // How often the chart window was shown.
  static int ChartWindowLaunches();

  ChartData& Chart() const { return SharedChartData(); }
  // What an accepted hand-off of the amounts leaves, with the captions A, B, C...
  void HandOver(const std::vector<float>& amounts);

  MessageBoxRecorder boxes_;

 private:
  RealModalLoop loop_;
  QLocale locale_;
};

// Typical actions.
void ClickWidget(QWidget& widget);
void DoubleClickWidget(QWidget& widget);
WizardTest::Action ClickButton(const char* name);  // cmdOK, cmdCancel
WizardTest::Action PickType(int type);             // clicks Picture1(type), then "Next Step"

// A locale made default for the life of the object.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) : saved_() { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

}  // namespace pelmora::test
