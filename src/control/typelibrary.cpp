/*
 * Turns a JSON resource compiled into the binary into one shared, read-only TypeLibrary and
 * answers lookups by name on it. Resource() is the way to the raw bytes: it registers the
 * resources first, and both the JSON parser and the identifier reader take their input from it.
 * Parsing is lenient: an absent or mistyped key becomes an empty string, a zero, a null identifier
 * or an empty list. A resource that can't be read therefore gives an empty library, not an error.
 */
#include "control/typelibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <mutex>

// The resources live in a static library; naming them keeps the linker from
// dropping them.
static void InitControlResources() { Q_INIT_RESOURCE(control); }

namespace pelmora {

namespace {

const QString kResourceRoot = QStringLiteral(":/pelmora/");

void EnsureResources() {
  static std::once_flag once;
  // Q_INIT_RESOURCE can't be used inside a namespace, which is why the function called here sits
  // outside pelmora.
  std::call_once(once, InitControlResources);
}

TypeLibrary::Kind KindFromText(const QString& text) {
  if (text == QLatin1String("get")) return TypeLibrary::Kind::Get;
  if (text == QLatin1String("put")) return TypeLibrary::Kind::Put;
  if (text == QLatin1String("putref")) return TypeLibrary::Kind::PutRef;
  if (text == QLatin1String("event")) return TypeLibrary::Kind::Event;
  // Any other text, a missing "kind" included, counts as a method.
  return TypeLibrary::Kind::Method;
}

DispId IdFromJson(const QJsonValue& value) {
  // Base 0 takes "0x" as hexadecimal and a leading 0 as octal. Reading unsigned lets identifiers
  // with the top bit set through: "0xffffffff" is 4294967295, which the cast turns into -1, where
  // a signed read would fail and give 0.
  if (value.isString()) return static_cast<DispId>(value.toString().toUInt(nullptr, 0));
  return static_cast<DispId>(value.toInt());
}

TypeLibrary::Member MemberFromJson(const QJsonObject& object) {
  TypeLibrary::Member member;
  member.name = object[QLatin1String("name")].toString();
  member.id = IdFromJson(object[QLatin1String("id")]);
  member.kind = KindFromText(object[QLatin1String("kind")].toString());
  member.type = object[QLatin1String("type")].toString();
  member.result = object[QLatin1String("result")].toString();
  for (const QJsonValue& param : object[QLatin1String("params")].toArray()) {
    member.params.append({param[QLatin1String("name")].toString(), param[QLatin1String("type")].toString()});
  }
  return member;
}

QStringList StringsFromJson(const QJsonValue& value) {
  QStringList strings;
  for (const QJsonValue& item : value.toArray()) strings.append(item.toString());
  return strings;
}

TypeLibrary Parse(const QByteArray& text) {
  const QJsonObject root = QJsonDocument::fromJson(text).object();
  TypeLibrary library;
  library.name = root[QLatin1String("name")].toString();
  // "1.0" splits into "1" and "0". value() gives an empty string past the end, so "2" alone reads
  // as 2.0.
  const QStringList version = root[QLatin1String("version")].toString().split(QLatin1Char('.'));
  library.majorVersion = version.value(0).toInt();
  library.minorVersion = version.value(1).toInt();
  library.lcid = root[QLatin1String("lcid")].toInt();
  library.libid = QUuid::fromString(root[QLatin1String("libid")].toString());

  const QJsonObject coclass = root[QLatin1String("coclass")].toObject();
  library.coclass.name = coclass[QLatin1String("name")].toString();
  library.coclass.clsid = QUuid::fromString(coclass[QLatin1String("clsid")].toString());
  library.coclass.flags = StringsFromJson(coclass[QLatin1String("flags")]);
  library.coclass.defaultInterface = coclass[QLatin1String("defaultInterface")].toString();
  library.coclass.defaultSource = coclass[QLatin1String("defaultSource")].toString();

  for (const QJsonValue& value : root[QLatin1String("interfaces")].toArray()) {
    TypeLibrary::Interface interface;
    interface.name = value[QLatin1String("name")].toString();
    interface.iid = QUuid::fromString(value[QLatin1String("iid")].toString());
    interface.flags = StringsFromJson(value[QLatin1String("flags")]);
    // Members are appended as the JSON lists them, so the order in the resource is the slot order.
    for (const QJsonValue& member : value[QLatin1String("members")].toArray()) {
      interface.members.append(MemberFromJson(member.toObject()));
    }
    library.interfaces.append(interface);
  }

  for (const QJsonValue& value : root[QLatin1String("enums")].toArray()) {
    TypeLibrary::Enumeration enumeration;
    enumeration.name = value[QLatin1String("name")].toString();
    for (const QJsonValue& member : value[QLatin1String("members")].toArray()) {
      enumeration.members.append({member[QLatin1String("name")].toString(), member[QLatin1String("value")].toInt()});
    }
    library.enumerations.append(enumeration);
  }
  return library;
}

}  // namespace

const TypeLibrary& TypeLibrary::Orvatel() {
  // Parsed on the first call, and by one thread even if several arrive together; the reference
  // stays good until static destruction.
  static const TypeLibrary library = Parse(Resource(QStringLiteral("TYPELIB/1")));
  return library;
}

QByteArray TypeLibrary::Resource(const QString& name) {
  EnsureResources();
  QFile file(kResourceRoot + name);
  // A missing resource and one of no bytes look the same to the caller.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QUuid TypeLibrary::IdentifierResource(const QString& name) {
  constexpr qsizetype kLengthSize = 4;
  constexpr quint32 kIdentifierSize = 16;
  const QByteArray bytes = Resource(name);
  // The exact size, 4 + 16 = 20 bytes, is checked first, so the length read below stays inside the
  // array.
  if (bytes.size() != kLengthSize + kIdentifierSize) return {};
  if (qFromLittleEndian<quint32>(bytes.constData()) != kIdentifierSize) return {};
  // The 16 bytes are taken in RFC 4122 order, most significant first, unlike the little-endian
  // length before them.
  return QUuid::fromRfc4122(bytes.mid(kLengthSize));
}

QString TypeLibrary::ToolboxPicturePath() {
  // The caller opens the path itself, so the resources must be registered before it is handed out.
  EnsureResources();
  return kResourceRoot + QStringLiteral("BITMAP/30000");
}

const TypeLibrary::Interface* TypeLibrary::FindInterface(const QString& interfaceName) const {
  for (const Interface& interface : interfaces) {
    // The match is exact, case included. The pointer leads into this library's own list: it lasts
    // as long as the library does and its list is unchanged.
    if (interface.name == interfaceName) return &interface;
  }
  return nullptr;
}

const TypeLibrary::Enumeration* TypeLibrary::FindEnumeration(const QString& enumName) const {
  for (const Enumeration& enumeration : enumerations) {
    if (enumeration.name == enumName) return &enumeration;
  }
  return nullptr;
}

}  // namespace pelmora
