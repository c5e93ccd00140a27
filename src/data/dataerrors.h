// The data source's failure numbers and their descriptions, in one place.
#pragma once

#include "platform/failure.h"

#include <QString>

namespace pelmora {

enum DataErrorNumber : int {
  kObjectNotSet = 91,
  kInvalidArgument = 3001,
  kNoPendingChange = 3020,
  kNoCurrentRecord = 3021,
  kDuplicateKey = 3022,
  kFileNotFound = 3024,
  kDiskFull = 3026,
  kReadOnly = 3027,
  kDiskIoError = 3040,
  kInvalidPath = 3044,
  kDamagedFile = 3049,
  kNoPermission = 3051,
  kNotAFile = 3055,
  kNullKey = 3058,
  kCanceled = 3059,
  kNoSuchSource = 3078,
  kFieldTooSmall = 3163,
  kRecordDeleted = 3167,
  kRelatedRecords = 3200,
  kForeignKey = 3201,
  kInvalidOperation = 3219,
  kLocked = 3260,
  kItemNotFound = 3265,
  kNullField = 3314,
  kRuleViolated = 3317,
  kUnrecognisedFormat = 3343,
  kConversionError = 3421,
};

// The failure with the number's description; `detail` (a path, a name, the
// database's own message) is appended when given.
Failure DataFailure(int number, const QString& detail = {});

// The data-source number for an SQLite extended result code (0 when the code
// is no failure).
int SqliteErrorNumber(int extendedCode);

}  // namespace pelmora
