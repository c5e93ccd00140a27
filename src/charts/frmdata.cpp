/*
 * Shows the dialog that asks for a chart's title, axis labels and legend texts, and prepares the
 * shared chart record for drawing. ShowDialog creates the form, and Form_Load fills its rows from
 * the record. OK copies the texts back and computes the scaled values or slice angles for the
 * chosen type, while Cancel marks that no chart is wanted. Both then unload the form, so whoever
 * opened it learns the outcome from the shared record.
 */
#include "charts/frmdata.h"

#include "charts/chartdata.h"
#include "charts/chartscaling.h"
#include "charts/wizardwidgets.h"
#include "platform/conversions.h"
#include "platform/failure.h"
#include "platform/messagebox.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace pelmora {

namespace {

// The QPointer clears itself when the form is deleted, so Loaded then returns null, not a dangling
// pointer.
QPointer<frmData>& DefaultInstance() {
  static QPointer<frmData> form;
  return form;
}

const QColor kFrameCaptionColor(192, 0, 0);
const QColor kHeaderColor(0, 0, 192);

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height) {
  auto* label = new QLabel(caption, &parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Frames colour their captions; their labels keep the usual text colour.
  SetTextColor(*label, Qt::black);
  SetTwipsGeometry(*label, left, top, width, height);
  return label;
}

// MakeLabel sets left alignment and black text, so the header's own settings must follow it.
// Headers share one row and size; only the left edge varies.
QLabel* MakeHeader(QWidget& parent, const QString& name, const QString& caption, double left) {
  QLabel* header = MakeLabel(parent, name, caption, left, 360, 1215, 255);
  header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  header->setFont(DesignFont(12));
  SetTextColor(*header, kHeaderColor);
  return header;
}

QLineEdit* MakeTextBox(QWidget& parent, const QString& name, const QString& text, double left, double top,
                       double width, double height) {
  auto* box = new QLineEdit(text, &parent);
  box->setObjectName(name);
  SetTwipsGeometry(*box, left, top, width, height);
  return box;
}

QGroupBox* MakeFrame(QWidget& parent, const QString& name, const QString& caption, double left, double top,
                     double width, double height) {
  auto* frame = new QGroupBox(caption, &parent);
  frame->setObjectName(name);
  SetTextColor(*frame, kFrameCaptionColor);
  SetTwipsGeometry(*frame, left, top, width, height);
  return frame;
}

// A 32-bit amount as the value it reads as (0.1, not 0.100000001490116).
double SingleValue(float amount) { return QString::number(amount, 'g', 7).toDouble(); }

}  // namespace

frmData::frmData()
    : WizardDialog(QStringLiteral("frmData"), QStringLiteral("Chart Title and Labels"), 8775, 6000) {
  // The order matters: the label rows are children of Frame1, and SetFocusOrder needs the text
  // boxes and both buttons to exist.
  MakeFrames();
  MakeLabelRows();
  cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), QStringLiteral("Draw Graph"), 5520, 5400, 1455, 375);
  cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 7080, 5400, 1455, 375);
  connect(cmdOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdOK_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdCancel_Click(); }); });
  SetFocusOrder();
}

frmData::~frmData() = default;

void frmData::MakeFrames() {
  Frame2 = MakeFrame(*this, QStringLiteral("Frame2"), QStringLiteral(" Chart Title "), 240, 120, 4575, 1215);
  Label2 = MakeLabel(*Frame2, QStringLiteral("Label2"), QStringLiteral("Chart title:"), 120, 480, 855, 375);
  txtTitle = MakeTextBox(*Frame2, QStringLiteral("txtTitle"), QStringLiteral("Presentation"), 960, 480, 3495, 315);

  Frame3 = MakeFrame(*this, QStringLiteral("Frame3"), QStringLiteral(" Vertical and Horizontal Label "), 4920, 120,
                     3615, 1215);
  Label1 = MakeLabel(*Frame3, QStringLiteral("Label1"), QStringLiteral("Vertical Label:"), 120, 360, 1215, 375);
  txtVertical =
      MakeTextBox(*Frame3, QStringLiteral("txtVertical"), QStringLiteral("Thousand Dollars"), 1440, 360, 2055, 315);
  Label4 = MakeLabel(*Frame3, QStringLiteral("Label4"), QStringLiteral("Horizontal Label:"), 120, 720, 1215, 375);
  txtHorizontal =
      MakeTextBox(*Frame3, QStringLiteral("txtHorizontal"), QStringLiteral("Years"), 1440, 720, 2055, 315);

  Frame1 = MakeFrame(*this, QStringLiteral("Frame1"), QStringLiteral(" Legend Labels "), 240, 1560, 8295, 3615);
  Label6 = MakeHeader(*Frame1, QStringLiteral("Label6"), QStringLiteral("Caption"), 1080);
  Label7 = MakeHeader(*Frame1, QStringLiteral("Label7"), QStringLiteral("Amount"), 2640);
  Label5 = MakeHeader(*Frame1, QStringLiteral("Label5"), QStringLiteral("Caption"), 5400);
  Label8 = MakeHeader(*Frame1, QStringLiteral("Label8"), QStringLiteral("Amount"), 6720);
}

void frmData::MakeLabelRows() {
  for (int k = 0; k < kLabelRows; ++k) {
    // Six rows go in the left column and the rest in the right, each column starting again at the
    // top: rows 1 and 7 both lie at 720 + 480 = 1200 twips.
    const bool left = k < 6;
    const double y = 720 + 480 * (left ? k : k - 6);
    // From k = 9 the captions have two digits ("Label #10:") and need more width. They start
    // further left, yet both kinds end at 5175 (4440 + 735 and 4320 + 855), just before the box at
    // 5280.
    const double captionX = left ? 240 : (k < 9 ? 4440 : 4320);
    const double captionWidth = k < 9 ? 735 : 855;
    const double boxX = left ? 1080 : 5280;
    const double amountX = left ? 2640 : 6840;
    const std::size_t slot = std::size_t(k);
    captions_[slot] = MakeLabel(*Frame1, QStringLiteral("Label3_%1").arg(k), QStringLiteral("Label #%1:").arg(k + 1),
                                captionX, y, captionWidth, 375);
    labels_[slot] = MakeTextBox(*Frame1, QStringLiteral("txtLabel_%1").arg(k), QString(), boxX, y, 1455, 315);
    amounts_[slot] = MakeLabel(*Frame1, QStringLiteral("amountLabel_%1").arg(k), QString(), amountX, y, 1215, 315);
    // An amount is only shown, not edited; the drawn frame sets it off as a field of its own.
    amounts_[slot]->setFrameStyle(QFrame::Box | QFrame::Plain);
  }
}

void frmData::SetFocusOrder() {
  // Tab goes from the title through the legend boxes to the buttons, and reaches the two axis
  // labels last, although they stand near the top.
  QList<QWidget*> order{txtTitle};
  for (QLineEdit* box : labels_) order.append(box);
  order << cmdOK << cmdCancel << txtVertical << txtHorizontal;
  for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
  for (QWidget* widget : order) {
    // Only the text boxes are filtered, for the selection made in eventFilter; the cast skips the
    // buttons.
    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->installEventFilter(this);
  }
  txtTitle->setFocus();
}

void frmData::ShowDialog() {
  auto* form = new frmData;
  // Set before the form is passed on, so Loaded can already find it while it loads and runs.
  DefaultInstance() = form;
  ShowModalAndUnload(form, [form] { form->Form_Load(); });
}

frmData* frmData::Loaded() { return DefaultInstance().data(); }

// Rows count from 0, as in the two accessors below; an index outside them throws before the array
// is touched.
QLabel* frmData::Label3(int k) const {
  if (k < 0 || k >= kLabelRows) throw Failure::SubscriptOutOfRange();
  return captions_[std::size_t(k)];
}

QLineEdit* frmData::txtLabel(int k) const {
  if (k < 0 || k >= kLabelRows) throw Failure::SubscriptOutOfRange();
  return labels_[std::size_t(k)];
}

QLabel* frmData::amountLabel(int k) const {
  if (k < 0 || k >= kLabelRows) throw Failure::SubscriptOutOfRange();
  return amounts_[std::size_t(k)];
}

void frmData::Form_Load() {
  CenterForm(*this);
  ChartData& chart = SharedChartData();
  // Items count from 1 in amounts and amountTexts, but rows and gridLabels count from 0: item 3
  // fills row 2 from gridLabels(2) and amounts(3). A count above kLabelRows ends in the subscript
  // failure of txtLabel.
  for (chart.itemIndex = 1; chart.itemIndex <= chart.itemCount; ++chart.itemIndex) {
    const int row = chart.itemIndex - 1;
    const double amount = SingleValue(chart.amounts(chart.itemIndex));
    txtLabel(row)->setText(chart.gridLabels(row));
    amountLabel(row)->setText(SignPaddedText(amount));
    chart.amountTexts(chart.itemIndex) = PlainNumberText(amount);
  }
  // With four items, rows 0 to 3 can be edited and the others are greyed out. With none, the whole
  // list is disabled.
  for (int k = 0; k < kLabelRows; ++k) txtLabel(k)->setEnabled(k < chart.itemCount);
  // A pie has no axes, so the frame with the axis labels is hidden; its boxes keep their texts.
  Frame3->setVisible(chart.chartType != 2);
}

void frmData::cmdOK_Click() {
  ChartData& chart = SharedChartData();
  chart.drawCount = chart.itemCount;
  CollectChartText();
  // Bars and lines need heights relative to the largest amount, a pie needs angles. Any other type
  // gets neither.
  if (chart.chartType == 0 || chart.chartType == 1) ScaleToMaximum(chart);
  if (chart.chartType == 2) ComputeSliceAngles(chart);
  Unload();
}

void frmData::cmdCancel_Click() {
  // The type -1 stands for no chart. The texts typed here are dropped, as only OK collects them.
  SharedChartData().chartType = -1;
  Unload();
}

void frmData::CollectChartText() {
  ChartData& chart = SharedChartData();
  chart.chartTitle = txtTitle->text();
  chart.verticalLabel = txtVertical->text();
  chart.horizontalLabel = txtHorizontal->text();
  // Row k goes to slot k + 1, which matches the numbering of amounts and leaves slot 0 alone.
  // Disabled rows are copied too, so texts of an earlier, longer chart don't linger.
  for (int k = 0; k < kLabelRows; ++k) chart.legendLabels(k + 1) = txtLabel(k)->text();
}

bool frmData::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Selecting the whole text on entry lets typing replace it. The event isn't consumed here, so
    // the box still handles its focus as usual.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->setSelection(0, int(box->text().size()));
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pelmora
