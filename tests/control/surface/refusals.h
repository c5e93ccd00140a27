// A value that each writable member of the control refuses, with the number
// of the failure it refuses it with, for a control whose grid has 10 rows and
// 10 columns. The walks over the meta-object, the dispatch table and a host of
// Pelmora.ocx look their members up here; a member missing here fails them.
// Header only: the host links nothing of the control's.
#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <cstring>
#include <vector>

namespace pelmora::test {

enum class Access { Get, Put };

struct Refusal {
  const char* name;  // as the dispatch interface names the member
  Access access;
  QVariantList arguments;  // the indexes, then a put's value
  int number;
};

// A value of no type that converts to any of the control's: Qt refuses it
// before a property's WRITE runs, the dispatch table with a type mismatch.
inline QVariant Unconvertible() { return QVariant(QPoint(1, 2)); }

constexpr int kTypeMismatchNumber = 13;

inline const std::vector<Refusal>& Refusals() {
  constexpr int kSubscript = 9;      // subscript out of range
  constexpr int kInvalidValue = 380;  // invalid property value
  const QVariant noColour(0x80000FFFu);  // a system colour code that names no colour
  const QVariant notANumber(QStringLiteral("abc"));
  static const std::vector<Refusal> refusals = {
      // Members that take every value of their own type.
      {"FindError", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"DatabaseName", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"RecordSource", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"Font", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"Tag", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"Text", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"WordWrap", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"RightToLeft", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"ReadOnly", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"AllowBigSelection", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      {"Redraw", Access::Put, {Unconvertible()}, kTypeMismatchNumber},
      // Members that refuse a value of their own type.
      {"RecordsetType", Access::Put, {notANumber}, kTypeMismatchNumber},
      {"ColWidth", Access::Put, {99, 1200}, kSubscript},
      {"ColAlignment", Access::Put, {99, 1}, kSubscript},
      {"ColAlignmentHeader", Access::Put, {99, 1}, kSubscript},
      {"Rowsel", Access::Put, {-1}, kSubscript},
      {"ForeColorSel", Access::Put, {noColour}, kInvalidValue},
      {"GridColor", Access::Put, {noColour}, kInvalidValue},
      {"GridColorFixed", Access::Put, {noColour}, kInvalidValue},
      {"MousePointer", Access::Put, {-1}, kInvalidValue},
      {"GridLines", Access::Put, {-1}, kInvalidValue},
      {"ScrollBars", Access::Put, {-1}, kInvalidValue},
      {"FixedCols", Access::Put, {-1}, kInvalidValue},
      {"FixedRows", Access::Put, {-1}, kInvalidValue},
      {"Colsel", Access::Put, {-1}, kSubscript},
      {"ForeColor", Access::Put, {noColour}, kInvalidValue},
      {"ForeColorFixed", Access::Put, {noColour}, kInvalidValue},
      {"TextMatrix", Access::Get, {99, 0}, kSubscript},
      {"TextMatrix", Access::Put, {99, 0, QStringLiteral("x")}, kSubscript},
      {"Cols", Access::Put, {-1}, kInvalidValue},
      {"Col", Access::Put, {-1}, kSubscript},
      {"Rows", Access::Put, {-1}, kInvalidValue},
      {"Row", Access::Put, {-1}, kSubscript},
      {"BackColorSel", Access::Put, {noColour}, kInvalidValue},
      {"BackColorFixed", Access::Put, {noColour}, kInvalidValue},
      {"BackColorBkg", Access::Put, {noColour}, kInvalidValue},
      {"BackColor", Access::Put, {noColour}, kInvalidValue},
  };
  return refusals;
}

inline const Refusal* FindRefusal(const char* name, Access access) {
  for (const Refusal& refusal : Refusals()) {
    if (std::strcmp(refusal.name, name) == 0 && refusal.access == access) return &refusal;
  }
  return nullptr;
}

// The dispatch interface's name of a meta-object member: setX puts X.
inline QByteArray MemberName(const QByteArray& metaName, Access& access) {
  access = metaName.startsWith("set") ? Access::Put : Access::Get;
  return access == Access::Put ? metaName.mid(3) : metaName;
}

// Every readable property of the control but the last error, by name.
inline QVariantMap Snapshot(const QObject& control) {
  QVariantMap values;
  const QMetaObject& meta = *control.metaObject();
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (QByteArray(property.name()).startsWith("LastError")) continue;
    values.insert(QString::fromLatin1(property.name()), property.read(&control));
  }
  return values;
}

}  // namespace pelmora::test
