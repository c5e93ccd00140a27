// The container application, run as a user runs it, headless.
#include "support/qtprinters.h"
#include "support/tempdir.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

struct DemoRun {
  int exitCode;
  QString errors;
  QString output;
};

// Starts the built program as a separate process and waits up to 60 seconds for it to end. A
// timeout is recorded as a test failure but does not stop the function, since a fatal assertion
// cannot be used where a value is returned.
DemoRun Demo(const QStringList& arguments) {
  QProcess demo;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Qt's offscreen platform needs no display. It is inserted into a copy of the environment, so it
  // replaces any platform set there and leaves the test process itself unchanged.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  demo.setProcessEnvironment(env);
  demo.start(QStringLiteral(PELMORA_DEMO), arguments);
  EXPECT_TRUE(demo.waitForFinished(60000));
  return {demo.exitCode(), QString::fromLocal8Bit(demo.readAllStandardError()),
          QString::fromLocal8Bit(demo.readAllStandardOutput())};
}

// Distinct colours in the picture: a blank window has one or two.
int Colours(const QImage& image) {
  // Looks at every third pixel in both directions to save time: a 400 by 300 picture needs 134 *
  // 100 = 13400 samples. Details narrower than three pixels may be missed.
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
  return int(seen.size());
}

TEST(Demo, RendersTheSampleDatabaseToAPicture) {
  TempDir dir;
  const QString shot = dir.Path(QStringLiteral("demo.png"));
  const DemoRun run = Demo({QStringLiteral("--screenshot"), shot});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage image(shot);
  // Stops here if no picture could be loaded, because the checks below would then only repeat that
  // failure.
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 400);
  EXPECT_GT(Colours(image), 5);
}

TEST(Demo, OpensATableOfAnotherDatabase) {
  TempDir dir;
  const QString db = dir.MakeSqlite(QStringLiteral("other.db"), QStringLiteral("CREATE TABLE people(name TEXT); "
                                                                               "INSERT INTO people VALUES ('Ada');"));
  const QString shot = dir.Path(QStringLiteral("other.png"));
  const DemoRun run = Demo({QStringLiteral("--screenshot"), shot, db, QStringLiteral("people")});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Other output on the error stream, such as warnings from Qt, is tolerated; only a line with the
  // message title counts as a failure to open the table.
  EXPECT_TRUE(run.errors.trimmed().isEmpty() || !run.errors.contains(QStringLiteral("Strelland:")))
      << run.errors.toStdString();
}

TEST(Demo, ADatabaseThatCannotBeOpenedShowsTheMessageAndKeepsRunning) {
  TempDir dir;
  const QString shot = dir.Path(QStringLiteral("missing.png"));
  const DemoRun run = Demo({QStringLiteral("--screenshot"), shot, dir.Path(QStringLiteral("missing.db")), QStringLiteral("t")});
  // A database that cannot be opened is reported to the user and does not end the program with an
  // error, so the picture is still written.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("Strelland: Couldn't find file name."))) << run.errors.toStdString();
  // A null image would mean that the program gave up before it drew its window.
  EXPECT_FALSE(QImage(shot).isNull());
}

TEST(Demo, HelpShowsBothArgumentsAsOptional) {
  const DemoRun run = Demo({QStringLiteral("--help")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.output.contains(QStringLiteral("[options] [DATABASE [TABLE]]"))) << run.output.toStdString();
}

TEST(Demo, ExtraArgumentsAreAnErrorWithTheUsage) {
  TempDir dir;
  const DemoRun run = Demo({dir.Path(QStringLiteral("a.db")), QStringLiteral("t"), QStringLiteral("extra")});
  // Wrong usage ends with 2, unlike a file that cannot be opened, which ends with 0 after its
  // message.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("too many arguments"))) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("[DATABASE [TABLE]]"))) << run.errors.toStdString();
}

// No table is named here, so the program has none to load; the reason must be shown all the same,
// in the same words as when a table is given.
TEST(Demo, AMissingFileWithoutATableShowsWhy) {
  TempDir dir;
  const QString shot = dir.Path(QStringLiteral("nofile.png"));
  const DemoRun run = Demo({QStringLiteral("--screenshot"), shot, dir.Path(QStringLiteral("nonexistent.db"))});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("Strelland: Couldn't find file name."))) << run.errors.toStdString();
}

}  // namespace
}  // namespace pelmora::test
