// The record-operation frame on its own: clear, guard, report and go on.
#include "control/recordoperationframe.h"
#include "platform/failure.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Supplies the frame's three hooks and keeps what they receive. findError starts as true, so a
// test that later finds it false knows that the frame cleared it.
struct Recorder {
  bool findError = true;
  bool named = true;
  bool guardFails = false;
  QStringList reports;

  // The hooks capture this, so the Recorder has to outlive the frame and stay where it is; the
  // tests declare it first.
  RecordOperationFrame::Hooks Hooks() {
    return {[this](bool v) { findError = v; },
            [this] {
              if (guardFails) throw Failure(3024, QStringLiteral("no file"));
              return named;
            },
            [this](int n, const QString& d) { reports << QStringLiteral("%1 %2").arg(n).arg(d); }};
  }
};

TEST(RecordOperationFrame, ClearsFindErrorAndRunsEveryStep) {
  Recorder r;
  RecordOperationFrame frame(r.Hooks());
  ASSERT_TRUE(frame.Entered());
  EXPECT_FALSE(r.findError);
  int ran = 0;
  EXPECT_TRUE(frame.Run([&] { ++ran; }));
  EXPECT_TRUE(frame.Run([&] { ++ran; }));
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(r.findError);
  EXPECT_TRUE(r.reports.isEmpty());
}

// The successful step in the middle returns true but doesn't reset findError: one failure marks
// the whole routine, and the step after it still runs.
TEST(RecordOperationFrame, ReportsEachFailedStepInOrderAndGoesOn) {
  Recorder r;
  RecordOperationFrame frame(r.Hooks());
  EXPECT_FALSE(frame.Run([] { throw Failure(3021, QStringLiteral("first")); }));
  EXPECT_TRUE(frame.Run([] {}));
  EXPECT_FALSE(frame.Run([] { throw Failure(6, QStringLiteral("second")); }));
  EXPECT_TRUE(r.findError);
  EXPECT_EQ(r.reports, (QStringList{"3021 first", "6 second"}));
}

// A guard that returns false ends the routine after the flag was cleared, which is why findError
// is false here although it started as true.
TEST(RecordOperationFrame, AnEmptyNameEndsTheRoutineSilently) {
  Recorder r;
  r.named = false;
  RecordOperationFrame frame(r.Hooks());
  EXPECT_FALSE(frame.Entered());
  EXPECT_FALSE(r.findError);
  EXPECT_TRUE(r.reports.isEmpty());
}

// The guard throws while the frame is being constructed. The failure becomes a report and sets
// findError, which tells this end apart from the silent one of an empty name.
TEST(RecordOperationFrame, AGuardThatCannotBeReadIsReportedAndEndsTheRoutine) {
  Recorder r;
  r.guardFails = true;
  RecordOperationFrame frame(r.Hooks());
  EXPECT_FALSE(frame.Entered());
  EXPECT_TRUE(r.findError);
  EXPECT_EQ(r.reports, QStringList{"3024 no file"});
}

}  // namespace
}  // namespace pelmora
