// The dispatch interface and the event interface: ids and slot order, a walk
// over every slot, the status codes, and the events by id.
#include "control/dispatchtable.h"
#include "control/eventtable.h"
#include "control/flexenums.h"
#include "control/pelmora.h"
#include "grid/flexgrid.h"
#include "platform/failure.h"
#include "platform/modal.h"
#include "surfacecontrol.h"

#include <QFont>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace pelmora {
namespace {

using Kind = DispatchTable::Kind;

// Checks the dispatch and event interfaces against fixed tables and the type library. The slot
// list is compared entry by entry with the expected order and ids, and then each slot is called on
// a live control with arguments derived from its declared parameters. Puts are read back where a
// get exists. Further cases cover how colours, booleans and fractions are converted and which
// status number each failure returns. Events are connected by id and raised by name, and the
// enumerations are matched with the Qt meta-object.
struct ExpectedSlot {
  const char* name;
  Kind kind;
  quint32 id;
};

// Short names keep the slot table to a few entries per line; PutRef is written out there since
// only Font uses it.
constexpr Kind G = Kind::Get;
constexpr Kind P = Kind::Put;
constexpr Kind M = Kind::Method;

// The get and the put of a property are separate slots with the same id, and which of them comes
// first varies. The order is part of what is tested, so sorting the entries would break it.
// ColWidth, ColAlignment and ColAlignmentHeader have a put and no get.
const std::vector<ExpectedSlot> kSlotOrder = {
    {"FindError", G, 0x4003000E}, {"FindError", P, 0x4003000E},
    {"DeleteRow", M, 0x60030026}, {"AddNewRow", M, 0x60030027}, {"Update", M, 0x60030028},
    {"CancelUpdate", M, 0x60030029}, {"MoveFirst", M, 0x6003002A}, {"MoveLast", M, 0x6003002B},
    {"MoveNext", M, 0x6003002C}, {"MovePrevious", M, 0x6003002D}, {"DataToGraph", M, 0x6003002E},
    {"Refresh", M, 0x6003002F},
    {"DatabaseName", G, 0x68030023}, {"RecordSource", G, 0x68030022}, {"RecordsetType", G, 0x68030020},
    {"DatabaseName", P, 0x68030023}, {"RecordSource", P, 0x68030022}, {"RecordsetType", P, 0x68030020},
    {"ColWidth", P, 0x6803001F}, {"ColAlignment", P, 0x6803001E}, {"ColAlignmentHeader", P, 0x6803001D},
    {"DrawGraph", M, 0x60030032},
    {"Rowsel", G, 0x6803001C}, {"Rowsel", P, 0x6803001C},
    {"ForeColorSel", P, 0x6803001B}, {"ForeColorSel", G, 0x6803001B},
    {"GridColor", P, 0x6803001A}, {"GridColor", G, 0x6803001A},
    {"GridColorFixed", P, 0x68030019}, {"GridColorFixed", G, 0x68030019},
    {"Font", G, 0x68030018}, {"Font", Kind::PutRef, 0x68030018},
    {"MousePointer", G, 0x68030017}, {"MousePointer", P, 0x68030017},
    {"GridLines", G, 0x68030016}, {"GridLines", P, 0x68030016},
    {"ScrollBars", G, 0x68030015}, {"ScrollBars", P, 0x68030015},
    {"Tag", G, 0x68030014}, {"Tag", P, 0x68030014},
    {"Text", G, 0x68030013}, {"Text", P, 0x68030013},
    {"WordWrap", G, 0x68030012}, {"WordWrap", P, 0x68030012},
    {"FixedCols", G, 0x68030011}, {"FixedCols", P, 0x68030011},
    {"FixedRows", G, 0x68030010}, {"FixedRows", P, 0x68030010},
    {"RightToLeft", G, 0x6803000F}, {"ReadOnly", G, 0x6803000E}, {"AllowBigSelection", G, 0x6803000D},
    {"RightToLeft", P, 0x6803000F}, {"AllowBigSelection", P, 0x6803000D}, {"ReadOnly", P, 0x6803000E},
    {"Redraw", G, 0x6803000C}, {"Redraw", P, 0x6803000C},
    {"Colsel", G, 0x6803000B}, {"Colsel", P, 0x6803000B},
    {"ForeColor", P, 0x6803000A}, {"ForeColor", G, 0x6803000A},
    {"ForeColorFixed", P, 0x68030009}, {"ForeColorFixed", G, 0x68030009},
    {"TextMatrix", G, 0x68030008}, {"TextMatrix", P, 0x68030008},
    {"Cols", P, 0x68030007}, {"Cols", G, 0x68030007},
    {"Col", P, 0x68030006}, {"Col", G, 0x68030006},
    {"Rows", P, 0x68030005}, {"Rows", G, 0x68030005},
    {"Row", P, 0x68030004}, {"Row", G, 0x68030004},
    {"BackColorSel", P, 0x68030003}, {"BackColorSel", G, 0x68030003},
    {"BackColorFixed", P, 0x68030002}, {"BackColorFixed", G, 0x68030002},
    {"BackColorBkg", P, 0x68030001}, {"BackColorBkg", G, 0x68030001},
    {"BackColor", P, 0x68030000}, {"BackColor", G, 0x68030000},
};

DispId Id(const char* name) { return DispatchTable::IdOfName(QString::fromLatin1(name)); }

class Dispatch : public ::testing::Test, protected test::SurfaceControl {
 protected:
  DispatchTable table{control};
};

TEST(DispatchSlots, RunInTheInterfacesOrderWithItsIds) {
  const QList<TypeLibrary::Member>& order = DispatchTable::Slots();
  // Equal sizes must be certain before the loop, which uses one index for both lists.
  ASSERT_EQ(static_cast<std::size_t>(order.size()), kSlotOrder.size());
  for (std::size_t i = 0; i < kSlotOrder.size(); ++i) {
    SCOPED_TRACE(kSlotOrder[i].name);
    EXPECT_EQ(order[i].name, QString::fromLatin1(kSlotOrder[i].name));
    // Ids are compared as unsigned so that they match the hexadecimal constants of the table.
    EXPECT_EQ(order[i].kind, kSlotOrder[i].kind);
    EXPECT_EQ(static_cast<quint32>(order[i].id), kSlotOrder[i].id);
    // Looking the name up must give the same id whether the entry is the get or the put.
    EXPECT_EQ(static_cast<quint32>(Id(kSlotOrder[i].name)), kSlotOrder[i].id);
  }
}

TEST(DispatchSlots, FindNamesWithoutCaseAndNoOthers) {
  EXPECT_EQ(static_cast<quint32>(Id("rowsel")), 0x6803001Cu);
  EXPECT_EQ(static_cast<quint32>(Id("TEXTMATRIX")), 0x68030008u);
  EXPECT_EQ(Id("RowSelection"), DispatchTable::kUnknownId);
}

// The value a put of the walk gives, by name where the grid needs one, else
// by declared type.
QVariant WalkValue(const TypeLibrary::Parameter& value) {
  static const std::map<QString, QVariant> byName = {
      {QStringLiteral("Row"), QVariant(qint32(1))}, {QStringLiteral("Col"), QVariant(qint32(1))},
      {QStringLiteral("NewCols"), QVariant(qint32(6))}, {QStringLiteral("NewRows"), QVariant(qint32(6))},
      {QStringLiteral("NewCol"), QVariant(qint32(2))}, {QStringLiteral("NewRow"), QVariant(qint32(2))},
      {QStringLiteral("NewRowSel"), QVariant(qint32(3))}, {QStringLiteral("NewColSel"), QVariant(qint32(3))},
      {QStringLiteral("NewWidth"), QVariant(qint32(1200))}, {QStringLiteral("New_MousePointer"), QVariant(qint32(11))},
  };
  const auto named = byName.find(value.name);
  if (named != byName.end()) return named->second;
  // The interface carries a Boolean as a 16-bit number in which true is -1.
  if (value.type == QLatin1String("Boolean")) return QVariant::fromValue<qint16>(-1);
  if (value.type == QLatin1String("OLE_COLOR")) return QVariant(qint32(0x336699));
  if (value.type == QLatin1String("Font")) return QVariant(QFont(QStringLiteral("Liberation Sans"), 11));
  if (value.type == QLatin1String("String")) return QVariant(QStringLiteral("1"));
  return QVariant(qint32(1));
}

// The type a get must deliver for a declared type. Booleans travel as 16-bit and colours as signed
// 32-bit numbers; whatever is not named here, such as a plain number, is expected as an int.
int MetaTypeOf(const QString& type) {
  if (type == QLatin1String("Boolean")) return QMetaType::Short;
  if (type == QLatin1String("OLE_COLOR")) return QMetaType::Int;
  if (type == QLatin1String("Font")) return QMetaType::QFont;
  if (type == QLatin1String("String")) return QMetaType::QString;
  return QMetaType::Int;
}

// While alive, every modal dialog (DrawGraph's) is cancelled as soon as it shows.
struct CancellingEveryDialog {
  // The button is found by its object name; a dialog without one is left alone. The walk over the
  // slots calls DrawGraph and has nobody there to close its dialog.
  CancellingEveryDialog() {
    SetModalHandler([](QWidget& dialog) {
      if (auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))) cancel->click();
    });
  }
  // The handler is set for everyone, so it is taken away again before the next test.
  ~CancellingEveryDialog() { SetModalHandler({}); }
};

// 0x80000005 is 2147483653 unsigned; less 4294967296 (two to the 32nd) it is -2147483643. The put
// shows that a client can hand back the value it was given.
TEST_F(Dispatch, GivesColourCodesAsSigned32BitValues) {
  QVariant result;
  ASSERT_TRUE(table.Get(DispatchTable::IdOfName(QStringLiteral("BackColor")), result).Succeeded());
  EXPECT_EQ(result, QVariant(qint32(-2147483643)));  // the system window colour 0x80000005
  ASSERT_TRUE(table.Put(DispatchTable::IdOfName(QStringLiteral("BackColor")), {QVariant(qint32(-2147483643))})
                  .Succeeded());
}

// All slots run on one control, so each put stays in force for the slots after it. Walk values
// have to suit the state that earlier slots leave behind.
TEST_F(Dispatch, ReachesEverySlotAndReadsBackEveryPut) {
  // Has to live through the whole loop, since DrawGraph is one of the slots.
  const CancellingEveryDialog cancelling;
  for (const TypeLibrary::Member& slot : DispatchTable::Slots()) {
    SCOPED_TRACE(slot.name.toStdString());
    QVariantList args;
    for (const TypeLibrary::Parameter& param : slot.params) args.append(WalkValue(param));
    ASSERT_TRUE(DispatchTable::IsAvailable(slot.id, slot.kind));
    if (slot.kind == Kind::Method) {
      const DispatchTable::Status status = table.Call(slot.id);
      EXPECT_TRUE(status.Succeeded()) << status.number << " " << status.description.toStdString();
    } else if (slot.kind == Kind::Get) {
      QVariant result;
      const DispatchTable::Status status = table.Get(slot.id, args, result);
      EXPECT_TRUE(status.Succeeded()) << status.number << " " << status.description.toStdString();
      // Checked separately because QVariant compares numbers by value across types, so the
      // comparison after a put would miss a wrong integer type.
      EXPECT_EQ(result.metaType().id(), MetaTypeOf(slot.type));
    } else {
      const DispatchTable::Status status = table.Put(slot.id, args);
      EXPECT_TRUE(status.Succeeded()) << status.number << " " << status.description.toStdString();
      // A write-only property such as ColWidth cannot be read back, so its successful put is all
      // there is to check.
      if (!DispatchTable::IsAvailable(slot.id, Kind::Get)) continue;
      QVariant result;
      // The value is the last argument and the rest are indexes: TextMatrix put with 1, 1 and a
      // text is read back with 1, 1.
      ASSERT_TRUE(table.Get(slot.id, args.mid(0, args.size() - 1), result).Succeeded());
      EXPECT_EQ(result, args.last());
    }
  }
}

// True must come back as -1 and not as the 1 that a C++ bool converts to; the direct getter shows
// that the control itself holds a plain bool.
TEST_F(Dispatch, CarriesBooleansAsMinusOneAndZero) {
  QVariant result;
  ASSERT_TRUE(table.Put(Id("WordWrap"), {QVariant::fromValue<qint16>(-1)}).Succeeded());
  ASSERT_TRUE(table.Get(Id("WordWrap"), result).Succeeded());
  EXPECT_EQ(result, QVariant::fromValue<qint16>(-1));
  EXPECT_TRUE(control.WordWrap());
  ASSERT_TRUE(table.Put(Id("WordWrap"), {QVariant::fromValue<qint16>(0)}).Succeeded());
  ASSERT_TRUE(table.Get(Id("WordWrap"), result).Succeeded());
  EXPECT_EQ(result, QVariant::fromValue<qint16>(0));
}

TEST_F(Dispatch, TakesASystemColourInEitherReading) {
  // The cast gives the negative reading of the colour, and the second put below passes an unsigned
  // one. Both must end as the same unsigned code in the control.
  ASSERT_TRUE(table.Put(Id("BackColor"), {QVariant(qint32(0x80000005u))}).Succeeded());
  EXPECT_EQ(control.BackColor(), 0x80000005u);
  ASSERT_TRUE(table.Put(Id("BackColor"), {QVariant(0x8000000Fu)}).Succeeded());
  EXPECT_EQ(control.BackColor(), 0x8000000Fu);
}

TEST_F(Dispatch, RoundsAFractionHalfToEven) {
  // 2.5 is equally near to 2 and 3, and the even one wins; rounding half away from zero would give
  // 3.
  ASSERT_TRUE(table.Put(Id("Row"), {QVariant(2.5)}).Succeeded());
  EXPECT_EQ(control.Row(), 2);
}

struct StatusCase {
  const char* name;
  // Takes the table as a parameter, so the cases can be listed before any control exists; each
  // test then passes its own.
  std::function<DispatchTable::Status(DispatchTable&)> call;
  int number;
};

class DispatchStatus : public ::testing::TestWithParam<StatusCase>, protected test::SurfaceControl {
 protected:
  DispatchTable table{control};
};

// Takes the result of gets that are expected to fail; no test reads it.
QVariant Ignored;

// The numbers pick out the step that refuses. Two to the 40th exceeds 32 bits, while 70000 and
// 40000 fit in 32 bits but not in a signed 16-bit number, so they overflow for MousePointer and
// ColAlignment. A MousePointer of 16 fits and is refused as a value. ColWidth with one argument
// lacks either its index or its width.
const StatusCase kStatuses[] = {
    {"TypeMismatchForTextThatIsNoNumber", [](DispatchTable& t) { return t.Put(Id("Rows"), {QStringLiteral("many")}); },
     kTypeMismatch},
    {"TypeMismatchForANumberAsFont", [](DispatchTable& t) { return t.Put(Id("Font"), {42}); }, kTypeMismatch},
    {"OverflowBeyondThirtyTwoBits", [](DispatchTable& t) { return t.Put(Id("Rows"), {qint64(1) << 40}); }, kOverflow},
    {"OverflowOfMousePointer", [](DispatchTable& t) { return t.Put(Id("MousePointer"), {70000}); }, kOverflow},
    {"OverflowOfColAlignment", [](DispatchTable& t) { return t.Put(Id("ColAlignment"), {1, 40000}); }, kOverflow},
    {"InvalidPropertyValueOfAnUnknownPointer", [](DispatchTable& t) { return t.Put(Id("MousePointer"), {16}); },
     kInvalidPropertyValue},
    {"SubscriptOutOfRangeFromTheGrid", [](DispatchTable& t) { return t.Get(Id("TextMatrix"), {99, 0}, Ignored); },
     kSubscriptOutOfRange},
    {"TheDataSourcesRefusal", [](DispatchTable& t) { return t.Put(Id("RecordsetType"), {QStringLiteral("7")}); },
     kInvalidPropertyValue},
    {"WrongNumberOfArguments", [](DispatchTable& t) { return t.Put(Id("ColWidth"), {1200}); },
     DispatchTable::kWrongArgumentCount},
    {"GetOfAWriteOnlyProperty", [](DispatchTable& t) { return t.Get(Id("ColWidth"), {1}, Ignored); },
     DispatchTable::kMemberNotFound},
    {"UnknownId", [](DispatchTable& t) { return t.Call(0x12345); }, DispatchTable::kMemberNotFound},
    {"OverflowFromTheChartHandOff",
     [](DispatchTable& t) {
       // Both source names are given before the hand-off, and the order of the puts below matters
       // too: row 33000 exists only after Rows is 40000. It exceeds 32767, so the overflow comes
       // from DataToGraph and not from the put.
       for (const char* name : {"DatabaseName", "RecordSource"}) t.Put(Id(name), {QStringLiteral("charts")});
       t.Put(Id("Rows"), {40000});
       t.Put(Id("Row"), {33000});
       return t.Call(Id("DataToGraph"));
     },
     kOverflow},
};

TEST_P(DispatchStatus, ReturnsTheFailureThatWentBack) {
  const DispatchTable::Status status = GetParam().call(table);
  EXPECT_EQ(status.number, GetParam().number);
  EXPECT_FALSE(status.description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Failures, DispatchStatus, ::testing::ValuesIn(kStatuses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventInterface, ReachesEachOfTheFifteenEventsByItsId) {
  test::MessageBoxRecorder boxes;
  Pelmora control;
  QObject context;
  const TypeLibrary::Interface* source = TypeLibrary::Orvatel().FindInterface(QStringLiteral("__Pelmora"));
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->members.size(), 15);
  std::vector<int> heard;
  // Each connection records the id it was called with, so crossed wires show up as a wrong number.
  for (const TypeLibrary::Member& event : source->members) {
    ASSERT_TRUE(EventTable::Connect(control, event.id, &context, [&heard](int id) { heard.push_back(id); }));
  }
  for (const TypeLibrary::Member& event : source->members) {
    SCOPED_TRACE(event.name.toStdString());
    heard.clear();
    // Invoking by name without arguments looks for a signal with no parameters, so each event must
    // be declared in that form.
    ASSERT_TRUE(QMetaObject::invokeMethod(&control, event.name.toLatin1().constData()));
    // The whole list is compared: the event must arrive once, under its own id, and reach none of
    // the other connections.
    EXPECT_EQ(heard, std::vector<int>{event.id});
    // Ids run from 1 and the table from 0, so event 15 is entry 14.
    const EventTable::Event& entry = EventTable::Events().at(static_cast<std::size_t>(event.id - 1));
    EXPECT_EQ(QMetaMethod::fromSignal(entry.signal).name(), event.name.toLatin1());
  }
  // One past the last id; connecting must report failure.
  EXPECT_FALSE(EventTable::Connect(control, 16, &context, [](int) {}));
}

TEST(Enumerations, AreKnownToTheMetaObjectSystemAsTheTypeLibraryListsThem) {
  const QMetaObject& meta = FlexEnums::staticMetaObject;
  for (const TypeLibrary::Enumeration& enumeration : TypeLibrary::Orvatel().enumerations) {
    SCOPED_TRACE(enumeration.name.toStdString());
    const int index = meta.indexOfEnumerator(enumeration.name.toLatin1().constData());
    // An unknown name gives -1, and the enumerator taken with that would be invalid.
    ASSERT_GE(index, 0);
    const QMetaEnum metaEnum = meta.enumerator(index);
    // The loop uses one index for both lists, so their lengths must agree first. Keys are compared
    // by position, which makes the order of declaration count.
    ASSERT_EQ(metaEnum.keyCount(), enumeration.members.size());
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
      EXPECT_EQ(QString::fromLatin1(metaEnum.key(i)), enumeration.members[i].name);
      EXPECT_EQ(metaEnum.value(i), enumeration.members[i].value);
    }
  }
  // Without this count the loop above would pass on an empty type library, having compared
  // nothing.
  EXPECT_EQ(TypeLibrary::Orvatel().enumerations.size(), 3);
  EXPECT_EQ(FlexEnums::flexAlignRightBottom, 8);
  EXPECT_EQ(FlexEnums::ScrollBarBoth, 3);
  EXPECT_EQ(FlexEnums::GridRaised, 3);
}

}  // namespace
}  // namespace pelmora
