// The save area. Files go by bare names and are only ever read or replaced whole, so that after a
// failure, a crash or a power cut each is either the old one or the new one.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mirefall {

class storage {
 public:
  virtual ~storage() = default;

  virtual bool exists(std::string_view name) const = 0;
  /// Nothing if the file is missing or unreadable. Reading never writes.
  virtual std::optional<std::string> read(std::string_view name) const = 0;
  /// Writes the file `temporary` and renames it to `name`. On failure the old file stays.
  virtual bool replace(std::string_view name, std::string_view bytes, std::string_view temporary) = 0;
  virtual void remove(std::string_view name) = 0;
  /// Keeps a damaged file as `<name>.bad`, before the caller replaces or removes it.
  virtual void keep_as_bad(std::string_view name) = 0;
};

/// A folder, created by the first write. Each failure prints one line on stderr.
class disk_storage final : public storage {
 public:
  explicit disk_storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool replace(std::string_view name, std::string_view bytes, std::string_view temporary) override;
  void remove(std::string_view name) override;
  void keep_as_bad(std::string_view name) override;

 private:
  std::filesystem::path folder_;
};

/// Keeps a folder for this process until it is dropped, or the process ends however it ends, so that two
/// programs never write the same files in turn. It keeps out only those who ask for it too.
class folder_lock {
 public:
  /// Creates the folder if it is missing.
  explicit folder_lock(const std::filesystem::path& folder);
  folder_lock(folder_lock&& other) noexcept;
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  folder_lock& operator=(folder_lock&&) = delete;
  ~folder_lock();

  /// Another holds the folder. One that cannot be made or locked at all is not refused: its writes fail and
  /// say so, as they would have anyway.
  bool refused() const { return refused_; }

 private:
  int number_ = -1;
  bool refused_ = false;
};

/// For tests and bots.
class memory_storage final : public storage {
 public:
  std::map<std::string, std::string, std::less<>> files;
  bool full = false;  ///< Every write fails.
  int writes = 0;     ///< How many have succeeded.

  bool exists(std::string_view name) const override { return files.contains(name); }
  std::optional<std::string> read(std::string_view name) const override;
  bool replace(std::string_view name, std::string_view bytes, std::string_view temporary) override;
  void remove(std::string_view name) override { files.erase(std::string(name)); }
  void keep_as_bad(std::string_view name) override;
};

}  // namespace mirefall
