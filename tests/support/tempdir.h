// A fresh temporary folder per test, with helpers to make fixtures in it.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace pelmora::test {

class TempDir {
 public:
  TempDir();
  QString Path(const QString& name) const;
  // A new SQLite file made from the given SQL script; returns its path.
  QString MakeSqlite(const QString& name, const QString& sql) const;
  // A copy of a sample under tests/data (e.g. "access/mdbtestdata/nwind.mdb").
  QString CopySample(const QString& relativePath) const;

 private:
  QTemporaryDir dir_;
};

// Runs one statement on a separate connection and returns the first column of
// every row as text ("NULL" for NULL), rows joined by '\n'.
QString QuerySqlite(const QString& path, const QString& sql);

}  // namespace pelmora::test
