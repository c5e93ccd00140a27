/*
 * Drives a record set over small SQLite tables through moves, edits, additions and deletions. The
 * fixture builds a database, loads table t through a data control and hands out the control's
 * record set. The tests then compare two views: the position, count and field values the record
 * set reports, and what a separate query finds in the file. Changes follow a fixed order: Edit or
 * AddNew opens a pending change, field writes fill it, and Update stores it or CancelUpdate drops
 * it. Calls made out of that order are expected to fail with a number.
 */
#include "data/datacontrol.h"
#include "platform/failure.h"
#include "support/failureof.h"
#include "support/tempdir.h"

#include <functional>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Members are destroyed in reverse order, so the control goes before the directory that holds its
// database.
class RecordsetTest : public ::testing::Test {
 protected:
  // The SQL must create a table or view named t. The returned reference belongs to the control, so
  // it is good only while the fixture's control keeps that record set.
  Recordset& Open(const char* sql) {
    path = dir.MakeSqlite("r.db", sql);
    data.setDatabaseName(path);
    data.setRecordSource("t");
    data.Refresh();
    return data.Recordset();
  }
  // Positions 0 to 2 hold the ids 10, 20 and 30, so a position mistaken for a key finds no record.
  Recordset& Three() { return Open("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO t VALUES (10,'a'),(20,'b'),(30,'c');"); }
  // Asks the file and not the record set, so a change that was only made in memory does not pass
  // as stored.
  QString Stored(const char* sql) const { return test::QuerySqlite(path, sql); }
  test::TempDir dir;
  QString path;
  DataControl data;
};

TEST_F(RecordsetTest, MovesPastEitherEndSetBofAndEof) {
  Recordset& r = Three();
  EXPECT_FALSE(r.Bof());
  r.MoveLast();
  EXPECT_EQ(r.AbsolutePosition(), 2);
  r.MoveNext();
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.AbsolutePosition(), -1);
  // The failed move leaves the position past the end: the MovePrevious that follows lands on the
  // last record, 2.
  EXPECT_EQ(test::FailureOf([&] { r.MoveNext(); }), 3021);
  r.MovePrevious();
  EXPECT_EQ(r.AbsolutePosition(), 2);
  r.MoveFirst();
  r.MovePrevious();
  EXPECT_TRUE(r.Bof());
  EXPECT_EQ(test::FailureOf([&] { r.MovePrevious(); }), 3021);
  EXPECT_EQ(test::FailureOf([&] { r.Fields().Item(0).Value(); }), 3021);
}

TEST_F(RecordsetTest, EveryMoveOnAnEmptyRecordsetFailsWithNoCurrentRecord) {
  Recordset& r = Open("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);");
  EXPECT_TRUE(r.Bof() && r.Eof());
  EXPECT_EQ(r.RecordCount(), 0);
  // An empty record set is at both ends at once, so moves in either direction fail, MoveFirst and
  // MoveLast included.
  for (auto move : {&Recordset::MoveFirst, &Recordset::MoveLast, &Recordset::MoveNext, &Recordset::MovePrevious})
    EXPECT_EQ(test::FailureOf([&] { (r.*move)(); }), 3021);
  EXPECT_EQ(test::FailureOf([&] { r.setAbsolutePosition(0); }), 3001);
}

TEST_F(RecordsetTest, WithoutAPendingChangeFieldWritesUpdateAndCancelFail) {
  Recordset& r = Three();
  EXPECT_EQ(test::FailureOf([&] { r.Fields().Item(1).setValue("x"); }), 3020);
  EXPECT_EQ(test::FailureOf([&] { r.Update(); }), 3020);
  EXPECT_EQ(test::FailureOf([&] { r.CancelUpdate(); }), 3020);
  // The table has fields 0 and 1, so 2 is the first index out of range; the lookup itself fails,
  // before any value is read.
  EXPECT_EQ(test::FailureOf([&] { r.Fields().Item(2); }), 3265);
}

TEST_F(RecordsetTest, AnEditReachesExactlyTheRecordAtThePosition) {
  Recordset& r = Three();
  r.setAbsolutePosition(1);
  r.Edit();
  r.Fields().Item(1).setValue("B");
  // Before Update the field already reads back its pending value.
  EXPECT_EQ(r.Fields().Item(1).Value().toString(), "B");
  r.Update();
  EXPECT_EQ(Stored("SELECT name FROM t ORDER BY id"), "a\nB\nc");
  EXPECT_EQ(r.AbsolutePosition(), 1);
}

TEST_F(RecordsetTest, MakingAnotherRecordCurrentDropsThePendingChange) {
  Recordset& r = Three();
  r.Edit();
  r.Fields().Item(1).setValue("changed");
  r.MoveNext();
  // The 3020 shows that no change is pending any more: the move neither stored it nor carried it
  // to the next record.
  EXPECT_EQ(test::FailureOf([&] { r.Update(); }), 3020);
  r.AddNew();
  // Setting the position drops a pending new record in the same way as a pending edit.
  r.setAbsolutePosition(0);
  EXPECT_EQ(test::FailureOf([&] { r.CancelUpdate(); }), 3020);
  EXPECT_EQ(Stored("SELECT group_concat(name) FROM t"), "a,b,c");
  EXPECT_EQ(r.RecordCount(), 3);
}

TEST_F(RecordsetTest, AddNewAppendsAtTheEndAndKeepsTheFormerCurrentRecord) {
  Recordset& r = Three();
  r.setAbsolutePosition(1);
  r.AddNew();
  r.Fields().Item(1).setValue("d");
  r.Update();
  EXPECT_EQ(r.RecordCount(), 4);
  // The new record takes position 3, yet the position stays at 1, where it was before AddNew.
  EXPECT_EQ(r.AbsolutePosition(), 1);
  r.MoveLast();
  EXPECT_EQ(r.Fields().Item(1).Value().toString(), "d");
  // The id was left unset, so SQLite assigns the largest key plus one: 30 + 1 = 31.
  EXPECT_EQ(Stored("SELECT name FROM t WHERE id = 31"), "d");
}

TEST_F(RecordsetTest, CancelUpdateAbandonsTheNewRecord) {
  Recordset& r = Three();
  r.AddNew();
  r.Fields().Item(1).setValue("d");
  r.CancelUpdate();
  EXPECT_EQ(Stored("SELECT count(*) FROM t"), "3");
}

TEST_F(RecordsetTest, AfterDeleteNothingIsCurrentUntilAMove) {
  Recordset& r = Three();
  r.setAbsolutePosition(1);
  r.Delete();
  EXPECT_EQ(r.RecordCount(), 2);
  EXPECT_EQ(r.AbsolutePosition(), -1);
  EXPECT_EQ(test::FailureOf([&] { r.Fields().Item(1).Value(); }), 3021);
  EXPECT_EQ(test::FailureOf([&] { r.Delete(); }), 3021);
  // Deleting position 1 moves the record with id 30 from position 2 to 1. The next move must land
  // on it there; stepping on to 2 would run past the end.
  r.MoveNext();
  EXPECT_EQ(r.Fields().Item(1).Value().toString(), "c");
  EXPECT_EQ(r.AbsolutePosition(), 1);
  EXPECT_EQ(Stored("SELECT group_concat(name) FROM t"), "a,c");
}

TEST_F(RecordsetTest, AChangedKeyStillReachesTheSameRecord) {
  Recordset& r = Three();
  r.Edit();
  r.Fields().Item(0).setValue("99");
  r.Update();
  // The second edit has to look for id 99. Had the record set kept the old key 10, this update
  // would find no record.
  r.Edit();
  r.Fields().Item(1).setValue("moved");
  r.Update();
  EXPECT_EQ(Stored("SELECT name FROM t WHERE id = 99"), "moved");
}

// Without a rowid the key columns must identify the record. Both rows share a = 'x', so matching
// on the first key column alone would change or delete both.
TEST_F(RecordsetTest, ATableWithoutRowidIsAddressedByItsPrimaryKey) {
  Recordset& r = Open("CREATE TABLE t (a TEXT, b INTEGER, v TEXT, PRIMARY KEY (a, b)) WITHOUT ROWID;"
                      "INSERT INTO t VALUES ('x', 1, 'one'), ('x', 2, 'two');");
  r.MoveLast();
  r.Edit();
  r.Fields().Item(2).setValue("TWO");
  r.Update();
  r.MoveFirst();
  r.Delete();
  EXPECT_EQ(Stored("SELECT a || b || v FROM t"), "x2TWO");
  EXPECT_EQ(r.RecordCount(), 1);
}

}  // namespace
}  // namespace pelmora
