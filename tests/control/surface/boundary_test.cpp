// Nothing the meta-object system or the dispatch table calls lets a failure
// out: a refused value leaves every property as it was, notifies nothing,
// and is kept as the last error with one warning.
#include "control/dispatchtable.h"
#include "control/pelmora.h"
#include "refusals.h"
#include "surfacecontrol.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::Access;
using test::Refusal;

// The warnings of the control's logging category while alive.
class WarningRecorder {
 public:
  // Qt has one message handler for the whole process and returns the one it replaces, which is
  // kept for the destructor.
  WarningRecorder() { previous_ = qInstallMessageHandler(&WarningRecorder::Record); }
  // The old handler goes back before the list is emptied, so no late message lands in it and the
  // next test starts with none.
  ~WarningRecorder() { qInstallMessageHandler(previous_); Messages().clear(); }
  // Static because Qt takes a plain function as handler, and such a function has no recorder
  // object to write to.
  static QStringList& Messages() {
    static QStringList messages;
    return messages;
  }

 private:
  // Messages of other categories or levels are dropped while a recorder lives; they are not passed
  // on to the previous handler.
  static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && qstrcmp(context.category, "pelmora.control") == 0) Messages().append(message);
  }
  QtMessageHandler previous_ = nullptr;
};

// A member of the meta-object that takes a value: a writable property, or an
// invokable with parameters.
struct MetaMember {
  std::string label;
  // One of the two indexes is set and the other stays -1; the test tells a property from an
  // invokable by that.
  int propertyIndex = -1;
  int methodIndex = -1;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case, not
// the bytes of the struct.
void PrintTo(const MetaMember& member, std::ostream* out) { *out << member.label; }

// Counting starts at the offsets, which leaves out what the control inherits from its Qt base
// classes. The static meta-object is enough, so no control has to exist when the cases are listed.
std::vector<MetaMember> WritableMembers() {
  std::vector<MetaMember> members;
  const QMetaObject& meta = Pelmora::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    if (meta.property(i).isWritable()) members.push_back({meta.property(i).name(), i, -1});
  }
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    // Signals and slots have method types of their own and fall out here, as do invokables without
    // parameters, which have no value to refuse.
    if (method.methodType() == QMetaMethod::Method && method.parameterCount() > 0) {
      // The parameter count keeps overloads apart, since test names must be unique: an invokable
      // with three parameters gets a label ending in 3.
      members.push_back({method.name().toStdString() + std::to_string(method.parameterCount()), -1, i});
    }
  }
  return members;
}

// Calls an invokable with up to three arguments through the meta-object.
bool InvokeWith(QObject& object, const QMetaMethod& method, const QVariantList& args, QVariant& returned) {
  // A default QGenericArgument marks the end of the arguments. The others only point into the
  // variants, so args must outlive the invoke call.
  auto argument = [&](int i) {
    return i < args.size() ? QGenericArgument(args[i].typeName(), args[i].constData()) : QGenericArgument();
  };
  // The variant is built with the return type beforehand, so the call has storage to write into.
  // For void it stays invalid, which tells the caller that there is no result to check.
  returned = method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void
                 ? QVariant(method.returnMetaType())
                 : QVariant();
  const QGenericReturnArgument result =
      returned.isValid() ? QGenericReturnArgument(returned.typeName(), returned.data()) : QGenericReturnArgument();
  // A direct connection runs the member before invoke returns, so the result and the last error
  // can be read straight away.
  return method.invoke(&object, Qt::DirectConnection, result, argument(0), argument(1), argument(2));
}

class MetaObjectRefusal : public ::testing::TestWithParam<MetaMember>, protected test::SurfaceControl {};

TEST_P(MetaObjectRefusal, LeavesEveryValueNotifiesNothingAndKeepsTheFailure) {
  const MetaMember& member = GetParam();
  const QMetaObject& meta = Pelmora::staticMetaObject;
  const bool isProperty = member.propertyIndex >= 0;
  const QMetaMethod method = isProperty ? QMetaMethod() : meta.method(member.methodIndex);
  // Put is right for every property here; an invokable can also be a getter with indexes, so
  // MemberName is given its name and this access.
  Access access = Access::Put;
  const QByteArray name = isProperty ? QByteArray(meta.property(member.propertyIndex).name())
                                     : test::MemberName(method.name(), access);
  const Refusal* refusal = test::FindRefusal(name.constData(), access);
  // A new writable property or invokable with parameters lands here until the table of refused
  // values has an entry for it.
  ASSERT_NE(refusal, nullptr) << "no refused value known for " << member.label;

  const QVariantMap before = test::Snapshot(control);
  QSignalSpy notified(&control, &Pelmora::PropertyChanged);
  // Recording starts after the snapshot, so only warnings from the call under test are counted.
  const WarningRecorder warnings;
  bool called = false;
  QVariant returned;
  if (isProperty) {
    // The refused value is the last argument; whatever stands before it would be an index, which a
    // property does not take.
    called = control.setProperty(name.constData(), refusal->arguments.last());
  } else {
    called = InvokeWith(control, method, refusal->arguments, returned);
  }
  // Both are copied at once because a later call can replace the last error, and the second
  // snapshot below calls into the control again.
  const int number = control.LastErrorNumber();
  const QString description = control.LastErrorDescription();

  if (isProperty && !refusal->arguments.last().canConvert(meta.property(member.propertyIndex).metaType())) {
    // Qt refuses a value of no convertible type before the member runs.
    EXPECT_FALSE(called);
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(warnings.Messages().isEmpty());
  } else {
    // True only says that the member ran. The refusal itself is told by the last error and the
    // warning.
    EXPECT_TRUE(called);
    EXPECT_EQ(number, refusal->number);
    EXPECT_FALSE(description.isEmpty());
    // An assertion and not an expectation, because first() below needs an entry.
    ASSERT_EQ(warnings.Messages().size(), 1);
    const QString warning = warnings.Messages().first();
    EXPECT_TRUE(warning.contains(QString::fromLatin1(name))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(refusal->arguments.last().toString())) << warning.toStdString();
    EXPECT_TRUE(warning.contains(description)) << warning.toStdString();
  }
  if (returned.isValid()) {
    EXPECT_EQ(returned, QVariant(returned.metaType()));  // a failed get gives the empty value
  }
  EXPECT_EQ(notified.count(), 0);
  EXPECT_EQ(test::Snapshot(control), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWritableMember, MetaObjectRefusal, ::testing::ValuesIn(WritableMembers()),
                         [](const auto& info) { return info.param.label; });

TEST(MetaObjectBoundary, DeclaresEveryAccessorAndInvokableNoexcept) {
  // The noexcept operator evaluates nothing, so declval needs no control and a lost noexcept
  // already stops the build. It matters because Qt's signal and property machinery is no place for
  // an exception to pass through.
  static_assert(noexcept(std::declval<Pelmora&>().setFixedRows(0)));
  static_assert(noexcept(std::declval<Pelmora&>().FixedRows()));
  static_assert(noexcept(std::declval<Pelmora&>().setTextMatrix(0, 0, QString())));
  static_assert(noexcept(std::declval<Pelmora&>().DataToGraph()));
  static_assert(noexcept(std::declval<Pelmora&>().Refresh()));
  SUCCEED();
}

class DispatchRefusal : public ::testing::TestWithParam<TypeLibrary::Member>, protected test::SurfaceControl {
 protected:
  DispatchTable table{control};
};

// Keeps the puts, PutRef included, and the gets that take indexes, such as TextMatrix. Methods and
// plain gets are given no value that could be refused.
std::vector<TypeLibrary::Member> SlotsTakingValues() {
  std::vector<TypeLibrary::Member> taking;
  for (const TypeLibrary::Member& slot : DispatchTable::Slots()) {
    if (slot.kind == TypeLibrary::Kind::Method || (slot.kind == TypeLibrary::Kind::Get && slot.params.isEmpty())) continue;
    taking.push_back(slot);
  }
  return taking;
}

TEST_P(DispatchRefusal, ReturnsTheFailureAsItsStatusAndChangesNothing) {
  const TypeLibrary::Member& slot = GetParam();
  const bool isGet = slot.kind == TypeLibrary::Kind::Get;
  // A slot that is not a get is looked up as Put, so a PutRef shares the Put entry of its name.
  const Refusal* refusal = test::FindRefusal(slot.name.toLatin1().constData(), isGet ? Access::Get : Access::Put);
  ASSERT_NE(refusal, nullptr) << "no refused value known for " << slot.name.toStdString();

  const QVariantMap before = test::Snapshot(control);
  QSignalSpy notified(&control, &Pelmora::PropertyChanged);
  QVariant result;
  const DispatchTable::Status status =
      isGet ? table.Get(slot.id, refusal->arguments, result) : table.Put(slot.id, refusal->arguments);

  EXPECT_EQ(status.number, refusal->number);
  EXPECT_FALSE(status.description.isEmpty());
  EXPECT_EQ(notified.count(), 0);
  EXPECT_EQ(test::Snapshot(control), before);
}

INSTANTIATE_TEST_SUITE_P(EverySlotTakingValues, DispatchRefusal, ::testing::ValuesIn(SlotsTakingValues()),
                         [](const auto& info) {
                           // TextMatrix is in the list both as get and as put, so the kind is
                           // needed to make the names differ: TextMatrixGet and TextMatrixPut.
                           return info.param.name.toStdString() +
                                  (info.param.kind == TypeLibrary::Kind::Get ? "Get" : "Put");
                         });

TEST(LastError, TellsTheOutcomeOfTheLastCallAndIsReadableByName) {
  test::SurfaceControl fixture;
  Pelmora& control = fixture.control;
  // The write is refused and still returns true, since the property exists and its setter ran.
  ASSERT_TRUE(control.setProperty("Rows", -1));
  EXPECT_EQ(control.property("LastErrorNumber"), QVariant(qint32(380)));
  EXPECT_EQ(control.property("LastErrorDescription"), QVariant(QStringLiteral("Invalid property value")));
  // A call that succeeds clears the number and the text left by the refused one.
  control.setProperty("Rows", 4);
  EXPECT_EQ(control.LastErrorNumber(), 0);
  EXPECT_TRUE(control.LastErrorDescription().isEmpty());
  EXPECT_EQ(control.Rows(), 4);
}

TEST(LastError, IsNoPropertyThatDesignerShowsOrAContainerWrites) {
  const QMetaObject& meta = Pelmora::staticMetaObject;
  for (const char* name : {"LastErrorNumber", "LastErrorDescription"}) {
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));
    // For an unknown name indexOfProperty gives -1 and the property is invalid; without this
    // assertion a misspelt name would pass the checks below.
    ASSERT_TRUE(property.isValid()) << name;
    EXPECT_FALSE(property.isWritable()) << name;
    EXPECT_FALSE(property.isDesignable()) << name;
  }
}

TEST(SignalConnections, ReachTheInvokablesWithoutEndingTheProcess) {
  test::SurfaceControl fixture;
  Pelmora& control = fixture.control;
  control.Grid().setCols(14);
  control.setDatabaseName(QStringLiteral("charts"));
  control.setRecordSource(QStringLiteral("charts"));
  // The rows come before the row, since 33000 has to be an existing one. It lies above 32767, the
  // largest signed 16-bit number.
  control.Grid().setRows(40000);
  control.Grid().setRow(33000);
  control.Grid().setColSel(2);
  // A container wires a button of its own to the chart hand-off.
  QObject sender;
  // The signal carries a string and DataToGraph takes nothing; Qt allows a receiver with fewer
  // parameters.
  QObject::connect(&sender, &QObject::objectNameChanged, &control, &Pelmora::DataToGraph);
  // The signal is raised because the name changes from empty; the connected member runs before
  // this returns.
  sender.setObjectName(QStringLiteral("pressed"));
  EXPECT_EQ(control.LastErrorNumber(), 6);  // the 16-bit selection bounds overflow
}

}  // namespace
}  // namespace pelmora
