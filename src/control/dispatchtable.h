// DispatchTable: the dispatch interface _Pelmora for containers and scripts
// that know no C++ headers. Members are looked up by name, then called by
// dispatch id with variant arguments; every call returns a status, and no
// exception leaves it.
#pragma once

#include "control/typelibrary.h"
#include "platform/export.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace pelmora {

class Pelmora;

class PELMORA_EXPORT DispatchTable {
 public:
  using Kind = TypeLibrary::Kind;

  // Success (number 0), or the failure that went back to the caller.
  struct Status {
    int number = 0;
    QString description;
    bool Succeeded() const { return number == 0; }
  };

  static constexpr DispId kUnknownId = -1;
  // A slot of the table that the class does not offer (yet), or no such slot.
  static constexpr int kMemberNotFound = 438;
  static constexpr int kWrongArgumentCount = 450;

  explicit DispatchTable(Pelmora& control);

  // The slots of _Pelmora in slot order.
  static const QList<TypeLibrary::Member>& Slots();
  // The dispatch id of a member, names compared without case; kUnknownId
  // for a name the interface lacks.
  static DispId IdOfName(const QString& name);
  // True when the class has the member behind the slot.
  static bool IsAvailable(DispId id, Kind kind);

  // A method; indexes and values in slot order of its parameters.
  Status Call(DispId id, const QVariantList& args = {}) noexcept;
  // A property get with its indexes; the value lands in result. Booleans
  // come as the 16-bit -1 and 0.
  Status Get(DispId id, const QVariantList& indexes, QVariant& result) noexcept;
  Status Get(DispId id, QVariant& result) noexcept { return Get(id, {}, result); }
  // A property put (by value or by reference): indexes, then the value.
  Status Put(DispId id, const QVariantList& indexesAndValue) noexcept;

 private:
  Status Invoke(const TypeLibrary::Member* slot, const QVariantList& args, QVariant* result) noexcept;

  Pelmora& control_;
};

}  // namespace pelmora
