/*
 * Stores whole files so that new bytes are complete before they take a real name. They go to a
 * temporary file in the same folder, are flushed, and are then renamed over the old file; a flush
 * of the folder comes last. A damaged file is copied aside along the same path, with a plain
 * rename to fall back on. The folder lock lives as long as its open descriptor, and the in-memory
 * store answers the same interface from a map.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace mirefall {
namespace {

namespace fs = std::filesystem;

/// An open file or folder. The standard streams cannot flush to the disk itself.
class descriptor {
 public:
  // The mode counts only when `O_CREAT` makes the file. `O_CLOEXEC` keeps the descriptor out of
  // programs that this process starts.
  descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  // Two copies would close the same number twice.
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  ~descriptor() {
    if (is_open()) ::close(number_);
  }

  bool is_open() const { return number_ >= 0; }
  // Fails on a descriptor that did not open, so `flush_names_in` need not ask first.
  bool flush() const { return ::fsync(number_) == 0; }

  // One call may take only part of the bytes, so the loop drops what was taken and goes on. A call
  // interrupted by a signal is tried again.
  bool write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

  // Reads blocks until a call returns 0, the end of the file. An empty file gives an empty string,
  // not nothing.
  std::optional<std::string> read() const {
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(number_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

 private:
  int number_;
};

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_to_disk(const fs::path& path, std::string_view bytes) {
  const descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // The chain stops at the first step that fails, and the result is made before `file` closes, so
  // `errno` still belongs to that step.
  return file.is_open() && file.write(bytes) && file.flush() ? std::error_code{} : last_error();
}

/// Hastens a new name to the disk; the file under it is whole if that fails.
void flush_names_in(const fs::path& folder) { descriptor(folder, O_RDONLY | O_DIRECTORY).flush(); }

std::error_code replace_in(const fs::path& folder, std::string_view name, std::string_view bytes,
                           std::string_view temporary) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  const fs::path draft = folder / temporary;
  // The bytes must be on the disk before the rename, or a power cut could leave the real name on a
  // file without its contents.
  error = write_to_disk(draft, bytes);
  if (!error) fs::rename(draft, folder / name, error);
  // On failure only the draft is removed; the old file has not been touched.
  if (error) {
    ::unlink(draft.c_str());
  } else {
    flush_names_in(folder);
  }
  return error;
}

// Silent when `error` is clear, so callers pass on their result without a check.
void report(const char* action, const fs::path& path, std::error_code error) {
  if (error) std::fprintf(stderr, "Cannot %s %s: %s\n", action, path.c_str(), error.message().c_str());
}

std::string bad_name(std::string_view name) { return std::string(name) + ".bad"; }

}  // namespace

bool disk_storage::exists(std::string_view name) const {
  std::error_code ignored;
  // With an error code the check does not throw; one that fails counts as a missing file.
  return fs::exists(folder_ / name, ignored);
}

std::optional<std::string> disk_storage::read(std::string_view name) const {
  const descriptor file(folder_ / name, O_RDONLY);
  return file.is_open() ? file.read() : std::nullopt;
}

bool disk_storage::replace(std::string_view name, std::string_view bytes, std::string_view temporary) {
  const std::error_code error = replace_in(folder_, name, bytes, temporary);
  report("save", folder_ / name, error);
  return !error;
}

void disk_storage::remove(std::string_view name) {
  // A read-only folder refuses even to remove what is not there; that is no failure.
  if (!exists(name)) return;
  std::error_code error;
  fs::remove(folder_ / name, error);
  report("delete", folder_ / name, error);
}

void disk_storage::keep_as_bad(std::string_view name) {
  if (!exists(name)) return;
  const fs::path file = folder_ / name;
  const std::string kept = bad_name(name);
  // Whole and on the disk before the caller's new file can take the damaged one's place.
  const std::optional<std::string> bytes = read(name);
  std::error_code error;
  // For `save`, the copy is written as `save.bad.partial` and then renamed to `save.bad`, while
  // `save` itself stays in place.
  if (bytes) error = replace_in(folder_, kept, *bytes, kept + ".partial");
  // A file that cannot be read, or has no room for a copy, can still be moved aside.
  if (!bytes || error) {
    error.clear();
    // Unlike the copy, this leaves nothing under the original name.
    fs::rename(file, folder_ / kept, error);
    if (!error) flush_names_in(folder_);
  }
  // Holds the error of the last attempt only: a failed copy followed by a successful rename prints
  // nothing.
  report("keep the damaged", file, error);
}

folder_lock::folder_lock(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  number_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Does not wait: if another holds the lock, the call fails at once with `EWOULDBLOCK`. The
  // descriptor stays open because closing it gives up the lock.
  if (number_ >= 0 && ::flock(number_, LOCK_EX | LOCK_NB) != 0) refused_ = errno == EWOULDBLOCK;
}

// The source is left with -1, so its destructor closes nothing and the lock passes on unbroken.
folder_lock::folder_lock(folder_lock&& other) noexcept
    : number_(std::exchange(other.number_, -1)), refused_(other.refused_) {}

folder_lock::~folder_lock() {
  if (number_ >= 0) ::close(number_);
}

std::optional<std::string> memory_storage::read(std::string_view name) const {
  const auto found = files.find(name);
  return found != files.end() ? std::optional(found->second) : std::nullopt;
}

bool memory_storage::replace(std::string_view name, std::string_view bytes, std::string_view /*temporary*/) {
  if (full) return false;
  files[std::string(name)] = bytes;
  ++writes;
  return true;
}

// A missing file adds nothing; an earlier bad copy is overwritten.
void memory_storage::keep_as_bad(std::string_view name) {
  if (const auto bytes = read(name)) files[bad_name(name)] = *bytes;
}

}  // namespace mirefall
