// Files that are not plain readable files fail at once with their own number.
#include "data/datacontrol.h"
#include "data/recordinggrid.h"
#include "data/recordsourcenames.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmora {
namespace {

// Runs one Refresh with a control and grid of its own and returns the failure's number. The
// default source is the table name that the samples and the SQLite file below share.
int RefreshFailure(const QString& path, const QString& source = QStringLiteral("Table1")) {
  DataControl data;
  test::RecordingGrid grid;
  data.setBoundGrid(&grid);
  data.setDatabaseName(path);
  data.setRecordSource(source);
  return test::FailureOf([&] { data.Refresh(); });
}

struct SpecialFile {
  const char* name;
  // Makes the file inside the test's folder, or just names an existing one, and returns its path.
  std::function<QString(const test::TempDir&)> make;
  int number;
};

class NotAPlainFile : public testing::TestWithParam<SpecialFile> {};

// A pipe nobody writes to would block an open forever.
TEST_P(NotAPlainFile, FailsAtOnceWithoutOpeningIt) {
  test::TempDir dir;
  const QString path = GetParam().make(dir);
  EXPECT_EQ(RefreshFailure(path), GetParam().number);
  // Listing the sources of such a file gives an empty list rather than a failure, and must not
  // block either.
  EXPECT_TRUE(RecordSourceNames(path).isEmpty());
}

QString MakeFifo(const test::TempDir& dir) {
  const QString path = dir.Path(QStringLiteral("pipe.mdb"));
  // Creating the pipe opens neither end, so nothing blocks here.
  EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
  return path;
}

QString MakeSocket(const test::TempDir& dir) {
  const QString path = dir.Path(QStringLiteral("s.db"));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  // The path must be shorter than sun_path, so that a zero byte from the initialised struct ends
  // it.
  EXPECT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  // Binding creates the socket's entry in the folder. Closing the descriptor does not remove it,
  // so the path still names a socket afterwards.
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  return path;
}

// /dev/zero can be opened but its data has no end. A folder gets 3044, as in the other Refresh
// tests, and not the 3055 of the special files.
INSTANTIATE_TEST_SUITE_P(
    FileKind, NotAPlainFile,
    testing::Values(SpecialFile{"NamedPipe", MakeFifo, 3055}, SpecialFile{"Socket", MakeSocket, 3055},
                    SpecialFile{"Device", [](const test::TempDir&) { return QStringLiteral("/dev/zero"); }, 3055},
                    SpecialFile{"Folder", [](const test::TempDir& dir) { return dir.Path(QStringLiteral(".")); }, 3044}),
    [](const testing::TestParamInfo<SpecialFile>& info) { return std::string(info.param.name); });

// Root reads any file, so the check runs in a child that has given up root.
int AsUnprivilegedUser(const std::function<int()>& check) {
  // An ordinary user is already bound by the file's mode, so no child is needed.
  if (::geteuid() != 0) return check();
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // Stays -2 if root could not be given up, which no expected failure number matches.
    int number = -2;
    // The group goes first: once the user id is changed, the process may no longer change its
    // group.
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) number = check();
    // The number travels through the pipe because an exit status keeps just 8 bits, too few for
    // 3051.
    const ssize_t written = ::write(channel[1], &number, sizeof number);
    ::_exit(written == sizeof number ? 0 : 1);
  }
  ::close(channel[1]);
  int number = -1;
  // A child that ends without writing closes the pipe, and the short read then gives -1.
  if (::read(channel[0], &number, sizeof number) != sizeof number) number = -1;
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return number;
}

struct Unreadable {
  const char* name;
  // The first character decides: an empty string makes a new SQLite file, anything else is copied
  // from the samples.
  const char* sample;  // empty: an SQLite file
};

class AnUnreadableFile : public testing::TestWithParam<Unreadable> {};

TEST_P(AnUnreadableFile, FailsWithNoPermission) {
  test::TempDir dir;
  const QString path = *GetParam().sample ? dir.CopySample(QString::fromUtf8(GetParam().sample))
                                          : dir.MakeSqlite(QStringLiteral("p.db"), QStringLiteral("CREATE TABLE Table1(x);"));
  // Its folder open to all, the file to no one.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path(QString())).constData(), 0755), 0);
  // Mode 0 comes last, after the file has been written. Its owner could not open it either, so the
  // check also works without root.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
  EXPECT_EQ(AsUnprivilegedUser([&] { return RefreshFailure(path); }), 3051);
}

// One file of each kind, as both must report the missing permission with the same number.
INSTANTIATE_TEST_SUITE_P(FileKind, AnUnreadableFile,
                         testing::Values(Unreadable{"Sqlite", ""}, Unreadable{"Access", "access/jackcess/testV2000.mdb"}),
                         [](const testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
