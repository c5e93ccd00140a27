/*
 * Runs an operation as separate steps, turning each Failure or standard exception into a flag, a
 * report and a false result, so that later steps can still run.
 */
#include "control/recordoperationframe.h"

#include "control/pelmora.h"
#include "platform/failure.h"

#include <exception>

namespace pelmora {

RecordOperationFrame::RecordOperationFrame(Hooks hooks) : hooks_(std::move(hooks)) {
  hooks_.setFindError(false);
  bool named = false;
  // A guard that throws leaves the name flag false and is already reported by Run; a guard that
  // returns false ends the operation without a report from the frame.
  entered_ = Run([&] { named = hooks_.guard(); }) && named;
}

RecordOperationFrame::RecordOperationFrame(Pelmora& control)
    : RecordOperationFrame(Hooks{
          [&control](bool value) { control.FindError_ = value; },
          [&control] { return control.BindingGuard(); },
          [&control](int number, const QString& description) { control.ReportFailure(number, description); },
      }) {}

bool RecordOperationFrame::Run(const std::function<void()>& step) {
  int number = 0;
  QString description;
  try {
    step();
    return true;
  } catch (const Failure& failure) {
    number = failure.Number();
    description = failure.Description();
  } catch (const std::exception& error) {
    number = kInvalidProcedureCall;
    description = QString::fromUtf8(error.what());
  }
  hooks_.setFindError(true);
  hooks_.report(number, description);
  return false;
}

}  // namespace pelmora
