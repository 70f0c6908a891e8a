#pragma once
// What a file was when it was read: its device, inode, size, modification time and a hash of
// its bytes. Compared with the file as it is now, it tells whether someone else changed (or
// replaced, or removed) it in the meantime.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

class StdFileIdentity {
 public:
  StdFileIdentity() = default;
  // The file at path as it is now, with the hash of the bytes that were read from it (so a
  // change between the read and this look is still seen). Throws StdEditError (exit 2).
  static StdFileIdentity Of(const std::string& path, std::string_view bytes);
  // The same with the bytes' hash (Hash of them, in pieces or whole).
  static StdFileIdentity OfHashed(const std::string& path, std::uint64_t hash);
  static std::uint64_t Hash(std::string_view bytes, std::uint64_t seed = Seed);

  bool Known() const { return _Known; }
  bool SameFile(dev_t device, ino_t inode) const {
    return _Known && device == _Device && inode == _Inode;
  }
  // Empty when the file at path is still the one read; else what differs, for a message.
  std::string Changed(const std::string& path) const;
  // Two of Changed's answers, which a save finds on its own too.
  static std::string Removed();
  static std::string Replaced();

 private:
  static constexpr std::uint64_t Seed = 14695981039346656037ULL;

  bool _Known = false;
  dev_t _Device = 0;
  ino_t _Inode = 0;
  off_t _Size = 0;
  std::int64_t _ModifiedNs = 0;
  std::uint64_t _Hash = 0;
};
