// Access (Jet 3, Jet 4, ACE) files, read-only, through the reader program.
#pragma once

#include "data/recordstore.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace pelmora {

class LoadWatch;

// How the reader program runs. Every limit ends a runaway reader, never the host.
struct AccessReaderSettings {
  QString program;                    // empty: found beside the program or library, installed, or built
  int silenceLimitMs = 5000;          // the reader gives up after this long without sending anything
  std::int64_t memoryLimitBytes = 0;  // its address space; 0: 1 GiB, or 4 times the file's size when more
  int cpuLimitSeconds = 300;
  int idleMs = 30000;                 // a reader unused this long is ended; the next call starts another
  bool operator==(const AccessReaderSettings&) const = default;
};

// One reader process for one Access file, kept running between calls and
// reused for its table list and every table; it ends with the session or
// after a while idle, and one that died is started anew for the next call.
class AccessSession {
 public:
  explicit AccessSession(const QString& path, const AccessReaderSettings& settings = {});
  ~AccessSession();
  AccessSession(const AccessSession&) = delete;
  AccessSession& operator=(const AccessSession&) = delete;

  const QString& Path() const;
  const AccessReaderSettings& Settings() const;

  // Opens table `recordSource`. Fails with a numbered pelmora::Failure (3024,
  // 3031, 3343, 3049, 3078, 7 past `budgetBytes` when that is not 0, ...), or
  // with the watch's failure when it stops the read. The store is read-only:
  // every change fails with 3027.
  std::unique_ptr<RecordStore> Open(const QString& recordSource, LoadWatch* watch = nullptr,
                                    std::int64_t budgetBytes = 0);
  // The names of the tables, system tables left out. Fails as Open does.
  QStringList TableNames();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// The session kept for the file (its absolute path) and settings, shared by
// every user of the file in this process: the container's table list and the
// data source's Refresh meet the same reader. A few recent ones are kept.
std::shared_ptr<AccessSession> SharedAccessSession(const QString& path, const AccessReaderSettings& settings = {});
// Ends the kept sessions that no one holds any longer.
void DropUnheldAccessSessions();

// Each through a session of its own.
std::unique_ptr<RecordStore> OpenAccessStore(const QString& path, const QString& recordSource,
                                             const AccessReaderSettings& settings = {});
QStringList AccessTableNames(const QString& path, const AccessReaderSettings& settings = {});

// The reader program: `configured` when given; else beside the running
// program or the library holding this code, at its installed path, or in the
// build tree. Fails with 3170 and a message that says so when there is none.
QString FindAccessReader(const QString& configured);

}  // namespace pelmora
