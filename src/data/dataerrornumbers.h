// The data source's failure numbers, in one place; plain C++, so that the
// Access reader program sends the same numbers.
#pragma once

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
  kBadPassword = 3031,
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
  kReaderMissing = 3170,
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

}  // namespace pelmora
