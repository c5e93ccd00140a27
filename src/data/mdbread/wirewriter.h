// Buffered writer of the pipe format to a file descriptor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora::mdbread {

class WireWriter {
 public:
  explicit WireWriter(int fd);
  ~WireWriter();

  // The record being built; callers append to it with the mdbwire helpers.
  std::string& Buffer() { return buffer_; }
  // Writes the buffer out once it is large, so that rows go in big blocks.
  void MaybeFlush();
  void Error(int number, std::string_view detail);
  // The rows of the reply so far, sent with each chunk for the data source's progress.
  void SetRows(std::uint64_t rows) { rows_ = rows; }
  // Sends what is buffered as one chunk of the reply.
  void Flush();
  // Flushes and ends the reply with an empty chunk.
  void EndReply();

 private:
  int fd_;
  void Write(const char* data, std::size_t size);

  std::string buffer_;
  std::uint64_t rows_ = 0;
};

}  // namespace pelmora::mdbread
