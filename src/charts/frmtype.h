// frmType: the chart-type dialog, the first window of the chart wizard. Its
// one result is chartType: 0 bar, 1 line, 2 pie, or -1 when cancelled.
#pragma once

#include "charts/wizardwidgets.h"

#include <array>

class QLabel;
class QPushButton;

namespace pelmora {

class ChartTypePictures;

class frmType : public WizardDialog {
  Q_OBJECT

 public:
  ~frmType() override;

  // Loads the shared default instance, shows it modally, and unloads it
  // once it has closed.
  static void ShowDialog();
  // The loaded instance; null while none is.
  static frmType* Loaded();

  // Picture1(i) stands for chart type i.
  QLabel* Picture1(int index) const;

  QLabel* Label1 = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdOK = nullptr;
  const ChartTypePictures& ImageList1;
  const ChartTypePictures& ImageList2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmType();

  void Form_Load();
  void Picture1_Click(int index);
  void Picture1_DblClick(int index);
  void cmdOK_Click();
  void cmdCancel_Click();
  void Cancel() override { cmdCancel_Click(); }
  int PictureIndex(const QObject* watched) const;
  void ShowFocus(int index, bool focused);

  std::array<QLabel*, 3> pictures_{};
  int pressed_ = -1;  // the picture a left button went down on
};

}  // namespace pelmora
