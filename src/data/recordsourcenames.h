// The tables and views a database file offers as record sources.
#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// Names of the tables and views of an SQLite file, in name order; empty for a
// file that is no SQLite database or can't be read.
QStringList RecordSourceNames(const QString& databasePath);

}  // namespace pelmora
