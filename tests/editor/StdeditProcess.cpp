/*
 * Runs the stdedit program as a child process and collects its exit code and both output streams.
 * Run links the child's streams to files in a fresh temporary folder, waits for the child to end,
 * reads the files back and removes them. Using files, not pipes, means that large output cannot
 * block the child. The child inherits this process's environment.
 */
#include "StdeditProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::string StdeditProcess::Standards(const std::string& file) {
  return std::string(STDEDIT_STANDARDS) + "/" + file;
}

StdeditProcess::Argv::Argv(const std::vector<std::string>& args) : _All{STDEDIT_PROGRAM} {
  _All.insert(_All.end(), args.begin(), args.end());
  _Pointers.reserve(_All.size() + 1);
  // The pointers lead into the strings of _All, which must not change from here on.
  for (std::string& a : _All) _Pointers.push_back(a.data());
  _Pointers.push_back(nullptr);
}

StdeditResult StdeditProcess::Run(const std::vector<std::string>& args, const std::string& input,
                                  const std::string& output) {
  char folder[] = "/tmp/stdedit-run-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  std::string dir = folder, in = dir + "/in", out = dir + "/out", err = dir + "/err";
  std::ofstream(in, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  // A file named by the caller must already exist and is appended to; Out then stays empty.
  if (output.empty())
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  else
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_APPEND, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Argv argv(args);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, STDEDIT_PROGRAM, &actions, nullptr, argv.Get(), environ);
  posix_spawn_file_actions_destroy(&actions);
  StdeditResult r;
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus its number, as shells do: 139 for signal 11.
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  unlink(in.c_str());
  unlink(out.c_str());
  unlink(err.c_str());
  rmdir(dir.c_str());
  return r;
}
