// Saves a painter's state and restores it when the scope ends, whatever the exit.
#pragma once

#include <QPainter>

namespace pelmora {

class PainterStateGuard {
 public:
  explicit PainterStateGuard(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~PainterStateGuard() { painter_.restore(); }
  PainterStateGuard(const PainterStateGuard&) = delete;
  PainterStateGuard& operator=(const PainterStateGuard&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace pelmora
