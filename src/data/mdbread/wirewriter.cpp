#include "wirewriter.h"

#include "data/mdbwire.h"

#include <cerrno>
#include <unistd.h>

namespace pelmora::mdbread {
namespace {
constexpr std::size_t kFlushSize = 1 << 20;
}

WireWriter::WireWriter(int fd) : fd_(fd) { buffer_.reserve(kFlushSize + (1 << 16)); }

WireWriter::~WireWriter() { Flush(); }

void WireWriter::MaybeFlush() {
  if (buffer_.size() >= kFlushSize) Flush();
}

void WireWriter::Error(int number, std::string_view description) {
  buffer_.push_back(mdbwire::kError);
  mdbwire::PutU32(buffer_, static_cast<std::uint32_t>(number));
  mdbwire::PutText(buffer_, description);
  Flush();
}

void WireWriter::Flush() {
  const char* data = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      break;  // the reading side is gone; nothing is left to tell
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

}  // namespace pelmora::mdbread
