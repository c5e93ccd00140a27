// TypeLibrary: the control file's description of itself (the library Orvatel
// 1.0: the class Pelmora, its two interfaces, the enumerations), read from
// the resources compiled into the control, for containers at run time.
#pragma once

#include "platform/export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>

namespace pelmora {

using DispId = std::int32_t;

class PELMORA_EXPORT TypeLibrary {
 public:
  enum class Kind { Method, Get, Put, PutRef, Event };

  struct Parameter {
    QString name;
    QString type;
  };
  struct Member {
    QString name;
    DispId id = 0;
    Kind kind = Kind::Method;
    QString type;  // the result of a get, the value of a put, "void" otherwise
    QList<Parameter> params;  // indexes first, then a put's value
    QString result;  // the name of a get's result where it has one
  };
  struct Interface {
    QString name;
    QUuid iid;
    QStringList flags;
    QList<Member> members;  // in slot order
  };
  struct EnumMember {
    QString name;
    qint32 value = 0;
  };
  struct Enumeration {
    QString name;
    QList<EnumMember> members;
  };
  struct CoClass {
    QString name;
    QUuid clsid;
    QStringList flags;
    QString defaultInterface;
    QString defaultSource;
  };

  // The library of the control, parsed once from its resource.
  static const TypeLibrary& Orvatel();

  // A resource of the control file by name ("TYPELIB/1", "_IID_PELMORA",
  // "_SRCIID_PELMORA", "BITMAP/30000"); empty when there is none.
  static QByteArray Resource(const QString& name);
  // The identifier held by "_IID_PELMORA" or "_SRCIID_PELMORA" after its
  // length 16; null when the resource is missing or malformed.
  static QUuid IdentifierResource(const QString& name);
  // The resource path of the toolbox picture.
  static QString ToolboxPicturePath();

  const Interface* FindInterface(const QString& interfaceName) const;
  const Enumeration* FindEnumeration(const QString& enumName) const;

  QString name;
  int majorVersion = 0;
  int minorVersion = 0;
  int lcid = 0;
  QUuid libid;
  CoClass coclass;
  QList<Interface> interfaces;
  QList<Enumeration> enumerations;
};

}  // namespace pelmora
