// Finds the graphical session a remote user is to see on this machine: the user of seat0's active
// session, else the display manager's account while its greeter is on screen; reads the display
// variables of a user's running programs; and watches the process's own session, ending the
// process when it closes or stops being the active one. The portable session, token and desktop
// queries answer here with fixed values.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

class LoginManager;

uint32_t zor_getActiveUserSessionID();

// The display managers looked for, in order; gdm3 runs under the account "gdm".
[[nodiscard]] zor::bool_t detectDisplayManagerUserUid(uid_t& p_uid);
// The same over another /proc, for tests.
[[nodiscard]] zor::bool_t detectDisplayManagerUserUidIn(const char* p_procRoot, uid_t& p_uid);

// A copy of the variable's value from a running process of the user (or of one process), from
// malloc: the caller releases it with free(). NULL when not found. Only the first 8191 bytes of
// a process's environment are looked at.
char* getEnvVarFromUid(uint32_t p_uid, const char* p_name);
char* getEnvVarFromPid(int p_pid, const char* p_name);

// Starts the session watcher on a detached thread.
void zor_closeWhenUserLogsOut();
uint32_t monitorThreadFunc(void* p_unused);
// The watcher's body over a given login manager: returns 0 when there is nothing to watch and 1
// when the monitor cannot be set up; otherwise it ends the process with status 1.
uint32_t zor_watchLoginSession(LoginManager& p_manager);

uint32_t zor_getProcessUserSessionID(uint32_t p_pid);
zor::bool_t zor_isSessionRemote(uint32_t p_sessionId);
uintptr_t zor_openUserToken(uint32_t p_sessionId);
uintptr_t zor_openCurrentProcessToken();
zor::bool_t zor_closeToken(uintptr_t p_token);
zor::bool_t zor_isCurrentProcessRunningAsDaemon();

void* zor_openDesktop(const char* p_name, uint32_t p_access);
void* zor_openInputDesktop(uint32_t p_access);
zor::bool_t zor_closeDesktop(void* p_desktop);
void* zor_getCurrentThreadDesktop();
zor::bool_t zor_setCurrentThreadDesktop(void* p_desktop);
zor::bool_t zor_getDesktopName(void* p_desktop, zor::String& p_name);
zor::bool_t zor_isSecureDesktop();
zor::bool_t zor_setDesktopSwitchEventHook(void (*p_callback)(void*), void* p_userData);

constexpr const char* ZOR_DRM_CLASS_DIRECTORY = "/sys/class/drm";
// True when exactly one display connector is connected, it is enabled and its card is AMD's;
// p_name is then that connector, else empty.
[[nodiscard]] zor::bool_t zor_getSingleActiveAMDOutput(zor::String& p_name,
                                                       const char* p_drmDirectory = ZOR_DRM_CLASS_DIRECTORY);
