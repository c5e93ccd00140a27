// The messages the database-error reporter shows, by error number.
#pragma once

#include <QString>
#include <cstdint>

namespace pelmora {

// The message for a listed number; an empty text for any other.
QString DatabaseErrorMessage(std::int16_t number);

// The message for any number: a listed one, or "Find error:", a line feed and
// the description of the current error.
QString DatabaseErrorText(std::int16_t number, const QString& currentErrorDescription);

}  // namespace pelmora
