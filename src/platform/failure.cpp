/*
 * Builds numbered failures and turns whatever exception is in flight into one, so that handlers
 * deal with a single type.
 */
#include "platform/failure.h"

#include <new>

namespace pelmora {

// utf8_ is made from the member, since the parameter has been moved from by then; this relies on
// description_ being declared before utf8_. Keeping the copy lets what() return a pointer that
// lives as long as the failure.
Failure::Failure(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toStdString()) {}

Failure Failure::InvalidProcedureCall() { return {kInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")}; }
Failure Failure::OutOfMemory() { return {kOutOfMemory, QStringLiteral("Out of memory")}; }
Failure Failure::Overflow() { return {kOverflow, QStringLiteral("Overflow")}; }
Failure Failure::SubscriptOutOfRange() { return {kSubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
Failure Failure::TypeMismatch() { return {kTypeMismatch, QStringLiteral("Type mismatch")}; }
Failure Failure::InvalidPropertyValue() { return {kInvalidPropertyValue, QStringLiteral("Invalid property value")}; }
Failure Failure::InvalidPropertyArrayIndex() { return {kInvalidPropertyArrayIndex, QStringLiteral("Invalid property array index")}; }

Failure Failure::OfCurrentException() noexcept {
  try {
    // Rethrows to sort by type; with no exception being handled this would terminate the program.
    // The std::exception handler must come after the two more specific ones.
    throw;
  } catch (const Failure& failure) {
    return failure;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  } catch (const std::exception& error) {
    return {kInvalidProcedureCall, QString::fromUtf8(error.what())};
  } catch (...) {
    return {kInvalidProcedureCall, QStringLiteral("Unexpected error")};
  }
}

}  // namespace pelmora
