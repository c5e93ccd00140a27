/*
 * Tells a database file's kind from its first 19 bytes. KindOfFile has RequireRegularFile check
 * the path before opening it, then checks the opened descriptor again, since the path may lead to
 * something else by then. Failures are thrown with the path as detail; a readable file with
 * neither signature is Unknown, not a failure.
 */
#include "data/filekind.h"

#include "data/dataerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

void RequireRegularFile(const QString& path) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::stat(name.constData(), &info) != 0) {
    // errno is read before the QFileInfo calls, which may overwrite it.
    if (errno == EACCES) throw DataFailure(kNoPermission, path);
    if (!QFileInfo(path).dir().exists()) throw DataFailure(kInvalidPath, path);
    throw DataFailure(kFileNotFound, path);
  }
  // Opening a pipe, a socket or a device could block or never end: refused unopened.
  if (S_ISDIR(info.st_mode)) throw DataFailure(kInvalidPath, path);
  if (!S_ISREG(info.st_mode)) throw DataFailure(kNotAFile, path);
}

FileKind KindOfFile(const QString& path) {
  RequireRegularFile(path);
  // Non-blocking, in case the file was swapped for a pipe since the check.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) throw DataFailure(kNoPermission, path);
    throw DataFailure(kDiskIoError, path);
  }
  struct stat info {};
  char head[19] = {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const ssize_t got = regular ? ::read(fd, head, sizeof head) : 0;
  ::close(fd);
  if (!regular) throw DataFailure(kNotAFile, path);
  if (got < 0) throw DataFailure(kDiskIoError, path);
  const QByteArray bytes(head, static_cast<qsizetype>(got));
  // The length of 16 is given so that the signature's closing zero byte is compared too.
  if (bytes.startsWith(QByteArray("SQLite format 3\0", 16))) return FileKind::Sqlite;
  // A file that is too short yields a shorter or empty piece here, matches nothing and ends as
  // Unknown.
  const QByteArray signature = bytes.mid(4, 15);
  if (signature == "Standard Jet DB" || signature == "Standard ACE DB") return FileKind::Access;
  return FileKind::Unknown;
}

}  // namespace pelmora
