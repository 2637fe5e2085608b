/*
 * Tries the saves folder against a real disk: replacing, keeping aside and removing files, locking
 * the folder, and surviving writes that fail or die. The fixture gives a test its own temporary
 * folder, and child processes play the parts that would harm the test program itself, such as a
 * full disk, a rival lock holder or a writer killed midway. An fsync defined here records the
 * device and inode of what is flushed while flushed_while has set the shared list, so a test can
 * compare the order of flushes with the files found afterwards.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <utility>

namespace mirefall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using file_identity = std::pair<dev_t, ino_t>;

// Device and inode together name a file whatever its path, so the identity survives a rename
// between the flush and the check.
file_identity identity_of(struct stat file) { return {file.st_dev, file.st_ino}; }

file_identity identity_of(const fs::path& path) {
  struct stat file {};
  stat(path.c_str(), &file);
  return identity_of(file);
}

/// The files and folders that the disk is asked to flush, while a test listens.
std::vector<file_identity>* flushed = nullptr;

}  // namespace
}  // namespace mirefall

// The test program's own fsync stands before the system's, so that a test can see what reaches the disk. The
// system's header gives its parameter a name reserved to itself.
extern "C" int fsync(int number) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
  struct stat file {};
  // Outside flushed_while the list is null and nothing is recorded, but the real flush below still
  // takes place.
  if (mirefall::flushed && fstat(number, &file) == 0)
    mirefall::flushed->push_back(mirefall::identity_of(file));
  // The raw system call is needed here, as calling fsync by name would come back to this function
  // for ever.
  return static_cast<int>(syscall(SYS_fsync, number));
}

namespace mirefall {
namespace {

class disk : public testing::Test {
 protected:
  // The process number keeps test programs that run side by side out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("mirefall-disk-" + std::to_string(getpid()));
  const fs::path folder = root / "saves";
  // The length is given because the bytes hold a zero, at which a plain C string would end: 3
  // letters, the zero, 0xff, CR and LF make 7.
  const std::string old_bytes{"old\0\xff\r\n", 7};
  const std::string new_bytes = std::string(40000, 'n');
  disk_storage saves{folder};

  ~disk() override { fs::remove_all(root); }

  bool save(std::string_view bytes) { return saves.replace("slot", bytes, "draft"); }

  static std::vector<file_identity> flushed_while(const std::function<void()>& action) {
    std::vector<file_identity> files;
    // The list is a local, so the pointer must be cleared again before this function returns.
    flushed = &files;
    action();
    flushed = nullptr;
    return files;
  }

  /// Another process, which takes the folder and keeps it until it is killed.
  pid_t hold_elsewhere() const {
    // The pipe tells the parent when the lock is held. The child writes one byte after it has the
    // folder and then sleeps; without that signal the parent could look too early.
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      const folder_lock held(folder);
      if (!held.refused() && write(ready[1], "!", 1) == 1) pause();
      _exit(1);
    }
    char byte = 0;
    // The parent must close its own writing end, or read would wait for ever when the child exits
    // without writing. As it is, read then gives 0 and the result is -1.
    close(ready[1]);
    const bool holds = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return holds ? child : -1;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
    return found;
  }

  /// Saves the new bytes in another process, on a disk with so much room. Gives that process's status.
  int save_with_room_for(rlim_t bytes, void (*when_full)(int)) {
    const pid_t child = fork();
    if (child == 0) {
      // A limit on file size stands in for a full disk. It is set in the child because a lowered
      // hard limit can't be raised again by an ordinary process.
      const rlimit room{bytes, bytes};
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_FSIZE, &room);
      // SIGXFSZ dumps core by default, which this prevents.
      setrlimit(RLIMIT_CORE, &no_core);
      // With SIG_DFL the write that passes the limit kills the child; with SIG_IGN it fails with
      // an error that save has to report.
      std::signal(SIGXFSZ, when_full);
      close(STDERR_FILENO);
      // _exit skips destructors, so the child doesn't remove the folder that its parent still
      // uses.
      _exit(save(new_bytes) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(disk, a_file_is_replaced_kept_and_removed) {
  EXPECT_EQ(saves.read("slot"), std::nullopt);
  EXPECT_FALSE(fs::exists(folder)) << "a read writes nothing";

  ASSERT_TRUE(save(old_bytes));
  saves.keep_as_bad("slot");
  ASSERT_TRUE(save(new_bytes));
  EXPECT_EQ(saves.read("slot"), new_bytes);
  EXPECT_EQ(saves.read("slot.bad"), old_bytes);
  EXPECT_THAT(names(), UnorderedElementsAre("slot", "slot.bad"));

  saves.remove("slot");
  EXPECT_FALSE(saves.exists("slot"));
}

TEST_F(disk, a_damaged_file_is_on_the_disk_as_bad_before_its_successor) {
  ASSERT_TRUE(save(old_bytes));
  ASSERT_TRUE(saves.replace("slot.bad", new_bytes, "draft"));
  const auto flushes = flushed_while([&] { saves.keep_as_bad("slot"); });
  // The file must be flushed before the folder that names it. The identities are taken after the
  // call, so they are those of the files finally in place.
  EXPECT_THAT(flushes, ElementsAre(identity_of(folder / "slot.bad"), identity_of(folder)));
  EXPECT_EQ(saves.read("slot.bad"), old_bytes);
  EXPECT_EQ(saves.read("slot"), old_bytes) << "it stays for its successor to replace";
  EXPECT_THAT(names(), UnorderedElementsAre("slot", "slot.bad"));

  // One that cannot be read is moved aside.
  fs::remove_all(folder);
  // A non-empty folder named "slot" can't be read as a file. Here the folder's own flush is the
  // one expected, since no bytes are copied.
  fs::create_directories(folder / "slot" / "inside");
  EXPECT_THAT(flushed_while([&] { saves.keep_as_bad("slot"); }), ElementsAre(identity_of(folder)));
  EXPECT_TRUE(fs::exists(folder / "slot.bad" / "inside"));
  EXPECT_THAT(names(), UnorderedElementsAre("slot.bad"));
}

TEST_F(disk, a_folder_is_held_by_one_lock_at_a_time) {
  std::optional<folder_lock> first{std::in_place, folder};
  EXPECT_TRUE(fs::is_directory(folder)) << "the lock makes the folder";
  EXPECT_FALSE(first->refused());
  // A second lock is refused even within the same process.
  EXPECT_TRUE(folder_lock(folder).refused());
  EXPECT_TRUE(save(new_bytes)) << "its holder writes on";
  first.reset();
  EXPECT_FALSE(folder_lock(folder).refused());
  // "slot" is a plain file by now, so no folder can be made below it, and that doesn't count as a
  // refusal.
  EXPECT_FALSE(folder_lock(folder / "slot" / "inside").refused()) << "a folder that cannot be is nobody's";
}

TEST_F(disk, a_lock_ends_with_its_process_however_it_ends) {
  const pid_t holder = hold_elsewhere();
  ASSERT_GT(holder, 0);
  EXPECT_TRUE(folder_lock(folder).refused());
  kill(holder, SIGKILL);
  // kill only sends the signal; waiting for the process to end makes sure that its lock has gone
  // before the next check.
  waitpid(holder, nullptr, 0);
  EXPECT_FALSE(folder_lock(folder).refused());
}

TEST_F(disk, a_write_that_fails_or_dies_midway_leaves_the_old_file) {
  ASSERT_TRUE(save(old_bytes));
  // The new file has 40000 bytes, so these limits stop it at the start, after one byte, partway
  // and one byte short of the end.
  for (const rlim_t room : {0, 1, 4096, 39999}) {
    EXPECT_TRUE(WIFSIGNALED(save_with_room_for(room, SIG_DFL)));
    EXPECT_EQ(saves.read("slot"), old_bytes);

    EXPECT_EQ(WEXITSTATUS(save_with_room_for(room, SIG_IGN)), 1);
    EXPECT_EQ(saves.read("slot"), old_bytes);
    EXPECT_THAT(names(), UnorderedElementsAre("slot"));
  }
}

TEST_F(disk, a_failure_to_open_or_rename_is_one_line) {
  ASSERT_TRUE(save(old_bytes));
  fs::create_directories(folder / "taken" / "inside");
  testing::internal::CaptureStderr();
  // The three calls fail in different places: the draft's name is a folder, the target is a
  // non-empty folder that can't be renamed over, and the storage folder is itself a file.
  EXPECT_FALSE(saves.replace("slot", new_bytes, "taken"));
  EXPECT_FALSE(saves.replace("taken", new_bytes, "draft"));
  EXPECT_FALSE(disk_storage(folder / "slot").replace("slot", new_bytes, "draft"));
  disk_storage(folder / "slot").remove("slot");  // Nothing is there to remove, so nothing failed.
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 3);
  EXPECT_EQ(saves.read("slot"), old_bytes);
  EXPECT_THAT(names(), UnorderedElementsAre("slot", "taken"));
}

TEST_F(disk, a_writer_killed_at_any_moment_leaves_a_whole_file) {
  ASSERT_TRUE(save(old_bytes));
  // Twenty writers are killed, after 0 to 3800 microseconds. Where the kill falls within a save
  // varies, so a pass is evidence and not proof.
  for (useconds_t delay = 0; delay < 4000; delay += 200) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      while (save(new_bytes) && save(old_bytes)) continue;
      _exit(1);
    }
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const auto bytes = saves.read("slot");
    // A missing file reads as nullopt, which equals neither text, so it fails too.
    EXPECT_TRUE(bytes == old_bytes || bytes == new_bytes) << "killed after " << delay << " us";
  }
}

}  // namespace
}  // namespace mirefall
