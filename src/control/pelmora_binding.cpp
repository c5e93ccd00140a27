// Binding to Data1: the names and type, Refresh, the row numbers, and the
// database-error reporter.
#include "control/databaseerrormessage.h"
#include "control/pelmora.h"
#include "control/recordoperationframe.h"
#include "data/datacontrol.h"
#include "grid/flexgrid.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace pelmora {

QString Pelmora::DatabaseName() const noexcept {
  return AtBoundary("DatabaseName", [&] { return Data1->DatabaseName(); });
}
void Pelmora::setDatabaseName(const QString& NewName) noexcept {
  Put("DatabaseName", kSilent, [&] { Data1->setDatabaseName(NewName); }, NewName);
}
QString Pelmora::RecordSource() const noexcept {
  return AtBoundary("RecordSource", [&] { return Data1->RecordSource(); });
}
void Pelmora::setRecordSource(const QString& NewName) noexcept {
  Put("RecordSource", kSilent, [&] { Data1->setRecordSource(NewName); }, NewName);
}

QString Pelmora::RecordsetType() const noexcept {
  // The type travels as decimal text; a failed read gives an empty string, not "0".
  return AtBoundary("RecordsetType", [&] { return QString::number(Data1->RecordsetType()); });
}

void Pelmora::setRecordsetType(const QString& NewName) noexcept {
  // The text is converted inside the body that Put guards, before Data1 is called, so an exception
  // from the conversion leaves the type as it was.
  Put("RecordsetType", kSilent, [&] { Data1->setRecordsetType(RoundToInt16(TextToNumber(NewName))); }, NewName);
}

bool Pelmora::BindingGuard() const {
  const bool noDatabase = Data1->DatabaseName().isEmpty();
  const bool noSource = Data1->RecordSource().isEmpty();
  return !noDatabase && !noSource;
}

// The record set stays Data1's; callers only borrow the reference.
Recordset& Pelmora::Rs() const { return Data1->Recordset(); }

void Pelmora::FramedRefresh() {
  RecordOperationFrame frame(*this);
  if (!frame.Entered()) return;
  frame.Run([&] { Data1->Refresh(); });
  // Numbering follows the refresh because NumberRows takes its range from the grid's current row
  // count.
  frame.Run([&] { NumberRows(); });
  // Starts as true, so a test that ends before its assignment still leads to the second numbering.
  bool again = true;
  frame.Run([&] { again = !DatabaseName().isEmpty() && flxGrid->Rows() > 2; });
  if (again) frame.Run([&] { NumberRows(); });
}

void Pelmora::NumberRows() {
  // With either name empty the grid's texts stay untouched. Otherwise column 0 is filled from row
  // 1 on: 5 rows give n = 4 and the texts 1 to 4, and row 0 keeps its own.
  if (!BindingGuard()) return;
  // Every data row is numbered, however many there are.
  const std::int32_t n = flxGrid->Rows() - 1;
  // Plain decimal digits, written in one pass that repaints once.
  flxGrid->setColumnTexts(0, 1, n, [](std::int32_t row, char* buffer) {
    // to_chars writes no terminator, so the length comes from its end pointer: row 42 gives a view
    // of 2 characters. kColumnTextSize has to be at least 10, the digits of the largest
    // std::int32_t.
    return std::string_view(buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + FlexGrid::kColumnTextSize, row).ptr - buffer));
  });
}

void Pelmora::ReportFailure(int number, const QString& description) {
  // Stored first, since ReportDatabaseError takes the description from this field and not as a
  // parameter.
  currentErrorDescription_ = description;
  if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max()) {
    // A number wider than the reporter takes gets the default message.
    MsgBox(QStringLiteral("Find error:") + QLatin1Char('\n') + description);
    return;
  }
  // Fits after the range check; without it 40000 would turn into -25536 and be reported as another
  // error.
  std::int16_t DataErr = std::int16_t(number);
  std::int16_t Response = 0;
  ReportDatabaseError(DataErr, Response);
}

void Pelmora::ReportDatabaseError(std::int16_t& DataErr, std::int16_t& /*Response*/) {
  // Neither reference is written, so the caller's number and response come back unchanged.
  const std::int16_t number = DataErr;
  MsgBox(DatabaseErrorText(number, currentErrorDescription_));
}

}  // namespace pelmora
