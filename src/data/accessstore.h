// Access (Jet 3, Jet 4, ACE) files, read-only, through the reader program.
#pragma once

#include "data/recordstore.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace pelmora {

// Opens table `recordSource` of the Access file at `path`. Fails with a
// numbered pelmora::Failure (3024, 3343, 3049, 3078, ...). The store is
// read-only: every change fails with 3027.
std::unique_ptr<RecordStore> OpenAccessStore(const QString& path, const QString& recordSource);

// The names of the tables of the Access file at `path`, system tables left
// out. Fails as OpenAccessStore does.
QStringList AccessTableNames(const QString& path);

}  // namespace pelmora
