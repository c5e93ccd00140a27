#include "data/filekind.h"

#include "data/dataerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelmora {

FileKind KindOfFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    if (!info.dir().exists()) throw DataFailure(kInvalidPath, path);
    throw DataFailure(kFileNotFound, path);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (file.error() == QFileDevice::PermissionsError) throw DataFailure(kNoPermission, path);
    throw DataFailure(kDiskIoError, path);
  }
  const QByteArray head = file.read(19);
  if (head.startsWith(QByteArray("SQLite format 3\0", 16))) return FileKind::Sqlite;
  const QByteArray signature = head.mid(4, 15);
  if (signature == "Standard Jet DB" || signature == "Standard ACE DB") return FileKind::Access;
  return FileKind::Unknown;
}

}  // namespace pelmora
