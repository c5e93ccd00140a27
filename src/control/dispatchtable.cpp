/*
 * Carries calls made by dispatch id to the control through Qt's meta-object system. Call, Get and
 * Put each pick a slot from the type library and hand it to Invoke, which resolves it to a
 * property or method of Pelmora, converts the arguments to the types declared there, and makes the
 * call through qt_metacall. Resolution is done afresh on each call; nothing is cached. Failures
 * reach the caller as a Status, either from a conversion that threw here or from the last error
 * that the control reports after the call.
 */
#include "control/dispatchtable.h"

#include "control/pelmora.h"
#include "platform/conversions.h"
#include "platform/failure.h"

#include <QFont>
#include <QMetaMethod>
#include <QMetaProperty>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace pelmora {

namespace {

using Kind = TypeLibrary::Kind;

// Where a slot lands in the class: a property, or a method, by meta index;
// index -1 when the class has no such member.
struct Target {
  bool isProperty = false;
  int index = -1;
};

// Starts at methodOffset(), so methods inherited from the Qt base classes are not found. Signals
// are skipped because the meta-object lists them among the methods too and they could match by
// name. The parameter count must match exactly, which tells overloads of different length apart;
// the first match wins.
int FindMethod(const QMetaObject& meta, const QString& name, qsizetype parameterCount) {
  const QByteArray latin = name.toLatin1();
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (method.methodType() == QMetaMethod::Signal) continue;
    if (method.name() == latin && method.parameterCount() == parameterCount) return i;
  }
  return -1;
}

Target Resolve(const TypeLibrary::Member& slot) {
  const QMetaObject& meta = Pelmora::staticMetaObject;
  if (slot.kind == Kind::Method) return {false, FindMethod(meta, slot.name, slot.params.size())};
  const bool isGet = slot.kind == Kind::Get;
  // A put carries its value as the last parameter, so that one is not an index. A put with two
  // parameters has one index and goes to the method "set" plus the name, taking both; a put with
  // one parameter has no index and tries the property first.
  const qsizetype indexCount = slot.params.size() - (isGet ? 0 : 1);
  if (indexCount == 0) {
    const int property = meta.indexOfProperty(slot.name.toLatin1().constData());
    // indexOfProperty also searches the base classes; the offset test rejects an inherited
    // property, and the accessor method is tried instead.
    if (property >= meta.propertyOffset()) return {true, property};
  }
  const QString accessor = isGet ? slot.name : QStringLiteral("set") + slot.name;
  return {false, FindMethod(meta, accessor, slot.params.size())};
}

const TypeLibrary::Member* FindSlot(DispId id, std::initializer_list<Kind> kinds) {
  for (const TypeLibrary::Member& slot : DispatchTable::Slots()) {
    if (slot.id != id) continue;
    for (Kind kind : kinds) {
      if (slot.kind == kind) return &slot;
    }
  }
  return nullptr;
}

bool IsSignedWhole(int typeId) {
  switch (typeId) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::Char:
      return true;
    default:
      return false;
  }
}

bool IsUnsignedWhole(int typeId) {
  switch (typeId) {
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
    case QMetaType::UChar:
      return true;
    default:
      return false;
  }
}

bool IsFloating(int typeId) { return typeId == QMetaType::Double || typeId == QMetaType::Float; }

std::int64_t RoundedWhole(double value) {
  constexpr double kLimit = 9.2e18;
  // The limit lies just under 2^63 (about 9.223e18), so llrint gets no value that is too large for
  // the result; NaN and infinities are reported as overflow as well. Halves go to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4.
  if (!std::isfinite(value) || std::fabs(value) > kLimit) throw Failure::Overflow();
  return std::llrint(value);  // the default rounding mode: half to even
}

// A whole number from a number, a Boolean (-1 and 0) or a numeric text.
std::int64_t WholeNumber(const QVariant& value) {
  const int typeId = value.metaType().id();
  if (typeId == QMetaType::Bool) return value.toBool() ? -1 : 0;
  if (IsSignedWhole(typeId)) return value.toLongLong();
  if (IsUnsignedWhole(typeId)) {
    const qulonglong number = value.toULongLong();
    if (number > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max())) throw Failure::Overflow();
    return static_cast<std::int64_t>(number);
  }
  if (IsFloating(typeId)) return RoundedWhole(value.toDouble());
  if (typeId == QMetaType::QString) return RoundedWhole(TextToNumber(value.toString()));
  throw Failure::TypeMismatch();
}

bool BooleanValue(const QVariant& value) {
  const int typeId = value.metaType().id();
  if (typeId == QMetaType::Bool) return value.toBool();
  // Fractions are compared with zero directly, without WholeNumber's rounding: 0.4 is true here
  // but would round to 0.
  if (IsFloating(typeId)) return value.toDouble() != 0;
  if (typeId == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return TextToNumber(text) != 0;
  }
  return WholeNumber(value) != 0;
}

QString TextValue(const QVariant& value) {
  const int typeId = value.metaType().id();
  if (typeId == QMetaType::QString) return value.toString();
  if (typeId == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  if (IsSignedWhole(typeId) || IsUnsignedWhole(typeId)) return value.toString();
  if (IsFloating(typeId)) return PlainNumberText(value.toDouble());
  throw Failure::TypeMismatch();
}

// The caller's variant as the member's own type; type mismatch when it
// doesn't convert, overflow when it doesn't fit.
QVariant ToTarget(const QVariant& value, QMetaType type) {
  // A parameter type without a case here is refused with type mismatch, so a member that takes a
  // new type needs a case of its own.
  switch (type.id()) {
    case QMetaType::Bool:
      return QVariant(BooleanValue(value));
    case QMetaType::Int: {
      const std::int64_t number = WholeNumber(value);
      if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
        throw Failure::Overflow();
      }
      return QVariant(static_cast<qint32>(number));
    }
    case QMetaType::UInt: {
      // Colour codes: either the unsigned code or its signed 32-bit reading.
      const std::int64_t number = WholeNumber(value);
      // The accepted range runs from -2147483648 to 4294967295. The cast wraps a negative number
      // modulo 2^32: -2147483643 becomes 2147483653, which is 0x80000005, the reverse of what
      // FromTarget does.
      if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max()) {
        throw Failure::Overflow();
      }
      return QVariant(static_cast<quint32>(number));
    }
    case QMetaType::QString:
      return QVariant(TextValue(value));
    case QMetaType::QFont:
      if (value.metaType().id() != QMetaType::QFont) throw Failure::TypeMismatch();
      return value;
    default:
      throw Failure::TypeMismatch();
  }
}

// The member's value as the caller sees it: Booleans as 16-bit -1 and 0.
QVariant FromTarget(const QVariant& value) {
  // The -1 can be handed back to a Boolean member: BooleanValue sends the 16-bit number through
  // WholeNumber and finds it non-zero.
  if (value.metaType().id() == QMetaType::Bool) return QVariant::fromValue<qint16>(value.toBool() ? -1 : 0);
  // Colour codes go out as the signed 32-bit value (0x80000005 is -2147483643).
  if (value.metaType().id() == QMetaType::UInt) return QVariant(static_cast<qint32>(value.toUInt()));
  return value;
}

DispatchTable::Status MemberNotFound() {
  return {DispatchTable::kMemberNotFound, QStringLiteral("Object doesn't support this property or method")};
}

}  // namespace

DispatchTable::DispatchTable(Pelmora& control) : control_(control) {}

// Without the interface in the type library the list is empty, so each lookup fails: IdOfName
// gives kUnknownId and the calls give kMemberNotFound.
const QList<TypeLibrary::Member>& DispatchTable::Slots() {
  static const QList<TypeLibrary::Member> none;
  const TypeLibrary::Interface* interface = TypeLibrary::Orvatel().FindInterface(QStringLiteral("_Pelmora"));
  return interface ? interface->members : none;
}

DispId DispatchTable::IdOfName(const QString& name) {
  for (const TypeLibrary::Member& slot : Slots()) {
    if (slot.name.compare(name, Qt::CaseInsensitive) == 0) return slot.id;
  }
  return kUnknownId;
}

bool DispatchTable::IsAvailable(DispId id, Kind kind) {
  const TypeLibrary::Member* slot = FindSlot(id, {kind});
  return slot && Resolve(*slot).index >= 0;
}

DispatchTable::Status DispatchTable::Call(DispId id, const QVariantList& args) noexcept {
  return Invoke(FindSlot(id, {Kind::Method}), args, nullptr);
}

DispatchTable::Status DispatchTable::Get(DispId id, const QVariantList& indexes, QVariant& result) noexcept {
  return Invoke(FindSlot(id, {Kind::Get}), indexes, &result);
}

DispatchTable::Status DispatchTable::Put(DispId id, const QVariantList& indexesAndValue) noexcept {
  return Invoke(FindSlot(id, {Kind::Put, Kind::PutRef}), indexesAndValue, nullptr);
}

DispatchTable::Status DispatchTable::Invoke(const TypeLibrary::Member* slot, const QVariantList& args,
                                            QVariant* result) noexcept {
  // The members catch their own failures and keep them as the control's last
  // error; what is caught here are the conversions of the arguments.
  const auto outcome = [this]() -> Status {
    if (control_.LastErrorNumber() == 0) return {};
    return {control_.LastErrorNumber(), control_.LastErrorDescription()};
  };
  try {
    // A missing slot or member is reported before the argument count is checked, so a wrong count
    // gives 450 only for a member that exists.
    if (!slot) return MemberNotFound();
    const Target target = Resolve(*slot);
    if (target.index < 0) return MemberNotFound();
    if (args.size() != slot->params.size()) {
      return {kWrongArgumentCount, QStringLiteral("Wrong number of arguments or invalid property assignment")};
    }
    const QMetaObject& meta = Pelmora::staticMetaObject;
    if (target.isProperty) {
      const QMetaProperty property = meta.property(target.index);
      int status = -1;
      int flags = 0;
      if (slot->kind == Kind::Get) {
        QVariant value(property.metaType());
        void* argv[] = {value.data(), nullptr, &status, &flags};
        control_.qt_metacall(QMetaObject::ReadProperty, target.index, argv);
        *result = FromTarget(value);
      } else {
        // A put resolves to a property only when its slot has one parameter, so last() exists here
        // and is the value.
        QVariant value = ToTarget(args.last(), property.metaType());
        void* argv[] = {value.data(), nullptr, &status, &flags};
        control_.qt_metacall(QMetaObject::WriteProperty, target.index, argv);
      }
      return outcome();
    }
    const QMetaMethod method = meta.method(target.index);
    constexpr qsizetype kMaxArguments = 8;
    if (args.size() > kMaxArguments) return MemberNotFound();
    std::vector<QVariant> converted;
    converted.reserve(args.size());
    for (qsizetype i = 0; i < args.size(); ++i) {
      converted.push_back(ToTarget(args[i], method.parameterMetaType(static_cast<int>(i))));
    }
    const bool returnsValue = method.returnMetaType().id() != QMetaType::Void;
    QVariant returned = returnsValue ? QVariant(method.returnMetaType()) : QVariant();
    std::array<void*, kMaxArguments + 1> argv{};
    argv[0] = returnsValue ? returned.data() : nullptr;
    // The pointers are taken only now, once converted no longer grows; it must outlive the
    // metacall, which reads the arguments through them. Entry 0 is the return value, so argument i
    // sits at i + 1.
    for (std::size_t i = 0; i < converted.size(); ++i) argv[i + 1] = converted[i].data();
    control_.qt_metacall(QMetaObject::InvokeMetaMethod, target.index, argv.data());
    // result is null for Call and Put. For a Get that lands on a method it is filled before the
    // control's last error is looked at, so the value counts only if the Status succeeded.
    if (result) *result = returnsValue ? FromTarget(returned) : QVariant();
    return outcome();
  } catch (...) {
    const Failure failure = Failure::OfCurrentException();
    return {failure.Number(), failure.Description()};
  }
}

}  // namespace pelmora
