#include "data/accessstore.h"

#include "platform/failure.h"

namespace pelmora {

std::unique_ptr<RecordStore> OpenAccessStore(const QString&, const QString&) {
  throw Failure(3343, QStringLiteral("Unrecognized database format."));
}

}  // namespace pelmora
