#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

// Kills a process that saves over and over, the way the system kills the game: `work` runs in a
// child process, calls `ready` once its first round of saves is on disk and saves until it is
// killed, which happens `delayUs` microseconds after `ready`. Counts in `killedMidWrite` the kills
// that landed inside a write (the save file's journal was left behind). Use inside
// ASSERT_NO_FATAL_FAILURE.
class KillHarness {
 public:
  using Work = std::function<void(const std::function<void()>& ready)>;

  static void KillAfter(const std::filesystem::path& folder, int delayUs, const Work& work, int& killedMidWrite) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      work([&] { (void)!::write(fds[1], "x", 1); });
      ::_exit(0);
    }
    ::close(fds[1]);
    char ready = 0;
    ASSERT_EQ(::read(fds[0], &ready, 1), 1);
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(delayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (std::filesystem::exists(folder / "SaveFile.kv3-journal")) ++killedMidWrite;
  }
};
