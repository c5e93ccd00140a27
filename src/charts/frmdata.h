// frmData: the titles-and-labels dialog, the second window of the chart
// wizard. "Draw Graph" copies the title, the axis labels and the legend
// labels into ChartData and scales the amounts for the chosen chart type;
// "Cancel" sets chartType to -1.
#pragma once

#include "charts/wizardwidgets.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

class frmData : public WizardDialog {
  Q_OBJECT

 public:
  static constexpr int kLabelRows = 12;

  ~frmData() override;

  // Loads the shared default instance, shows it modally, and unloads it
  // once it has closed.
  static void ShowDialog();
  // The loaded instance; null while none is.
  static frmData* Loaded();

  // Row k (0 to 11) of the legend labels.
  QLabel* Label3(int k) const;
  QLineEdit* txtLabel(int k) const;
  QLabel* amountLabel(int k) const;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* txtTitle = nullptr;
  QLineEdit* txtVertical = nullptr;
  QLineEdit* txtHorizontal = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmData();

  void MakeFrames();
  void MakeLabelRows();
  void SetFocusOrder();
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();
  void Cancel() override { cmdCancel_Click(); }
  void CollectChartText();

  std::array<QLabel*, kLabelRows> captions_{};
  std::array<QLineEdit*, kLabelRows> labels_{};
  std::array<QLabel*, kLabelRows> amounts_{};
};

}  // namespace pelmora
