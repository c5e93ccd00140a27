// The reader program: kept running per file, limited, found without any
// environment, and refusing what it must not read.
#include "data/accessstore.h"
#include "data/datacontrol.h"
#include "data/recordinggrid.h"
#include "data/recordsourcenames.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmora {
namespace {

using test::TempDir;

// Runs the real reader behind a script that notes the process id of each run.
class LoggedReader {
 public:
  explicit LoggedReader(const TempDir& dir) : log_(dir.Path(QStringLiteral("pids.log"))) {
    const QString script = dir.Path(QStringLiteral("logged-reader.sh"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\necho $$ >> '%1'\nexec '" PELMORA_MDBREAD_PATH "' \"$@\"\n").arg(log_).toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    settings.program = script;
  }
  QStringList Pids() const {
    QFile file(log_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  AccessReaderSettings settings;

 private:
  QString log_;
};

class AccessReaderTest : public testing::Test {
 protected:
  void Refresh(const QString& path, const QString& table) {
    data.setDatabaseName(path);
    data.setRecordSource(table);
    data.Refresh();
  }
  TempDir dir;
  LoggedReader reader{dir};
  test::RecordingGrid grid;
  DataControl data;
  void SetUp() override {
    data.setBoundGrid(&grid);
    data.setAccessReader(reader.settings);
  }
};

TEST_F(AccessReaderTest, OneReaderServesEveryTableOfTheFile) {
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  AccessSession session(path, reader.settings);
  EXPECT_TRUE(session.TableNames().contains(QStringLiteral("Table2")));
  EXPECT_EQ(session.Open(QStringLiteral("Table1"))->RecordCount(), 2);
  EXPECT_EQ(session.Open(QStringLiteral("Table2"))->Fields().size(), 89u);
  EXPECT_EQ(test::FailureOf([&] { session.Open(QStringLiteral("Nothing")); }), 3078);
  EXPECT_EQ(session.Open(QStringLiteral("Table1"))->RecordCount(), 2);
  EXPECT_EQ(reader.Pids().size(), 1);
}

TEST_F(AccessReaderTest, TheDataSourceKeepsItsReaderBetweenRefreshes) {
  const QString path = dir.CopySample(QStringLiteral("access/mdbtestdata/nwind.mdb"));
  Refresh(path, QStringLiteral("Customers"));
  Refresh(path, QStringLiteral("Order Details"));
  EXPECT_EQ(grid.rows.size(), 2155u);
  Refresh(path, QStringLiteral("Customers"));
  EXPECT_EQ(grid.rows.size(), 91u);
  EXPECT_EQ(reader.Pids().size(), 1);
}

TEST_F(AccessReaderTest, TheTableListAndTheDataSourceShareOneReader) {
  const QString path = dir.CopySample(QStringLiteral("access/mdbtestdata/nwind.mdb"));
  EXPECT_TRUE(SharedAccessSession(path, reader.settings)->TableNames().contains(QStringLiteral("Customers")));
  Refresh(path, QStringLiteral("Customers"));
  EXPECT_EQ(grid.rows.size(), 91u);
  EXPECT_EQ(reader.Pids().size(), 1);
}

TEST_F(AccessReaderTest, AnIdleReaderIsEndedAndTheNextCallStartsAnother) {
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  AccessReaderSettings quick = reader.settings;
  quick.idleMs = 0;
  AccessSession session(path, quick);
  EXPECT_EQ(session.Open(QStringLiteral("Table1"))->RecordCount(), 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(session.Open(QStringLiteral("Table1"))->RecordCount(), 2);
  EXPECT_EQ(reader.Pids().size(), 2);
}

struct Between {
  const char* name;
  // Done between two Refreshes; returns the table the second one opens.
  QString (*act)(const QString& path, const LoggedReader& reader);
  std::size_t rows;
};

class AReaderNoLongerFit : public AccessReaderTest, public testing::WithParamInterface<Between> {};

TEST_P(AReaderNoLongerFit, IsReplacedByAFreshOne) {
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  Refresh(path, QStringLiteral("Table1"));
  ASSERT_EQ(reader.Pids().size(), 1);
  const QString table = GetParam().act(path, reader);
  grid.rows.clear();
  Refresh(path, table);
  EXPECT_EQ(grid.rows.size(), GetParam().rows);
  EXPECT_EQ(reader.Pids().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    AccessReader, AReaderNoLongerFit,
    testing::Values(Between{"Died",
                            [](const QString&, const LoggedReader& reader) {
                              EXPECT_EQ(::kill(reader.Pids().first().toInt(), SIGKILL), 0);
                              return QStringLiteral("Table1");
                            },
                            2},
                    Between{"FileReplaced",
                            [](const QString& path, const LoggedReader&) {
                              EXPECT_TRUE(QFile::remove(path));
                              EXPECT_TRUE(QFile::copy(QStringLiteral(PELMORA_TEST_DATA "/access/mdbtestdata/nwind.mdb"), path));
                              return QStringLiteral("Customers");
                            },
                            91}),
    [](const testing::TestParamInfo<Between>& info) { return std::string(info.param.name); });

// libmdb's catalog reader loops allocating on this file: the reader's own
// memory limit ends it, not the machine's.
TEST_F(AccessReaderTest, ARunawayReaderDiesAtItsMemoryLimit) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "a reader built with AddressSanitizer runs without an address-space limit";
#endif
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  ASSERT_TRUE(QFile::resize(path, 121167));
  AccessReaderSettings limited = reader.settings;
  limited.memoryLimitBytes = std::int64_t{256} << 20;
  EXPECT_EQ(test::FailureOf([&] { OpenAccessStore(path, QStringLiteral("Table1"), limited); }), 3049);
  EXPECT_EQ(test::FailureOf([&] { AccessTableNames(path, limited); }), 3049);
}

TEST_F(AccessReaderTest, ASilentReaderIsGivenUpAtTheSettingsLimit) {
  const QString script = dir.Path(QStringLiteral("silent.sh"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\nexec sleep 60\n");
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  AccessReaderSettings silent;
  silent.program = script;
  silent.silenceLimitMs = 50;
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  EXPECT_EQ(test::FailureOf([&] { OpenAccessStore(path, QStringLiteral("Table1"), silent); }), 3049);
}

TEST_F(AccessReaderTest, AMissingReaderSaysSo) {
  AccessReaderSettings missing;
  missing.program = dir.Path(QStringLiteral("no-such-reader"));
  data.setAccessReader(missing);
  QString description;
  const QString path = dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb"));
  EXPECT_EQ(test::FailureOf([&] { Refresh(path, QStringLiteral("Table1")); }, &description), 3170);
  EXPECT_TRUE(description.startsWith(QStringLiteral("The Access reader "))) << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("was not found"))) << description.toStdString();
}

TEST(AccessReaderProgram, IsFoundWithoutAnySetting) {
  const QString found = FindAccessReader(QString());
  EXPECT_TRUE(found.endsWith(QStringLiteral("/pelmora-mdbread"))) << found.toStdString();
  EXPECT_TRUE(QFileInfo(found).isExecutable());
}

struct BadArguments {
  const char* name;
  QStringList arguments;
};

class ReaderUsage : public testing::TestWithParam<BadArguments> {};

TEST_P(ReaderUsage, GoesToStandardErrorWithAFailingExit) {
  QProcess process;
  process.start(QStringLiteral(PELMORA_MDBREAD_PATH), GetParam().arguments);
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_NE(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(process.readAllStandardError().startsWith("Usage: pelmora-mdbread PATH"));
}

INSTANTIATE_TEST_SUITE_P(AccessReaderProgram, ReaderUsage,
                         testing::Values(BadArguments{"Help", {"--help"}}, BadArguments{"None", {}},
                                         BadArguments{"TwoPaths", {"a.mdb", "Table1"}},
                                         BadArguments{"UnknownOption", {"-x"}}),
                         [](const testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

TEST(AccessReaderProgram, WritesNothingToATerminal) {
  TempDir dir;
  const QByteArray path = QFile::encodeName(dir.CopySample(QStringLiteral("access/jackcess/testV2000.mdb")));
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::string side = ::ptsname(terminal);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(side.c_str(), O_RDWR | O_NOCTTY);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(out, 1);
    ::dup2(null, 2);
    ::execl(PELMORA_MDBREAD_PATH, PELMORA_MDBREAD_PATH, path.constData(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(WEXITSTATUS(status), 127);
  ::fcntl(terminal, F_SETFL, O_NONBLOCK);
  char byte = 0;
  EXPECT_LE(::read(terminal, &byte, 1), 0);
  ::close(terminal);
}

// Sets a database password the way Access keeps it: the header field masked,
// so that flipping its bytes makes a password of them.
void SetPassword(const QString& path, const QByteArray& password) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(0x42));
  QByteArray field = file.read(40);
  for (int i = 0; i < password.size(); ++i) field[2 * i] = static_cast<char>(field[2 * i] ^ password[i]);
  ASSERT_TRUE(file.seek(0x42));
  ASSERT_EQ(file.write(field), 40);
}

struct Protected {
  const char* name;
  const char* sample;
  const char* table;
};

class APasswordProtectedFile : public testing::TestWithParam<Protected> {};

TEST_P(APasswordProtectedFile, IsRefusedUnread) {
  TempDir dir;
  const QString path = dir.CopySample(QString::fromUtf8(GetParam().sample));
  SetPassword(path, "Sesame");
  QString description;
  EXPECT_EQ(test::FailureOf([&] { OpenAccessStore(path, QString::fromUtf8(GetParam().table)); }, &description), 3031);
  EXPECT_FALSE(description.contains(QStringLiteral("Sesame")));
  EXPECT_EQ(test::FailureOf([&] { AccessTableNames(path); }), 3031);
  EXPECT_TRUE(RecordSourceNames(path).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AccessReaderProgram, APasswordProtectedFile,
                         testing::Values(Protected{"Jet4", "access/jackcess/testV2000.mdb", "Table1"},
                                         Protected{"Jet3", "access/jackcess/testV1997.mdb", "Table1"}),
                         [](const testing::TestParamInfo<Protected>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora
