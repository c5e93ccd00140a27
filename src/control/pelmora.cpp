// Pelmora: creation, layout at each paint and resize, and the event relay.
#include "control/pelmora.h"

#include "control/celleditor.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/colors.h"
#include "platform/designfont.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QFont>
#include <QResizeEvent>
#include <algorithm>

namespace pelmora {

namespace {

const QString kCreditText = QStringLiteral("Pelmora grid control by Strelland");

}  // namespace

Pelmora::Pelmora(QWidget* parent) : QWidget(parent) {
  // Inner components with their design settings, before Initialize.
  flxGrid = new FlexGrid(this);
  flxGrid->setObjectName(QStringLiteral("flxGrid"));
  // The control lays the grid out at each of its own paints, so the grid
  // must not hide the control from the painting.
  flxGrid->setAttribute(Qt::WA_OpaquePaintEvent, false);
  flxGrid->setLeft(120);
  flxGrid->setTop(120);
  flxGrid->setWidth(4335);
  flxGrid->setHeight(855);
  flxGrid->setRows(2);
  flxGrid->setCols(2);
  flxGrid->setFixedRows(1);
  flxGrid->setFixedCols(1);
  flxGrid->setBackColor(kSysWindowBackground);
  flxGrid->setForeColor(kSysWindowText);
  flxGrid->setBackColorFixed(kSysButtonFace);
  flxGrid->setForeColorFixed(kSysButtonText);
  flxGrid->setBackColorSel(kSysHighlight);
  flxGrid->setForeColorSel(kSysHighlightText);
  flxGrid->setBackColorBkg(0x808080);
  flxGrid->setGridColor(0xC0C0C0);
  flxGrid->setGridColorFixed(0);
  flxGrid->setFont(DesignFont());

  Data1 = new DataControl(this);
  Data1->setObjectName(QStringLiteral("Data1"));
  Data1->setConnect(QStringLiteral("Access"));
  Data1->setExclusive(false);
  Data1->setReadOnly(false);
  Data1->setCaption(QStringLiteral("Data1"));
  Data1->setBoundGrid(flxGrid);
  Data1->setProgressWindow(this);

  txtCell = new CellEditor(this);
  txtCell->setObjectName(QStringLiteral("txtCell"));
  txtCell->setGeometry(TwipsToPixelsX(1560), TwipsToPixelsY(600), TwipsToPixelsX(1215), TwipsToPixelsY(210));

  picButtons = new PictureBox(this);
  picButtons->setObjectName(QStringLiteral("picButtons"));
  picButtons->setFont(DesignFont());
  picButtons->setHeightTwips(420);

  // The control's MousePointer shows over its own surface only.
  flxGrid->setCursor(Qt::ArrowCursor);
  picButtons->setCursor(Qt::ArrowCursor);
  txtCell->setCursor(Qt::IBeamCursor);

  resize(TwipsToPixelsX(kDesignWidth), TwipsToPixelsY(kDesignHeight));
  ConnectRelays();
  Initialize();
}

Pelmora::~Pelmora() = default;

void Pelmora::Initialize() {
  // Positions and sizes of the inner components are in twips from here on.
  flxGrid->setVisible(true);
  flxGrid->setRows(2);
  flxGrid->setCols(2);
  flxGrid->setTop(0);
  flxGrid->setLeft(0);
  flxGrid->setWidth(WidthTwips());

  txtCell->setVisible(false);

  flxGrid->setRow(1);
  flxGrid->setColSel(0);

  picButtons->setAutoRedraw(true);
  picButtons->setForeColor(PaletteColor(8));
  picButtons->Print(kCreditText);
  picButtons->setHeightTwips(picButtons->TextHeight(QStringLiteral("Pelmora")));
  picButtons->setGeometry(0, height() - picButtons->height(), width(), picButtons->height());

  movingRow = false;
}

double Pelmora::WidthTwips() const { return PixelsToTwipsX(width()); }
double Pelmora::HeightTwips() const { return PixelsToTwipsY(height()); }
void Pelmora::setWidthTwips(double twips) { resize(TwipsToPixelsX(twips), height()); }

QWidget& Pelmora::CellEditorWidget() const { return *txtCell; }
QWidget& Pelmora::CreditStrip() const { return *picButtons; }

void Pelmora::paintEvent(QPaintEvent*) {
  RunGuarded([&] {
    flxGrid->setWidth(WidthTwips());
    // A control lower than its strip leaves the grid no height at all.
    const float gridHeight = float(HeightTwips()) - float(picButtons->HeightTwips());
    flxGrid->setHeight(std::max(0.0f, gridHeight));
    BringGridToFront();
    FollowGridWithEditor();
  });
}

void Pelmora::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RunGuarded([&] {
    // The strip is docked to the bottom edge across the full width.
    picButtons->setGeometry(0, height() - picButtons->height(), width(), picButtons->height());
    if (float(WidthTwips()) < float(kDesignWidth)) setWidthTwips(kDesignWidth);
    flxGrid->setWidth(WidthTwips());
    BringGridToFront();
    FollowGridWithEditor();
  });
}

void Pelmora::BringGridToFront() {
  // An open editor stays in front of the grid it edits: the grid goes in
  // front of everything else, right under the editor.
  if (txtCell->isHidden())
    flxGrid->ZOrder();
  else
    flxGrid->stackUnder(txtCell);
}

void Pelmora::ConnectRelays() {
  // The eleven plain relays raise the event and do nothing else.
  connect(flxGrid, &FlexGrid::Compare, this, [this](int, int, int&) { emit Compare(); });
  connect(flxGrid, &FlexGrid::DblClick, this, &Pelmora::DblClick);
  connect(flxGrid, &FlexGrid::EnterCell, this, &Pelmora::EnterCell);
  connect(flxGrid, &FlexGrid::KeyDown, this, [this](int&, int) { emit KeyDown(); });
  connect(flxGrid, &FlexGrid::KeyUp, this, [this](int&, int) { emit KeyUp(); });
  connect(flxGrid, &FlexGrid::MouseDown, this, [this](int, int, double, double) { emit MouseDown(); });
  connect(flxGrid, &FlexGrid::MouseMove, this, [this](int, int, double, double) { emit MouseMove(); });
  connect(flxGrid, &FlexGrid::MouseUp, this, [this](int, int, double, double) { emit MouseUp(); });
  connect(flxGrid, &FlexGrid::RowColChange, this, &Pelmora::RowColChange);
  connect(flxGrid, &FlexGrid::SelChange, this, &Pelmora::SelChange);
  connect(flxGrid, &FlexGrid::Validate, this, [this](bool&) { emit Validate(); });
  connect(flxGrid, &FlexGrid::GotFocus, this, [] {});

  // The four that carry the in-cell editor's logic.
  connect(flxGrid, &FlexGrid::Click, this, [this] { RunGuarded([this] { flxGrid_Click(); }); });
  connect(flxGrid, &FlexGrid::KeyPress, this, [this](int&) { RunGuarded([this] { flxGrid_KeyPress(); }); });
  connect(flxGrid, &FlexGrid::LeaveCell, this, [this] { RunGuarded([this] { flxGrid_LeaveCell(); }); });
  connect(flxGrid, &FlexGrid::Scroll, this, [this] { RunGuarded([this] { flxGrid_Scroll(); }); });
  connect(txtCell, &CellEditor::KeyDown, this, &Pelmora::txtCell_KeyDown);
  connect(txtCell, &CellEditor::LostFocus, this, [this] { RunGuarded([this] { txtCell_LostFocus(); }); });

  // The data source's own failures.
  connect(Data1, &DataControl::Error, this, [this](std::int16_t DataErr, std::int16_t& Response) {
    RunGuarded([&] {
      std::int16_t number = DataErr;
      currentErrorDescription_ = QStringLiteral("Data source error %1").arg(DataErr);
      ReportDatabaseError(number, Response);
    });
  });
}

}  // namespace pelmora
