// The failures of a remote wrapper, reported by the common module whichever module expands the
// wrapper: its implementation class not registered when it binds, or a copy from no wrapper.
#pragma once

// Logs "assert(interface<p_className> != NULL)" under p_function and ends the process.
[[noreturn]] void zor_failRemoteWrapperBinding(const char* p_function, const char* p_className);
// Logs "assert(p_src != NULL)" under p_function and ends the process.
[[noreturn]] void zor_failRemoteWrapperCopy(const char* p_function);
// Logs "assert(m_interfaceObject != NULL)" under p_function and ends the process.
[[noreturn]] void zor_failRemoteSessionWrapperBinding(const char* p_function);
