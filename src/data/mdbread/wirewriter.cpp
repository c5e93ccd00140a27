/*
 * Collects the bytes of a reply in memory and sends them to a descriptor as length-prefixed
 * chunks, closing the reply with a chunk of length zero.
 */
#include "wirewriter.h"

#include "data/mdbwire.h"

#include <cerrno>
#include <unistd.h>

namespace pelmora::mdbread {
namespace {
constexpr std::size_t kFlushSize = 1 << 20;
}

// The extra 64 KiB lets a record that starts below the flush threshold run past it without the
// buffer being reallocated.
WireWriter::WireWriter(int fd) : fd_(fd) { buffer_.reserve(kFlushSize + (1 << 16)); }

WireWriter::~WireWriter() = default;

void WireWriter::MaybeFlush() {
  if (buffer_.size() >= kFlushSize) Flush();
}

void WireWriter::Error(int number, std::string_view detail) {
  buffer_.push_back(mdbwire::kError);
  mdbwire::PutU32(buffer_, static_cast<std::uint32_t>(number));
  mdbwire::PutText(buffer_, detail);
}

void WireWriter::Flush() {
  // A chunk of length zero ends the reply, so an empty buffer must send nothing here.
  if (buffer_.empty()) return;
  std::string head(1, mdbwire::kChunk);
  mdbwire::PutU32(head, static_cast<std::uint32_t>(buffer_.size()));
  mdbwire::PutU64(head, rows_);
  Write(head.data(), head.size());
  Write(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void WireWriter::EndReply() {
  Flush();
  std::string end(1, mdbwire::kChunk);
  mdbwire::PutU32(end, 0);
  mdbwire::PutU64(end, rows_);
  Write(end.data(), end.size());
  rows_ = 0;
}

void WireWriter::Write(const char* data, std::size_t left) {
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      break;  // the reading side is gone; nothing is left to tell
    }
    // A pipe may take part of a block, so the loop goes on with the rest.
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace pelmora::mdbread
