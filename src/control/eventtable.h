// EventTable: the event interface __Pelmora, its 15 events by id, for a
// container that listens by number.
#pragma once

#include "platform/export.h"

#include <QMetaObject>
#include <array>
#include <functional>

class QObject;

namespace pelmora {

class Pelmora;

class PELMORA_EXPORT EventTable {
 public:
  struct Event {
    int id;
    const char* name;
    void (Pelmora::*signal)();
  };

  static const std::array<Event, 15>& Events();

  // Calls handler with the event's id each time the control raises event id
  // while context lives; an invalid connection for an unknown id.
  static QMetaObject::Connection Connect(Pelmora& control, int id, const QObject* context,
                                         std::function<void(int)> handler);
};

}  // namespace pelmora
