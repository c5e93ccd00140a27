// The kind of a database file, told by its content, not its name.
#pragma once

#include <QString>

namespace pelmora {

enum class FileKind { Sqlite, Access, Unknown };

// Fails at once, without opening it, when `path` is no regular file: 3044 (no
// such folder, or a folder), 3024 (no such file), 3055 (a pipe, socket or
// device), 3051 (no permission).
void RequireRegularFile(const QString& path);

// Fails as RequireRegularFile does, or with 3051 (no permission to read) or
// 3040 (the file can't be read).
FileKind KindOfFile(const QString& path);

}  // namespace pelmora
