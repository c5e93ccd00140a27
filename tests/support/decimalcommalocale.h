// A fixture that runs its tests the way a German desktop starts the
// application: the process's C locale and Qt's default locale both use a
// decimal comma.
#pragma once

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace pelmora::test {

template <typename Base = ::testing::Test>
class DecimalCommaLocale : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    savedNumeric_ = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
      GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup generates it)";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
    QLocale::setDefault(savedDefault_);
    Base::TearDown();
  }

 private:
  std::string savedNumeric_;
  QLocale savedDefault_;
};

}  // namespace pelmora::test
