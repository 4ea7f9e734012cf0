// Starts, stops and reaps processes for the server side: plain launches, a launch inside a user's
// graphical session, a launch that hands one descriptor to a clean program, and the fully
// controlled start of a user's process for a virtual session. Also the two guards of the virtual
// session machinery: a protected-executable test and the removal of a session's directory.
// Processes are named by their id; 0 stands for no process.
//
// Between fork and exec a child of this multi-threaded process takes no lock and allocates
// nothing: every text, vector and log line it may need is made before the fork, and a child
// writes only with write(2) and ends with _exit.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"

// How launchUserProcess starts a program.
struct UserProcessOptions {
  zor::String m_executable;        // absolute path of the program
  zor::String m_workingDirectory;  // empty keeps the parent's
  zor::String m_userName;          // empty runs as the calling user
  zor::List<zor::String> m_arguments;    // after the program path, one argv entry each
  zor::List<zor::String> m_environment;  // the complete environment, "NAME=value" each, in order
  int32_t m_inheritedDescriptor = -1;    // kept open under its own number; -1 for none
};

// The most argv entries (program name included) that zor_launchProcess and
// zor_launchProcessInUserSession pass; a longer list is refused rather than cut.
constexpr size_t ZOR_LAUNCH_MAX_WORDS = 31;
// The most arguments zor_launchProcessWithDescriptor passes after the path.
constexpr size_t ZOR_LAUNCH_DESCRIPTOR_MAX_ARGUMENTS = 32;

// Runs p_directory + p_fileName with argv p_fileName followed by the list's entries, each one
// argv entry, inheriting environment, descriptors and working directory. Not waited for.
uint32_t zor_launchProcess(const zor::String& p_directory, const zor::String& p_fileName,
                           const zor::List<zor::String>* p_arguments);

// As zor_launchProcess, with the credentials of the session account (p_sessionUid, when not 0)
// or else of the token's account, and for a session account its graphical session's variables.
// The two flags have no effect on this platform.
uint32_t zor_launchProcessInUserSession(uint32_t p_sessionUid, uintptr_t p_userToken, const zor::String& p_directory,
                                        const zor::String& p_fileName, const zor::List<zor::String>* p_arguments,
                                        zor::bool_t p_unusedA, zor::bool_t p_unusedB);

// Runs p_path with the arguments, exactly PATH, HOME and LANG in its environment, p_descriptor
// as its descriptor 3 and every descriptor from 4 closed. The child ends with the parent.
uint32_t zor_launchProcessWithDescriptor(const zor::String& p_path, const zor::List<zor::String>& p_arguments,
                                         int p_descriptor);

// Starts the program leading a new session and process group; failures up to and including the
// exec come back through a pipe, so p_error then names the real cause and the child is reaped.
uint32_t launchUserProcess(const UserProcessOptions& p_options, zor::String& p_error);

// Defines p_name once, as the last entry of the environment list.
void setProcessEnvironmentValue(zor::List<zor::String>& p_environment, const zor::String& p_name,
                                const zor::String& p_value);

zor::bool_t zor_terminateProcess(uint32_t p_pid);
zor::bool_t zor_checkIfProcessExists(uint32_t p_pid);
// Installs a SIGCHLD handler that collects every finished child.
void zor_reapChildrenProcesses();
// SIGTERM to the group p_pid leads, up to 0.5 s for it to go, then SIGKILL and a wait for p_pid.
void stopUserProcessGroup(uint32_t p_pid);
// Kills and collects every child of this process.
void stopUserSessionChildren();

// True only for a canonical path to a root-owned regular executable that neither group nor
// others may write, below directories (not links) of the same kind.
zor::bool_t zor_isProtectedRootExecutable(const zor::String& p_path);

// Removes a virtual session's directory, "/tmp/vyx-vsession-" and six letters or digits, with its
// content, following no link. True also when it does not exist.
zor::bool_t removeUserSessionDirectory(const zor::String& p_path);
