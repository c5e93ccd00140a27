// The data source's failures: one description for each number, one way to make them.
#pragma once

#include "data/dataerrornumbers.h"
#include "platform/failure.h"

#include <QString>

namespace pelmora {

// The failure with the number's description; `detail` (a path, a name, the
// database's own message) is appended when given, or fills the description's
// place for a table name.
Failure DataFailure(int number, const QString& detail = {});

// The data-source number for an SQLite extended result code (0 when the code
// is no failure).
int SqliteErrorNumber(int extendedCode);

}  // namespace pelmora
