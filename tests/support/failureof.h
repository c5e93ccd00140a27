// Which numbered failure a call ends with.
#pragma once

#include "platform/failure.h"

#include <QString>
#include <functional>

namespace pelmora::test {

// The number of the Failure `call` throws, 0 when it returns; its description
// goes to `description` when given.
inline int FailureOf(const std::function<void()>& call, QString* description = nullptr) {
  try {
    call();
  } catch (const Failure& failure) {
    if (description) *description = failure.Description();
    return failure.Number();
  }
  return 0;
}

}  // namespace pelmora::test
