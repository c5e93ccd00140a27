#include "platform/failure.h"

namespace pelmora {

Failure::Failure(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toStdString()) {}

Failure Failure::InvalidProcedureCall() { return {kInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")}; }
Failure Failure::Overflow() { return {kOverflow, QStringLiteral("Overflow")}; }
Failure Failure::SubscriptOutOfRange() { return {kSubscriptOutOfRange, QStringLiteral("Subscript out of range")}; }
Failure Failure::TypeMismatch() { return {kTypeMismatch, QStringLiteral("Type mismatch")}; }
Failure Failure::InvalidPropertyValue() { return {kInvalidPropertyValue, QStringLiteral("Invalid property value")}; }
Failure Failure::InvalidPropertyArrayIndex() { return {kInvalidPropertyArrayIndex, QStringLiteral("Invalid property array index")}; }

}  // namespace pelmora
