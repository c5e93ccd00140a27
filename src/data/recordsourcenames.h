// The tables and views a database file offers as record sources.
#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// Names of the tables and views of an SQLite file, or of the tables of an
// Access file, in name order; empty for a file that can't be read.
QStringList RecordSourceNames(const QString& databasePath);

}  // namespace pelmora
