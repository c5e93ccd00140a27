// Numbered failures: the runtime's "current error" carried as an exception.
#pragma once

#include "platform/export.h"

#include <QString>
#include <exception>
#include <string>

namespace pelmora {

// Runtime failure numbers the control meets.
enum FailureNumber : int {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kInvalidPropertyValue = 380,
  kInvalidPropertyArrayIndex = 381,
};

class PELMORA_EXPORT Failure : public std::exception {
 public:
  Failure(int number, QString description);

  int Number() const noexcept { return number_; }
  const QString& Description() const noexcept { return description_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

  // The runtime failures with their usual descriptions.
  static Failure InvalidProcedureCall();
  static Failure OutOfMemory();
  static Failure Overflow();
  static Failure SubscriptOutOfRange();
  static Failure TypeMismatch();
  static Failure InvalidPropertyValue();
  static Failure InvalidPropertyArrayIndex();

  // Inside a catch handler: the exception being handled, as a numbered
  // failure. Another exception becomes an invalid procedure call with its text.
  static Failure OfCurrentException() noexcept;

 private:
  int number_;
  QString description_;
  std::string utf8_;
};

}  // namespace pelmora
