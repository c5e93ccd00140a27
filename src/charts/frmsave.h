// frmSave: the save dialog. It takes a folder, a file name and a file type
// and writes the chart window's picture there in the format its extension names.
#pragma once

#include "charts/wizardwidgets.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {

class DirListBox;
class DriveListBox;
class PictureBox;
class SurfaceWidget;

class frmSave : public WizardDialog {
  Q_OBJECT

 public:
  // Loads the dialog, shows it modally and returns when it has closed.
  static void ShowModally();

  frmSave();

  // Takes the window's picture at the size of its client area into the file.
  void SaveFormImageToFile(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl, QString ImageFileName);

  // The file a save writes: the folder, the name, "." and the first three
  // characters of the type text; a root folder (ending in "/") gets no
  // second separator.
  static QString ChartFileName(const QString& folderPath, const QString& name, const QString& typeText);

  QLabel* Label2 = nullptr;
  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QString folderPath;

 private:
  void Form_Load();
  void Drive1_Change();
  void Command1_Click();
  void Cancel() override {}  // closing is all that Cancel does
};

}  // namespace pelmora
