/*
 * Kills a process in the middle of a stream of database edits and checks what is left in the file.
 * The child alternates inserts and edits and sends the number of each finished one through a pipe.
 * The parent counts 300 of them, sends SIGKILL and compares the file with the last number it read.
 */
#include "data/datacontrol.h"
#include "platform/failure.h"
#include "support/tempdir.h"

#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmora {
namespace {

// The child streams edits and reports each one whose Update returned.
[[noreturn]] void StreamEdits(const QString& path, int ackFd) {
  DataControl data;
  data.setDatabaseName(path);
  data.setRecordSource("t");
  data.Refresh();
  Recordset& r = data.Recordset();
  for (int i = 1;; ++i) {
    // 1 inserts a record with id 1, 2 sets n to 2 in the first record, 3 inserts id 3, and so on.
    if (i % 2) {
      r.AddNew();
      r.Fields().Item(0).setValue(QString::number(i));
    } else {
      r.setAbsolutePosition(0);
      r.Edit();
      r.Fields().Item(1).setValue(QString::number(i));
    }
    r.Update();
    if (write(ackFd, &i, sizeof i) != sizeof i) _exit(1);
  }
}

TEST(CrashSafety, AKilledWriterLeavesASoundFileWithEveryAcknowledgedEdit) {
  test::TempDir dir;
  const QString path = dir.MakeSqlite("c.db", "CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER); INSERT INTO t VALUES (0, 0);");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    // Nothing of the test runner may go on in the child.
    try {
      StreamEdits(path, fds[1]);
    } catch (...) {
      _exit(2);
    }
  }
  // With this end left open here, read would block instead of returning 0 if the child died early.
  close(fds[1]);
  int last = 0;
  int acked = 0;
  while (acked < 300 && read(fds[0], &last, sizeof last) == sizeof last) ++acked;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(fds[0]);
  ASSERT_EQ(acked, 300);
  EXPECT_EQ(test::QuerySqlite(path, "PRAGMA integrity_check"), "ok");
  // A last number of 300 gives lastInsert 299, so 150 odd ids, and lastEdit 300.
  const int lastInsert = last % 2 ? last : last - 1;
  const int lastEdit = last % 2 ? last - 1 : last;
  EXPECT_EQ(test::QuerySqlite(path, QStringLiteral("SELECT count(*) FROM t WHERE id <= %1 AND id % 2 = 1").arg(lastInsert)),
            QString::number((lastInsert + 1) / 2));
  // At least, since the child may have stored later edits before the signal reached it.
  EXPECT_GE(test::QuerySqlite(path, "SELECT n FROM t WHERE id = 0").toInt(), lastEdit);
}

}  // namespace
}  // namespace pelmora
