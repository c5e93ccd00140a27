// The 32 properties: each reaches its target, reads back, and notifies by
// its name only after the target took the value.
#include "control/pelmora.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "surfacecontrol.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using Action = std::function<void(Pelmora&)>;
using Reader = std::function<QVariant(Pelmora&)>;

// One row of the table. The target is read past the surface's own get, so a put and a get that
// share the same mistake cannot hide it from the test.
struct PropertyCase {
  const char* name;
  Action put;
  Reader target;          // the value as the target holds it
  // A null here makes an empty std::function, which must be tested before it is called, since
  // calling it throws.
  Reader get;             // the surface's get; null for the write-only three
  QVariant value;         // what the put gave
  // Also the argument that the signal has to carry, so it is spelled exactly as the surface spells
  // it.
  const char* notifies;   // null when the put notifies nothing
};

// The control comes from the second base. GoogleTest builds a new fixture for each row, so a value
// put by one row is never seen by the next.
class PropertySurface : public ::testing::TestWithParam<PropertyCase>, protected test::SurfaceControl {};

// Serves both as the font that is put and as the value expected back. It has to be defined above
// kProperties, because objects in one source file are initialised in order and that table copies
// it.
const QFont kSerif(QStringLiteral("Liberation Serif"), 12);

// Most targets are the grid's member of the same name, with three exceptions. ColAlignmentHeader
// lands in the grid's FixedAlignment, ReadOnly in the data source, and MousePointer in the
// control's own cursor, where the reader turns a wait cursor into 11 and any other shape into -1.
// ColWidth, ColAlignment and ColAlignmentHeader have no get. For example, the Cols row puts 7,
// expects 7 from the grid and from the surface, and expects one notification saying "Cols". The
// names become test names, so they must be unique and hold only letters, digits and underscores.
const PropertyCase kProperties[] = {
    {"ColWidth", [](Pelmora& c) { c.setColWidth(1, 2000); }, [](Pelmora& c) { return QVariant(c.Grid().ColWidth(1)); },
     nullptr, 2000.0, nullptr},
    {"ColAlignment", [](Pelmora& c) { c.setColAlignment(1, 7); },
     [](Pelmora& c) { return QVariant(c.Grid().ColAlignment(1)); }, nullptr, 7, nullptr},
    {"ColAlignmentHeader", [](Pelmora& c) { c.setColAlignmentHeader(1, 4); },
     [](Pelmora& c) { return QVariant(c.Grid().FixedAlignment(1)); }, nullptr, 4, nullptr},
    {"Rowsel", [](Pelmora& c) { c.setRowsel(3); }, [](Pelmora& c) { return QVariant(c.Grid().RowSel()); },
     [](Pelmora& c) { return QVariant(c.Rowsel()); }, 3, "Rowsel"},
    {"ForeColorSel", [](Pelmora& c) { c.setForeColorSel(0x0000FF); },
     [](Pelmora& c) { return QVariant(c.Grid().ForeColorSel()); }, [](Pelmora& c) { return QVariant(c.ForeColorSel()); },
     0x0000FFu, "ForeColorSel"},
    {"GridColor", [](Pelmora& c) { c.setGridColor(0x00FF00); }, [](Pelmora& c) { return QVariant(c.Grid().GridColor()); },
     [](Pelmora& c) { return QVariant(c.GridColor()); }, 0x00FF00u, "GridColor"},
    {"GridColorFixed", [](Pelmora& c) { c.setGridColorFixed(0xFF0000); },
     [](Pelmora& c) { return QVariant(c.Grid().GridColorFixed()); },
     [](Pelmora& c) { return QVariant(c.GridColorFixed()); }, 0xFF0000u, "GridColorFixed"},
    {"Font", [](Pelmora& c) { c.setFont(kSerif); }, [](Pelmora& c) { return QVariant(c.Grid().Font()); },
     [](Pelmora& c) { return QVariant(c.Font()); }, kSerif, "Font"},
    {"MousePointer", [](Pelmora& c) { c.setMousePointer(11); },
     [](Pelmora& c) { return QVariant(c.cursor().shape() == Qt::WaitCursor ? 11 : -1); },
     [](Pelmora& c) { return QVariant(c.MousePointer()); }, 11, "MousePointer"},
    {"GridLines", [](Pelmora& c) { c.setGridLines(3); }, [](Pelmora& c) { return QVariant(c.Grid().GridLines()); },
     [](Pelmora& c) { return QVariant(c.GridLines()); }, 3, "GridLines"},
    {"ScrollBars", [](Pelmora& c) { c.setScrollBars(1); }, [](Pelmora& c) { return QVariant(c.Grid().ScrollBars()); },
     [](Pelmora& c) { return QVariant(c.ScrollBars()); }, 1, nullptr},
    {"Tag", [](Pelmora& c) { c.setTag(QStringLiteral("tagged")); }, [](Pelmora& c) { return QVariant(c.Grid().Tag()); },
     [](Pelmora& c) { return QVariant(c.Tag()); }, QStringLiteral("tagged"), nullptr},
    {"Text", [](Pelmora& c) { c.setText(QStringLiteral("hello")); }, [](Pelmora& c) { return QVariant(c.Grid().Text()); },
     [](Pelmora& c) { return QVariant(c.Text()); }, QStringLiteral("hello"), nullptr},
    {"WordWrap", [](Pelmora& c) { c.setWordWrap(true); }, [](Pelmora& c) { return QVariant(c.Grid().WordWrap()); },
     [](Pelmora& c) { return QVariant(c.WordWrap()); }, true, nullptr},
    {"FixedCols", [](Pelmora& c) { c.setFixedCols(2); }, [](Pelmora& c) { return QVariant(c.Grid().FixedCols()); },
     [](Pelmora& c) { return QVariant(c.FixedCols()); }, 2, "FixedCols"},
    {"FixedRows", [](Pelmora& c) { c.setFixedRows(2); }, [](Pelmora& c) { return QVariant(c.Grid().FixedRows()); },
     [](Pelmora& c) { return QVariant(c.FixedRows()); }, 2, "FixedRows"},
    {"RightToLeft", [](Pelmora& c) { c.setRightToLeft(true); },
     [](Pelmora& c) { return QVariant(c.Grid().RightToLeft()); }, [](Pelmora& c) { return QVariant(c.RightToLeft()); },
     true, "RightToLeft"},
    {"ReadOnly", [](Pelmora& c) { c.setReadOnly(true); },
     [](Pelmora& c) { return QVariant(c.DataSource().ReadOnly()); }, [](Pelmora& c) { return QVariant(c.ReadOnly()); },
     true, nullptr},
    {"AllowBigSelection", [](Pelmora& c) { c.setAllowBigSelection(false); },
     [](Pelmora& c) { return QVariant(c.Grid().AllowBigSelection()); },
     [](Pelmora& c) { return QVariant(c.AllowBigSelection()); }, false, nullptr},
    {"Redraw", [](Pelmora& c) { c.setRedraw(false); }, [](Pelmora& c) { return QVariant(c.Grid().Redraw()); },
     [](Pelmora& c) { return QVariant(c.Redraw()); }, false, "Redraw"},
    {"Colsel", [](Pelmora& c) { c.setColsel(3); }, [](Pelmora& c) { return QVariant(c.Grid().ColSel()); },
     [](Pelmora& c) { return QVariant(c.Colsel()); }, 3, "Colsel"},
    {"ForeColor", [](Pelmora& c) { c.setForeColor(0x123456); }, [](Pelmora& c) { return QVariant(c.Grid().ForeColor()); },
     [](Pelmora& c) { return QVariant(c.ForeColor()); }, 0x123456u, "ForeColor"},
    {"ForeColorFixed", [](Pelmora& c) { c.setForeColorFixed(0x654321); },
     [](Pelmora& c) { return QVariant(c.Grid().ForeColorFixed()); },
     [](Pelmora& c) { return QVariant(c.ForeColorFixed()); }, 0x654321u, "ForeColorFixed"},
    {"TextMatrix", [](Pelmora& c) { c.setTextMatrix(2, 3, QStringLiteral("cell")); },
     [](Pelmora& c) { return QVariant(c.Grid().TextMatrix(2, 3)); },
     [](Pelmora& c) { return QVariant(c.TextMatrix(2, 3)); }, QStringLiteral("cell"), nullptr},
    {"Cols", [](Pelmora& c) { c.setCols(7); }, [](Pelmora& c) { return QVariant(c.Grid().Cols()); },
     [](Pelmora& c) { return QVariant(c.Cols()); }, 7, "Cols"},
    {"Col", [](Pelmora& c) { c.setCol(2); }, [](Pelmora& c) { return QVariant(c.Grid().Col()); },
     [](Pelmora& c) { return QVariant(c.Col()); }, 2, "Col"},
    {"Rows", [](Pelmora& c) { c.setRows(9); }, [](Pelmora& c) { return QVariant(c.Grid().Rows()); },
     [](Pelmora& c) { return QVariant(c.Rows()); }, 9, "Rows"},
    {"Row", [](Pelmora& c) { c.setRow(3); }, [](Pelmora& c) { return QVariant(c.Grid().Row()); },
     [](Pelmora& c) { return QVariant(c.Row()); }, 3, "Row"},
    {"BackColorSel", [](Pelmora& c) { c.setBackColorSel(0x00FFFF); },
     [](Pelmora& c) { return QVariant(c.Grid().BackColorSel()); }, [](Pelmora& c) { return QVariant(c.BackColorSel()); },
     0x00FFFFu, "BackColorSel"},
    {"BackColorFixed", [](Pelmora& c) { c.setBackColorFixed(0xFF00FF); },
     [](Pelmora& c) { return QVariant(c.Grid().BackColorFixed()); },
     [](Pelmora& c) { return QVariant(c.BackColorFixed()); }, 0xFF00FFu, "BackColorFixed"},
    {"BackColorBkg", [](Pelmora& c) { c.setBackColorBkg(0x80000005); },
     [](Pelmora& c) { return QVariant(c.Grid().BackColorBkg()); }, [](Pelmora& c) { return QVariant(c.BackColorBkg()); },
     0x80000005u, "BackColorBkg"},
    {"BackColor", [](Pelmora& c) { c.setBackColor(0x202020); }, [](Pelmora& c) { return QVariant(c.Grid().BackColor()); },
     [](Pelmora& c) { return QVariant(c.BackColor()); }, 0x202020u, "BackColor"},
};

TEST_P(PropertySurface, HandsTheValueToItsTargetAndNotifiesByName) {
  const PropertyCase& row = GetParam();
  // The spy is attached just before the put, so signals sent while the control was being set up
  // are not counted.
  QSignalSpy notified(&control, &Pelmora::PropertyChanged);
  row.put(control);
  // The target is checked even where the surface has no get. For the write-only rows this is the
  // one proof that the value arrived.
  EXPECT_EQ(row.target(control), row.value);
  if (row.get) {
    EXPECT_EQ(row.get(control), row.value);
  }
  if (row.notifies) {
    // This has to be an assertion that ends the test, because the next line reads the first
    // recorded signal and there may be none. A count of exactly 1 also catches a put that notifies
    // twice.
    ASSERT_EQ(notified.count(), 1);
    EXPECT_EQ(notified.at(0).at(0).toString(), QString::fromLatin1(row.notifies));
  } else {
    // Silence is required, not merely allowed: a row without a name fails if its put sends the
    // signal at all.
    EXPECT_EQ(notified.count(), 0);
  }
}

// The generator names each case after its property instead of its index, so a failing row can be
// found, or run alone, by name.
INSTANTIATE_TEST_SUITE_P(AllProperties, PropertySurface, ::testing::ValuesIn(kProperties),
                         [](const auto& info) { return std::string(info.param.name); });

// This counts the rows of the table, not the members of the class, so that a row cannot be dropped
// unnoticed. Ten rows have a null notifies, which leaves 32 - 10 = 22. A new row changes the first
// number, and the second too if it notifies. No control is needed, hence the plain TEST.
TEST(PropertySurfaceShape, HasThirtyTwoPropertiesOfWhichTwentyTwoNotify) {
  int notifying = 0;
  for (const PropertyCase& row : kProperties) notifying += row.notifies ? 1 : 0;
  EXPECT_EQ(std::size(kProperties), 32u);
  EXPECT_EQ(notifying, 22);
}

// One put that must be refused, together with what has to be the same before and after it.
struct FailingPut {
  const char* name;
  Action put;
  Reader observe;  // a value the failed put must leave as it was
  // The error number expected in LastErrorNumber after the put.
  int number;
};

// A fixture of its own, because a parameterized fixture takes one type of row only.
class FailingPropertyPut : public ::testing::TestWithParam<FailingPut>, protected test::SurfaceControl {};

// The rows tell two refusals of a number apart. 40000, -40000 and 70000 do not fit a signed 16-bit
// integer, which ends at 32767, and give kOverflow. 12 as an alignment or 7 as a grid line style
// does fit, but is no value the property takes, and gives kInvalidPropertyValue. An index outside
// the grid, such as row 99, gives kSubscriptOutOfRange. The last row observes Rows, since cell
// (99, 0) does not exist to be read: the failed put must not have made the grid grow.
const FailingPut kFailingPuts[] = {
    {"ColAlignmentOverflowsBeforeTheGrid", [](Pelmora& c) { c.setColAlignment(1, 40000); },
     [](Pelmora& c) { return QVariant(c.Grid().ColAlignment(1)); }, kOverflow},
    {"ColAlignmentHeaderOverflowsBeforeTheGrid", [](Pelmora& c) { c.setColAlignmentHeader(1, -40000); },
     [](Pelmora& c) { return QVariant(c.Grid().FixedAlignment(1)); }, kOverflow},
    {"MousePointerOverflows", [](Pelmora& c) { c.setMousePointer(70000); },
     [](Pelmora& c) { return QVariant(c.MousePointer()); }, kOverflow},
    {"MousePointerRefusesAnUnknownPointer", [](Pelmora& c) { c.setMousePointer(16); },
     [](Pelmora& c) { return QVariant(c.MousePointer()); }, kInvalidPropertyValue},
    {"ColAlignmentOutsideTheEnumerationIsTheGridsToRefuse", [](Pelmora& c) { c.setColAlignment(1, 12); },
     [](Pelmora& c) { return QVariant(c.Grid().ColAlignment(1)); }, kInvalidPropertyValue},
    {"GridLinesOutsideTheEnumerationIsTheGridsToRefuse", [](Pelmora& c) { c.setGridLines(7); },
     [](Pelmora& c) { return QVariant(c.Grid().GridLines()); }, kInvalidPropertyValue},
    {"RowOutsideTheGrid", [](Pelmora& c) { c.setRow(99); }, [](Pelmora& c) { return QVariant(c.Grid().Row()); },
     kSubscriptOutOfRange},
    {"RowsNotAboveTheFixedRows", [](Pelmora& c) { c.setRows(0); }, [](Pelmora& c) { return QVariant(c.Grid().Rows()); },
     kInvalidPropertyValue},
    {"ColourCodeNamingNoColour", [](Pelmora& c) { c.setBackColor(0x80000FFF); },
     [](Pelmora& c) { return QVariant(c.Grid().BackColor()); }, kInvalidPropertyValue},
    {"TextMatrixOutsideTheGrid", [](Pelmora& c) { c.setTextMatrix(99, 0, QStringLiteral("x")); },
     [](Pelmora& c) { return QVariant(c.Grid().Rows()); }, kSubscriptOutOfRange},
};

TEST_P(FailingPropertyPut, KeepsTheTargetsNumberAsTheLastErrorAndNotifiesNothing) {
  const FailingPut& row = GetParam();
  QSignalSpy notified(&control, &Pelmora::PropertyChanged);
  // Read from the control itself before the put, so the table need not repeat the starting values.
  const QVariant before = row.observe(control);
  row.put(control);
  // The error is read straight after the put, before observe calls into the control again, so that
  // nothing comes between the failure and its number.
  EXPECT_EQ(control.LastErrorNumber(), row.number);
  EXPECT_FALSE(control.LastErrorDescription().isEmpty());
  EXPECT_EQ(row.observe(control), before);
  // A signal here would tell a listener of a change that did not happen.
  EXPECT_EQ(notified.count(), 0);
}

// The row names say which refusal is meant, as several rows put the same property with different
// bad values.
INSTANTIATE_TEST_SUITE_P(Refusals, FailingPropertyPut, ::testing::ValuesIn(kFailingPuts),
                         [](const auto& info) { return std::string(info.param.name); });

// A pointer number and the Qt cursor shape the control must show for it.
struct PointerCase {
  const char* name;
  qint32 pointer;
  Qt::CursorShape shape;
};

// Each row gets a new control, so the cursor seen is not left over from another number.
class MousePointerCursor : public ::testing::TestWithParam<PointerCase>, protected test::SurfaceControl {};

// Two shapes are shared: 5 and 15 both give SizeAllCursor, and 1 and 4 both give ArrowCursor. The
// numbers 0 and 99 are accepted as well but give the control no cursor of its own, so they have a
// test to themselves further down, while 16 is among the refused puts.
const PointerCase kPointers[] = {
    {"Arrow", 1, Qt::ArrowCursor},          {"Cross", 2, Qt::CrossCursor},
    {"IBeam", 3, Qt::IBeamCursor},          {"Size", 5, Qt::SizeAllCursor},
    {"SizeNESW", 6, Qt::SizeBDiagCursor},   {"SizeNS", 7, Qt::SizeVerCursor},
    {"SizeNWSE", 8, Qt::SizeFDiagCursor},   {"SizeWE", 9, Qt::SizeHorCursor},
    {"UpArrow", 10, Qt::UpArrowCursor},     {"Hourglass", 11, Qt::WaitCursor},
    {"NoDrop", 12, Qt::ForbiddenCursor},    {"ArrowHourglass", 13, Qt::BusyCursor},
    {"ArrowQuestion", 14, Qt::WhatsThisCursor}, {"SizeAll", 15, Qt::SizeAllCursor},
    {"Icon", 4, Qt::ArrowCursor},
};

TEST_P(MousePointerCursor, ShowsItsCursorOverTheControlAlone) {
  const PointerCase& row = GetParam();
  control.setMousePointer(row.pointer);
  // The number itself must be kept and not worked out again from the shape: 5 has to read back as
  // 5, although 15 shows the same cursor.
  EXPECT_EQ(control.MousePointer(), row.pointer);
  // The shape alone would not prove enough. A widget without a cursor of its own answers with its
  // parent's or with the plain arrow, so the Arrow and Icon rows would pass even if nothing had
  // been set.
  EXPECT_TRUE(control.testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(control.cursor().shape(), row.shape);
  // A child widget that has set no cursor shows its parent's, so the grid must hold an arrow of
  // its own or, for 11, it would show the wait cursor too.
  EXPECT_EQ(control.Grid().cursor().shape(), Qt::ArrowCursor);  // the grid keeps its own
}

// Each case carries its pointer's name, which tells apart the rows that share a shape.
INSTANTIATE_TEST_SUITE_P(PointerNumbers, MousePointerCursor, ::testing::ValuesIn(kPointers),
                         [](const auto& info) { return std::string(info.param.name); });

// While a widget has no cursor of its own, QWidget::cursor() answers with its parent's. The
// container is given a cross, which is neither the default arrow nor the wait cursor that 11 sets,
// so a cross read from the control can only have come from the container.
TEST(MousePointerDefault, ZeroGivesTheSurfaceBackItsContainersCursor) {
  test::MessageBoxRecorder boxes;
  QWidget container;
  container.setCursor(Qt::CrossCursor);
  // The container owns the control and deletes it at the end of the test, so there is no delete
  // here.
  auto* control = new Pelmora(&container);
  // A cursor is set first so that the 0 has something to take away.
  control->setMousePointer(11);
  control->setMousePointer(0);
  EXPECT_EQ(control->MousePointer(), 0);
  EXPECT_EQ(control->cursor().shape(), Qt::CrossCursor);
  // The number is accepted and kept, unlike 16, but the cursor shown is still the container's.
  control->setMousePointer(99);  // a custom pointer with no picture given
  EXPECT_EQ(control->MousePointer(), 99);
  EXPECT_EQ(control->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace pelmora
