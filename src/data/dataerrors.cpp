/*
 * Gives each failure number its fixed English text and maps SQLite result codes onto the same
 * numbers. DataFailure takes the text from Description, works the caller's detail into it and
 * builds the Failure. SqliteErrorNumber yields a bare number and throws nothing, so its result
 * still has to go through DataFailure to become a Failure. No state is kept between calls.
 */
#include "data/dataerrors.h"

#include <sqlite3.h>

namespace pelmora {
namespace {

// A number without a case here still gets a text, the general one at the end, so a new number
// without its own line shows up as "Database error.".
QString Description(int number) {
  switch (number) {
    case kOutOfMemory: return Failure::OutOfMemory().Description();
    case kObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case kInvalidArgument: return QStringLiteral("Invalid argument: no record at that position.");
    case kNoPendingChange: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case kNoCurrentRecord: return QStringLiteral("No current record.");
    case kDuplicateKey: return QStringLiteral("The change would create a duplicate value in a unique index or primary key.");
    case kFileNotFound: return QStringLiteral("The database file was not found.");
    case kDiskFull: return QStringLiteral("Not enough space on disk.");
    case kReadOnly: return QStringLiteral("Cannot update: the database or object is read-only.");
    case kBadPassword: return QStringLiteral("Not a valid account name or password.");
    case kDiskIoError: return QStringLiteral("Disk I/O error.");
    case kInvalidPath: return QStringLiteral("The path is not a valid path.");
    case kDamagedFile: return QStringLiteral("The database file is damaged.");
    case kNoPermission: return QStringLiteral("No permission to open the database file.");
    case kNotAFile: return QStringLiteral("Not a valid file name: not a regular file.");
    case kCanceled: return QStringLiteral("Operation canceled by user.");
    case kNullKey: return QStringLiteral("A primary key field cannot hold a Null value.");
    case kNoSuchSource: return QStringLiteral("No table, view or query of that name.");
    case kFieldTooSmall: return QStringLiteral("The text is longer than the field accepts.");
    case kRecordDeleted: return QStringLiteral("The record has been deleted.");
    case kReaderMissing: return QStringLiteral("The Access reader can't be used.");
    // The table that holds the related records or lacks the one required.
    case kRelatedRecords: return QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.");
    case kForeignKey: return QStringLiteral("You cannot add or change a record because a related record is required in table '%1'.");
    case kInvalidOperation: return QStringLiteral("Invalid operation for this record source.");
    case kLocked: return QStringLiteral("The database is locked by another user.");
    case kItemNotFound: return QStringLiteral("Item not found in this collection.");
    case kNullField: return QStringLiteral("The field cannot hold a Null value.");
    case kRuleViolated: return QStringLiteral("A value breaks a rule of the table.");
    case kUnrecognisedFormat: return QStringLiteral("Unrecognised database format.");
    case kConversionError: return QStringLiteral("Data type conversion error.");
    default: return QStringLiteral("Database error.");
  }
}

}  // namespace

Failure DataFailure(int number, const QString& detail) {
  QString text = Description(number);
  // The test looks at the description alone, so a "%1" inside an appended detail stays as it is.
  // For 3024 with detail "/tmp/a.mdb" the text becomes "The database file was not found.
  // /tmp/a.mdb"; for 3201 with "Orders" the name goes between the quotes, and an empty detail
  // leaves them empty.
  if (text.contains(QLatin1String("%1")))
    text = text.arg(detail);
  else if (!detail.isEmpty())
    text += QLatin1Char(' ') + detail;
  return Failure(number, text);
}

int SqliteErrorNumber(int extendedCode) {
  // The extended codes come first because their low byte is shared: SQLITE_CONSTRAINT_UNIQUE is
  // 2067, whose low byte is 19, plain SQLITE_CONSTRAINT, and would end as kRuleViolated below.
  switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID: return kDuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL: return kNullField;
    case SQLITE_CONSTRAINT_FOREIGNKEY: return kForeignKey;
    case SQLITE_CANTOPEN_ISDIR: return kInvalidPath;
    case SQLITE_TOOBIG: return kFieldTooSmall;
    default: break;
  }
  // The low byte of an extended code is its primary code, so variants not named above fall back to
  // it: SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY, and so kLocked.
  switch (extendedCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return 0;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return kLocked;
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_IOERR: return kDiskIoError;
    case SQLITE_CORRUPT: return kDamagedFile;
    // DataControl::Refresh relies on this number: having seen SQLite's signature itself, it
    // reports the file as damaged instead.
    case SQLITE_NOTADB: return kUnrecognisedFormat;
    case SQLITE_READONLY: return kReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return kNoPermission;
    case SQLITE_CONSTRAINT: return kRuleViolated;
    case SQLITE_MISMATCH:
    case SQLITE_RANGE: return kConversionError;
    case SQLITE_ERROR: return kNoSuchSource;
    default: return kDiskIoError;
  }
}

}  // namespace pelmora
