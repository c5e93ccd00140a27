// pelmora-demo [--screenshot FILE] [DATABASE [TABLE]]
#include "control/pelmora.h"
#include "data/recordsourcenames.h"
#include "mainwindow.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

// Runs a window with the grid control, or with --screenshot saves one picture of it and quits. The
// command line settles the database and table, falling back to a sample file and a table found in
// the database, and the window is shown before the database opens. The exit code is 2 for bad
// usage, 0 or 1 for a screenshot saved or not, otherwise the event loop's result.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pelmora-demo"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Shows a database table in the Pelmora grid control."));
  parser.addHelpOption();
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Render the window to a PNG after the first refresh and exit."),
                                      QStringLiteral("FILE"));
  parser.addOption(screenshot);
  // Both are optional, and the table only follows a database.
  parser.addPositionalArgument(QStringLiteral("DATABASE"), QStringLiteral("Database file (default: the sample)."),
                               QStringLiteral("[DATABASE"));
  // The brackets pair up across both names, so the usage line reads [DATABASE [TABLE]].
  parser.addPositionalArgument(QStringLiteral("TABLE"), QStringLiteral("Table or view (default: the first)."),
                               QStringLiteral("[TABLE]]"));
  const auto usageError = [&parser](const QString& error) {
    std::fprintf(stderr, "pelmora-demo: %s\n\n%s", error.toLocal8Bit().constData(),
                 parser.helpText().toLocal8Bit().constData());
    return 2;
  };
  // parse() only records an error, where process() would print its own message and exit, so a bad
  // option ends like too many arguments, with code 2.
  if (!parser.parse(QApplication::arguments())) return usageError(parser.errorText());
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(app);  // prints it and exits
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  const QStringList args = parser.positionalArguments();
  if (args.size() > 2) return usageError(QStringLiteral("too many arguments"));
  QString database = args.value(0);
  if (database.isEmpty()) {
    database = QStringLiteral(PELMORA_SAMPLE_DB);
    if (!QFileInfo::exists(database)) database = QApplication::applicationDirPath() + QStringLiteral("/sample.db");
  }
  QString table = args.value(1);
  if (table.isEmpty()) {
    const QStringList names = pelmora::RecordSourceNames(database);
    // With no names value(0) is an empty string, which OpenDatabase answers with a message.
    table = names.contains(QStringLiteral("Sales")) ? QStringLiteral("Sales") : names.value(0);
  }

  // Set before OpenDatabase, which can already raise a box.
  if (parser.isSet(screenshot)) {
    // Nobody is there to answer a box: print it and take its default answer.
    pelmora::SetMessageBoxResponder([](const pelmora::MessageBoxRecord& box) {
      std::fprintf(stderr, "%s: %s\n", box.title.toLocal8Bit().constData(), box.text.toLocal8Bit().constData());
      return (box.style & 7) == pelmora::kMsgYesNo ? int(pelmora::kMsgNo) : int(pelmora::kMsgOk);
    });
  }

  pelmora::MainWindow window;
  window.show();
  window.OpenDatabase(database, table);

  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    // The zero timer fires once exec() runs the event loop, where exit() can set its result. The
    // file name is captured by value because it goes out of scope before then.
    QTimer::singleShot(0, &window, [&window, file] {
      const bool saved = window.grab().save(file, "PNG");
      std::fprintf(saved ? stdout : stderr, saved ? "Screenshot written to %s\n" : "Cannot write %s\n",
                   file.toLocal8Bit().constData());
      QApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}
