// Build-time tool: makes a fresh SQLite file from an SQL script.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// Reads the whole script into memory, then runs it against a new database; returns 2 on bad usage
// and 1 on failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCRIPT.sql DATABASE\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream script;
  script << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  // sqlite3_open would open an existing file, and the script would meet its old tables.
  std::remove(argv[2]);
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[2], &db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot create %s\n", argv[2]);
    return 1;
  }
  char* error = nullptr;
  const int rc = sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) std::fprintf(stderr, "%s\n", error ? error : "SQL failed");
  sqlite3_free(error);
  sqlite3_close(db);
  // Drops the half-filled database of a script that fails midway.
  if (rc != SQLITE_OK) std::remove(argv[2]);
  return rc == SQLITE_OK ? 0 : 1;
}
