/*
 * Asks for a drive, folder, name and type, and writes the chart window's picture to the file they
 * make up. The constructor builds the controls and ends with Form_Load, so a new dialog is ready
 * to show. A change of drive moves the folder list along; Save joins the folder, name and type
 * into a path, captures the chart window's surface and then closes the dialog.
 */
#include "charts/frmsave.h"

#include "charts/chartcapture.h"
#include "charts/chartdata.h"
#include "charts/frmgraph.h"
#include "platform/dirlistbox.h"
#include "platform/drivelistbox.h"
#include "platform/failure.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace pelmora {

namespace {

// Takes twips and sets pixels: at 15 twips to the pixel, a left of 360 becomes 24.
void Place(QWidget& control, int left, int top, int width, int height) {
  control.setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

}  // namespace

// The load step is empty because the constructor has already run Form_Load.
void frmSave::ShowModally() { ShowModalAndUnload(new frmSave, [] {}); }

frmSave::frmSave() : WizardDialog(QStringLiteral("frmSave"), QStringLiteral("Save Chart"), 4935, 3510) {

  Label2 = new QLabel(QStringLiteral("Drive:"), this);
  Place(*Label2, 360, 120, 615, 255);
  Drive1 = new DriveListBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Place(*Drive1, 1200, 120, 3375, 315);
  Dir1 = new DirListBox(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Place(*Dir1, 360, 600, 4215, 1665);
  Label1 = new QLabel(QStringLiteral("File name:"), this);
  Place(*Label1, 360, 2400, 855, 255);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Place(*Text1, 1200, 2400, 1815, 315);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // The type can also be typed in; NoInsert keeps such text out of the list.
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Place(*Combo1, 3120, 2400, 1455, 315);
  Command1 = new QPushButton(QStringLiteral("Save"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Place(*Command1, 2040, 2880, 1215, 375);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Place(*Command2, 3360, 2880, 1215, 375);
  // With neither button default or auto-default, Qt's default-button handling does not turn Enter
  // in the name field into a Save or Cancel click.
  for (QPushButton* button : {Command1, Command2}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  connect(Drive1, &DriveListBox::Change, this, [this] { RunGuarded([this] { Drive1_Change(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });

  Form_Load();
}

void frmSave::Form_Load() {
  CenterForm(*this);
  Combo1->addItems({QStringLiteral("BMP (*.BMP)"), QStringLiteral("JPG (*.JPG)"), QStringLiteral("PNG (*.PNG)"),
                    QStringLiteral("GIF (*.GIF)")});
  Combo1->setCurrentIndex(0);
  Combo1->setEditText(Combo1->itemText(0));
  switch (SharedChartData().chartType) {
    case 0: setWindowTitle(QStringLiteral("Save Bar Chart")); break;
    case 1: setWindowTitle(QStringLiteral("Save Line Chart")); break;
    case 2: setWindowTitle(QStringLiteral("Save Pie Chart")); break;
    // Without a chart type the title stays "Save Chart", as the constructor set it.
    default: break;
  }
  Text1->setText(QStringLiteral("Graph1"));
  setTabOrder(Text1, Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Drive1);
  setTabOrder(Drive1, Dir1);
  setTabOrder(Dir1, Combo1);
  Text1->setFocus();
  // The 6 is the length of "Graph1": the whole name is selected, so typing replaces it. It has to
  // change along with the default name.
  Text1->setSelection(0, 6);
}

void frmSave::Drive1_Change() {
  try {
    Dir1->setPath(Drive1->Drive());
  } catch (const Failure&) {
    // The list stays usable: it goes back to the drive of the folder shown.
    const QSignalBlocker quiet(Drive1);
    // Signals are blocked so that setting the drive back does not emit Change and run this handler
    // again.
    Drive1->setDrive(DriveListBox::RootOf(Dir1->Path()));
    MsgBox(QStringLiteral("Device unavailable"));
  }
}

// "C:/charts", "Graph1" and "BMP (*.BMP)" give "C:/charts/Graph1.BMP"; the folder "C:/" gives
// "C:/Graph1.BMP".
QString frmSave::ChartFileName(const QString& folderPath, const QString& name, const QString& typeText) {
  const QString extension = typeText.left(3);
  const QString separator = folderPath.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
  return folderPath + separator + name + QLatin1Char('.') + extension;
}

void frmSave::Command1_Click() {
  if (Text1->text().isEmpty()) {
    MsgBox(QStringLiteral("Please, Edit file name..."), kMsgOkOnly);
    return;
  }
  folderPath = Dir1->Path();
  const QString fileName = ChartFileName(folderPath, Text1->text(), Combo1->currentText());
  // Default() loads and draws the chart window first if it is not open. Unload comes last, so an
  // exception from the capture or the write leaves the dialog open with its entries.
  frmGraph& chart = frmGraph::Default();
  SaveFormImageToFile(chart.Surface(), *chart.Picture1, fileName);
  Unload();
}

void frmSave::SaveFormImageToFile(SurfaceWidget& ContainerForm, PictureBox& PictureBoxControl,
                                  QString ImageFileName) {
  // The lambda refers to this call's own ImageFileName, so it may only be run before the call
  // returns.
  CaptureFormImage(ContainerForm, PictureBoxControl,
                   [&ImageFileName](const QImage& image) { SaveImageFile(image, ImageFileName); });
}

}  // namespace pelmora
