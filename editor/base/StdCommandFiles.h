#pragma once
// The files a command reads, so that none of its outputs lands on one of them: an export over the
// standard it exports from would replace the standard with a CSV. Files are told apart by device
// and inode (of the file itself, links followed), so another name of the same file is the same
// file. A standard's file counts as read while the standard is open; its scripts, CSV and map
// files while the command that read them runs. (One thread: the program and the window run
// commands one by one.)
#include <cstdint>
#include <optional>
#include <string>

class StdCommandFiles {
 public:
  struct File {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
  };

  // One file counted as read while this lives.
  class Hold {
   public:
    Hold() = default;
    Hold(File file, const std::string& name);
    ~Hold();
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    unsigned long _Id = 0;
  };

  // While one lives, every file read is noted until it ends. output is the regular file standard
  // output goes into, if it does: a file read that is output too is refused. The program holds
  // one around each command.
  class Command {
   public:
    explicit Command(std::optional<File> output);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
  };

  // A file read as name: noted while a Command runs. Throws StdEditError (exit 1) when standard
  // output goes into it, before anything is printed there.
  static void Read(File file, const std::string& name);
  // How the file was named when it was read, or empty when it was not.
  static std::string ReadAs(File file);
};
