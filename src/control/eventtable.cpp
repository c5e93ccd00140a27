/*
 * Maps event ids to the signals of Pelmora and connects a listener to one of them by id. The table
 * holds member-function pointers, and Connect searches it in order for the id.
 */
#include "control/eventtable.h"

#include "control/pelmora.h"

namespace pelmora {

const std::array<EventTable::Event, 15>& EventTable::Events() {
  static const std::array<Event, 15> events{{
      {1, "Click", &Pelmora::Click},
      {2, "Compare", &Pelmora::Compare},
      {3, "DblClick", &Pelmora::DblClick},
      {4, "EnterCell", &Pelmora::EnterCell},
      {5, "KeyDown", &Pelmora::KeyDown},
      {6, "KeyPress", &Pelmora::KeyPress},
      {7, "KeyUp", &Pelmora::KeyUp},
      {8, "LeaveCell", &Pelmora::LeaveCell},
      {9, "MouseDown", &Pelmora::MouseDown},
      {10, "MouseMove", &Pelmora::MouseMove},
      {11, "MouseUp", &Pelmora::MouseUp},
      {12, "RowColChange", &Pelmora::RowColChange},
      {13, "Scroll", &Pelmora::Scroll},
      {14, "SelChange", &Pelmora::SelChange},
      {15, "Validate", &Pelmora::Validate},
  }};
  return events;
}

QMetaObject::Connection EventTable::Connect(Pelmora& control, int id, const QObject* context,
                                            std::function<void(int)> handler) {
  for (const Event& event : Events()) {
    if (event.id == id) {
      // The signals carry no parameters, so the lambda keeps the id itself and hands it to
      // handler. Qt drops the connection when either control or context is destroyed.
      return QObject::connect(&control, event.signal, context, [id, handler = std::move(handler)] { handler(id); });
    }
  }
  return {};
}

}  // namespace pelmora
