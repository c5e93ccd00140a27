// The kind of a database file, told by its content, not its name.
#pragma once

#include <QString>

namespace pelmora {

enum class FileKind { Sqlite, Access, Unknown };

// Fails with 3044 (no such folder), 3024 (no such file), 3051 (no permission)
// or 3040 (the file can't be read).
FileKind KindOfFile(const QString& path);

}  // namespace pelmora
