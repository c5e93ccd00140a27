/*
 * Lets the user pick one of three chart pictures and leaves the choice in the shared chartType.
 * The boxes are plain labels without click signals, so eventFilter turns their mouse, key and
 * focus events into Picture1_Click, Picture1_DblClick and ShowFocus. Form_Load resets the choice
 * to -1, a click sets it, "Next Step" closes only once it is set, and Cancel puts it back to -1.
 */
#include "charts/frmtype.h"

#include "charts/chartdata.h"
#include "charts/charttypepictures.h"
#include "charts/wizardwidgets.h"
#include "platform/failure.h"
#include "platform/messagebox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace pelmora {

namespace {

// Becomes null by itself when the form is deleted, so closing needs no step to clear it.
QPointer<frmType>& DefaultInstance() {
  static QPointer<frmType> form;
  return form;
}

// Left edges in twips, indexed by chart type; the border below is in pixels.
constexpr std::array<double, 3> kPictureLeft{120, 3360, 6600};
constexpr int kPictureBorder = 2;

}  // namespace

frmType::frmType()
    : WizardDialog(QStringLiteral("frmType"), QStringLiteral("Graph type"), 9810, 4185),
      ImageList1(ChartTypePictures::ImageList1()),
      ImageList2(ChartTypePictures::ImageList2()) {
  Label1 = new QLabel(QStringLiteral("Choose your graph type"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
  // A label does not paint its background by default; without this the white set in the palette
  // would not show.
  Label1->setAutoFillBackground(true);
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
  Label1->setPalette(palette);
  Label1->setFont(DesignFont(9.75));
  SetTwipsGeometry(*Label1, 3338, 240, 3120, 375);

  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(kPictureBorder);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Labels take no focus by default. StrongFocus lets Tab and clicks reach the box, which the
    // key handling in eventFilter depends on.
    box->setFocusPolicy(Qt::StrongFocus);
    // The box sizes itself to its picture and its border.
    SetTwipsGeometry(*box, kPictureLeft[i], 840, 0, 0);
    // Must follow SetTwipsGeometry, which places the box with a size of 0. The border counts on
    // both sides, adding 4 pixels to each dimension.
    box->resize(ChartTypePictures::kWidth + 2 * kPictureBorder, ChartTypePictures::kHeight + 2 * kPictureBorder);
    box->installEventFilter(this);
    pictures_[i] = box;
  }

  cmdCancel = MakeButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 8240, 3600, 1440, 375);
  cmdOK = MakeButton(*this, QStringLiteral("cmdOK"), QStringLiteral("Next Step"), 6630, 3600, 1440, 375);
  connect(cmdOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdOK_Click(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdCancel_Click(); }); });

  setTabOrder(pictures_[0], pictures_[1]);
  setTabOrder(pictures_[1], pictures_[2]);
  setTabOrder(pictures_[2], cmdCancel);
  setTabOrder(cmdCancel, cmdOK);
  pictures_[0]->setFocus();
}

frmType::~frmType() = default;

void frmType::ShowDialog() {
  auto* form = new frmType;
  // Set before the modal run, so Loaded() finds the form while it is open.
  DefaultInstance() = form;
  ShowModalAndUnload(form, [form] { form->Form_Load(); });
}

frmType* frmType::Loaded() { return DefaultInstance().data(); }

QLabel* frmType::Picture1(int index) const {
  if (index < 0 || index >= int(pictures_.size())) throw Failure::SubscriptOutOfRange();
  return pictures_[std::size_t(index)];
}

void frmType::Form_Load() {
  CenterForm(*this);
  // Drops the choice of an earlier run, so cmdOK_Click cannot accept it without a new click.
  SharedChartData().chartType = -1;
  for (int i = 0; i < int(pictures_.size()); ++i) Picture1(i)->setPixmap(ImageList1.ListImages(i + 1));
}

void frmType::Picture1_Click(int index) {
  // All three boxes go back to their ImageList1 picture first, so that only the chosen one shows
  // its ImageList2 picture. The lists count from 1 and the boxes from 0: index 2 takes picture 3
  // and sets chartType 2.
  for (int j = 0; j < int(pictures_.size()); ++j) Picture1(j)->setPixmap(ImageList1.ListImages(j + 1));
  Picture1(index)->setPixmap(ImageList2.ListImages(index + 1));
  SharedChartData().chartType = std::int16_t(index);
}

void frmType::Picture1_DblClick(int index) {
  Picture1_Click(index);
  Unload();
}

void frmType::cmdOK_Click() {
  if (SharedChartData().chartType == -1) {
    MsgBox(QStringLiteral("Please, Click your choice graph..."));
    return;
  }
  Unload();
}

void frmType::cmdCancel_Click() {
  // A picture may have been clicked before Cancel, so its choice is undone here.
  SharedChartData().chartType = -1;
  Unload();
}

void frmType::ShowFocus(int index, bool focused) {
  // The focused picture's border is drawn in the highlight colour.
  QLabel* box = pictures_[std::size_t(index)];
  box->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
  QPalette look = palette();
  // A plain frame is drawn in the WindowText colour. Starting from the dialog's own palette each
  // time gives the box its normal colours back when focus leaves.
  if (focused) look.setColor(QPalette::WindowText, look.color(QPalette::Highlight));
  box->setPalette(look);
}

int frmType::PictureIndex(const QObject* watched) const {
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    if (pictures_[i] == watched) return int(i);
  }
  return -1;
}

bool frmType::eventFilter(QObject* watched, QEvent* event) {
  const int index = PictureIndex(watched);
  // Returning false lets the watched object handle the event as well; only a key that picks a
  // picture is consumed.
  if (index < 0) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      ShowFocus(index, event->type() == QEvent::FocusIn);
      return false;
    case QEvent::KeyPress: {
      // Space or Enter on the focused picture picks it, as a click does.
      const int key = static_cast<const QKeyEvent*>(event)->key();
      if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
      RunGuarded([this, index] { Picture1_Click(index); });
      return true;
    }
    default:
      break;
  }
  const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
  if (!mouse || mouse->button() != Qt::LeftButton) return false;
  switch (event->type()) {
    // A double click arrives as press, release, double click, release: the first release picks the
    // picture, and the last finds pressed_ at -1 and does nothing. Qt sends the release to the box
    // that was pressed even when the pointer has left it, hence the test against its rectangle.
    case QEvent::MouseButtonPress:
      pressed_ = index;
      break;
    case QEvent::MouseButtonRelease:
      // A click is a press and a release on the same box; the release that
      // ends a double click is none.
      if (pressed_ == index && pictures_[std::size_t(index)]->rect().contains(mouse->position().toPoint())) {
        RunGuarded([this, index] { Picture1_Click(index); });
      }
      pressed_ = -1;
      break;
    case QEvent::MouseButtonDblClick:
      pressed_ = -1;
      RunGuarded([this, index] { Picture1_DblClick(index); });
      break;
    default:
      break;
  }
  return false;
}

}  // namespace pelmora
