// The record sources a database file offers, for a container's chooser.
#include "data/recordsourcenames.h"
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

// The tables are created as b, then a, but are expected in name order, and the index i must not be
// listed.
TEST(RecordSourceNames, ListsTheTablesAndViewsOfAnSqliteFile) {
  TempDir dir;
  const QString db = dir.MakeSqlite(QStringLiteral("s.db"),
                                    QStringLiteral("CREATE TABLE b(x); CREATE TABLE a(y); CREATE VIEW v AS SELECT x FROM b;"
                                                   "CREATE INDEX i ON b(x);"));
  EXPECT_EQ(RecordSourceNames(db), (QStringList{"a", "b", "v"}));
}

TEST(RecordSourceNames, ListsTheOwnTablesOfAnAccessFile) {
  TempDir dir;
  const QStringList names = RecordSourceNames(dir.CopySample(QStringLiteral("access/mdbtestdata/nwind.mdb")));
  EXPECT_TRUE(names.contains(QStringLiteral("Customers")));
  EXPECT_TRUE(names.contains(QStringLiteral("Order Details")));
  // The umlaut checks that names stored in the Access file are decoded to Unicode.
  EXPECT_TRUE(names.contains(QString::fromUtf8("Umsätze")));
  // Access keeps its system tables under names that begin with MSys; a chooser should not offer
  // them.
  for (const QString& name : names) EXPECT_FALSE(name.startsWith(QStringLiteral("MSys"))) << name.toStdString();
  EXPECT_TRUE(RecordSourceNames(dir.CopySample(QStringLiteral("access/jackcess/empty.mdb"))).isEmpty());
}

// Junk content, a missing file and a damaged catalog all give an empty list. An exception would
// fail the test, so callers can ask about any path without a handler.
TEST(RecordSourceNames, IsEmptyForAFileItCannotRead) {
  TempDir dir;
  QFile junk(dir.Path(QStringLiteral("junk.db")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a database at all, just some bytes");
  // Closing flushes the bytes to disk before the file is read by name.
  junk.close();
  EXPECT_TRUE(RecordSourceNames(junk.fileName()).isEmpty());
  EXPECT_TRUE(RecordSourceNames(dir.Path(QStringLiteral("missing.db"))).isEmpty());
  EXPECT_TRUE(RecordSourceNames(dir.CopySample(QStringLiteral("access/corrupt/segv-in-catalog-props.accdb"))).isEmpty());
}

}  // namespace
}  // namespace pelmora::test
