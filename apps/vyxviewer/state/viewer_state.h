// The viewer's saved state: the certificates trusted for good, this installation's identifier and
// the streaming settings last chosen, kept in "state.xml" in the user-data directory.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/zor_threading/recursive_mutex.h"

namespace vyx {

// The state object (class "VyxViewerState").
class VyxViewerState : public zor::IObject {};

// Files the class's allocator by name and by class GUID and type name.
void registerViewerStateClass();
// Makes the default state in p_state (under p_stateMutex), reads "state.xml" from the user-data
// directory and keeps it when it is a state, and gives the state an identifier when it has none.
void loadApplicationState(zor::RecursiveMutex& p_stateMutex, VyxViewerState*& p_state);
// Writes p_state to "state.xml" under p_stateMutex; nothing without a state.
void saveApplicationState(zor::RecursiveMutex& p_stateMutex, VyxViewerState* p_state);

}  // namespace vyx
