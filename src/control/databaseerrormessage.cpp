/*
 * Turns a database error number into a message text. DatabaseErrorMessage is a fixed switch and
 * returns an empty string for a number it does not list; DatabaseErrorText relies on that
 * emptiness to decide whether to fall back on the description passed in by its caller. Nothing is
 * stored between calls.
 */
#include "control/databaseerrormessage.h"

namespace pelmora {

QString DatabaseErrorMessage(std::int16_t number) {
  // Several numbers may share one text, so a text cannot be mapped back to its number: 3014 and
  // 3073 both give "Can't open any more tables."
  switch (number) {
    case 2421: return QStringLiteral("Syntax error in date.");
    case 2422: return QStringLiteral("Syntax error in string.");
    case 2431: case 2432: case 2433: case 2434: case 2438: case 2448: case 2456:
      return QStringLiteral("Syntax error.. try again.");
    case 2447: return QStringLiteral("Invalid use of '.', '!', ':'");
    case 3005: return QStringLiteral("Database name isn't a valid.");
    case 3014: case 3073: return QStringLiteral("Can't open any more tables.");
    case 3016: return QStringLiteral("Field won't fit in record.");
    case 3017: return QStringLiteral("The size of a field is too long.");
    case 3018: return QStringLiteral("Couldn't find field name.");
    case 3020:
      return QStringLiteral(
          "You tried to call Update or CancelUpdate or attempted to update a Field in a recordset without first "
          "calling AddNew or Edit.");
    case 3021: return QStringLiteral("No current record.");
    case 3022:
      return QStringLiteral(
          "The changes you requested to the table were not successful\n"
          "because they would create duplicate values in the index,\n"
          "primary key, or relationship.\n"
          "Change the data in the field that contain duplicate data,\n"
          "remove the index, or redefine the index.");
    case 3023: return QStringLiteral("AddNew or Edit already used.");
    case 3024: return QStringLiteral("Couldn't find file name.");
    case 3025: return QStringLiteral("Can't open any more files.");
    case 3026: return QStringLiteral("Not enough space on disk.");
    case 3027: return QStringLiteral("Can't update.. Database or object is read-only.");
    case 3029: case 3030: case 3031: return QStringLiteral("Not a valid account name or password.");
    case 3036: return QStringLiteral("Database has reached maximum size.");
    case 3040: case 3043: return QStringLiteral("Disk I/O error during read.");
    case 3041: return QStringLiteral("Can't open a database created with a previous version of your application.");
    case 3044: return QStringLiteral("Path isn't a valid path.");
    case 3047: return QStringLiteral("Record is too large.");
    case 3048: return QStringLiteral("Can't open any more databases.");
    case 3049: case 3055: return QStringLiteral("Not a valid file name.");
    case 3058: return QStringLiteral("Index or primary key can't contain a Null value.");
    case 3163: return QStringLiteral("The field is too small to accept the amount of data you attempted to add");
    case 3175: return QStringLiteral("Date is out of range or is in an invalid format.");
    // The empty result is the signal for "not listed", so a case added above must return a
    // non-empty text, or DatabaseErrorText would treat its number as unknown.
    default: return {};
  }
}

// Example: 3021 returns "No current record." and ignores currentErrorDescription; 9999 is not
// listed, so with the description "Disk full" the result is "Find error:", a line feed and "Disk
// full".
QString DatabaseErrorText(std::int16_t number, const QString& currentErrorDescription) {
  const QString listed = DatabaseErrorMessage(number);
  if (!listed.isEmpty()) return listed;
  return QStringLiteral("Find error:") + QLatin1Char('\n') + currentErrorDescription;
}

}  // namespace pelmora
