#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Stands between the program and the C library's open, write, fsync, close and rename, for the files of one folder:
// it counts their calls, and makes one of them fail as a full disk, a forbidden file or a dying drive would.
namespace halcyon::soak::WriteFaults {

enum class Call { Open, Write, Fsync, Close, Rename };

struct Fault {
  WriteFaults::Call Call = WriteFaults::Call::Open;
  int Error = 0;
  // A write that gets half its bytes to the disk before the error strikes its rest.
  bool HalfWritten = false;
};

// Only the calls on files of this folder, and on the folder itself, are counted and failed.
void Watch(const std::filesystem::path& folder);
// The calls since the last Start, in order. Fails the one numbered `failing` (from 0) with the fault, if it is of
// the fault's kind.
void Start(int failing = -1, Fault fault = {});
std::vector<Call> Calls();
// Whether the armed fault struck.
bool Struck();

std::string NameOf(Call call);

}  // namespace halcyon::soak::WriteFaults
