// A named lock shared between processes, held as an advisory whole-file lock on
// "/tmp/<name>.lock". Separate objects exclude each other whether they live in one process or in
// several, because each opens the file on its own. The lock goes when its holder unlocks, is
// destroyed or ends; the file stays. One object is not meant for several threads at once.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

class String;

class InterprocessMutex {
 public:
  // The name must be non-empty, of ASCII letters, digits, "-", "." and "_", and without "..";
  // any other name leaves the object invalid and touches no file. A lock file that is not a
  // regular file of this user is refused too. Every refusal logs its reason.
  explicit InterprocessMutex(const String& p_name);
  // Unlocks when locked and closes the file.
  ~InterprocessMutex();
  InterprocessMutex(const InterprocessMutex&) = delete;
  InterprocessMutex& operator=(const InterprocessMutex&) = delete;

  bool_t isValid() const { return m_valid; }
  // Blocks until the lock is taken. False when invalid or already held by this object (logged).
  [[nodiscard]] bool_t lock();
  // As lock, but false at once when another holder has it.
  [[nodiscard]] bool_t tryLock();
  void unlock();

 private:
  [[nodiscard]] bool_t acquire(int p_operation);

  bool_t m_valid;
  bool_t m_locked;
  int m_descriptor;
};

}  // namespace zor
