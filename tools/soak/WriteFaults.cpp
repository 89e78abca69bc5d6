/*
 * Defines the C library's own function names, so that the program's calls land here first and are
 * passed on to the next definition unless one is due to fail. A path tells whether an open or
 * rename concerns the watched folder; write, fsync and close get only a descriptor, so they rely
 * on the set that open fills and close empties.
 */
#include "WriteFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <set>

namespace halcyon::soak::WriteFaults {
namespace {

std::string watched;
std::set<int> watchedDescriptors;
std::vector<Call> calls;
// Index into `calls`; -1 matches none, so calls are then only counted.
int failingCall = -1;
Fault armed;
bool struck = false;

bool IsWatched(const char* path) {
  if (watched.empty() || !path) return false;
  const std::string_view name(path);
  // The character after the prefix must end the folder's name: with /a/saves watched, /a/saves/x
  // matches but /a/saves2/x does not.
  return name.starts_with(watched) && (name.size() == watched.size() || name[watched.size()] == '/');
}

// Counts the call, and tells whether it is the one to fail.
bool Fails(Call call) {
  calls.push_back(call);
  // The call just pushed has the index size - 1, so the first after Start is 0.
  if (std::ssize(calls) - 1 != failingCall || call != armed.Call) return false;
  struck = true;
  return true;
}

template <typename Function>
Function* Next(const char* name) {
  // RTLD_NEXT skips this definition; finding it again would recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Watch(const std::filesystem::path& folder) { watched = folder.lexically_normal().string(); }

// Leaves `watchedDescriptors` alone, so a file still open from before stays watched.
void Start(int failing, Fault fault) {
  calls.clear();
  failingCall = failing;
  armed = fault;
  struck = false;
}

std::vector<Call> Calls() { return calls; }
bool Struck() { return struck; }

std::string NameOf(Call call) {
  switch (call) {
    case Call::Open: return "open";
    case Call::Write: return "write";
    case Call::Fsync: return "fsync";
    case Call::Close: return "close";
    case Call::Rename: return "rename";
  }
  return "?";
}

}  // namespace halcyon::soak::WriteFaults

using namespace halcyon::soak::WriteFaults;

extern "C" {

int open(const char* path, int flags, ...) {
  static auto* next = Next<int(const char*, int, ...)>("open");
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (!IsWatched(path)) return next(path, flags, mode);
  if (Fails(Call::Open)) {
    errno = armed.Error;
    return -1;
  }
  const int descriptor = next(path, flags, mode);
  if (descriptor >= 0) watchedDescriptors.insert(descriptor);
  return descriptor;
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
  static auto* next = Next<ssize_t(int, const void*, size_t)>("write");
  if (!watchedDescriptors.contains(descriptor)) return next(descriptor, bytes, size);
  if (Fails(Call::Write)) {
    // A write of 100 bytes as call 1 passes on 50 and moves the fault to call 2, which then fails
    // outright. A single byte has no half, so it fails at once.
    if (armed.HalfWritten && size > 1) {
      // The next write is the one that finds the disk full.
      ++failingCall;
      armed.HalfWritten = false;
      // Only the error itself counts as the strike, not the short write.
      struck = false;
      return next(descriptor, bytes, size / 2);
    }
    errno = armed.Error;
    return -1;
  }
  return next(descriptor, bytes, size);
}

int fsync(int descriptor) {
  static auto* next = Next<int(int)>("fsync");
  if (!watchedDescriptors.contains(descriptor)) return next(descriptor);
  if (Fails(Call::Fsync)) {
    errno = armed.Error;
    return -1;
  }
  return next(descriptor);
}

int close(int descriptor) {
  static auto* next = Next<int(int)>("close");
  // Erased before closing, since the system may hand the same number to an unrelated file next.
  if (!watchedDescriptors.erase(descriptor)) return next(descriptor);
  // As on Linux, the descriptor is gone even when closing it fails.
  const int closed = next(descriptor);
  if (Fails(Call::Close)) {
    errno = armed.Error;
    return -1;
  }
  return closed;
}

int rename(const char* from, const char* to) {
  static auto* next = Next<int(const char*, const char*)>("rename");
  if (!IsWatched(from) && !IsWatched(to)) return next(from, to);
  if (Fails(Call::Rename)) {
    errno = armed.Error;
    return -1;
  }
  return next(from, to);
}

}  // extern "C"
