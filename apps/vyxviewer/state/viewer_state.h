// The viewer's saved state: the certificates trusted for good, this installation's identifier and
// the streaming settings last chosen, kept in "state.xml" in the user-data directory.
//
// The file is outside input like any peer's document: it is read only when it is a plain file of
// at most 1 MiB, untrusted (no placeholder is followed) and held to the state's own class, and a
// state of more than 4096 trusted certificates is refused. A file that is there but does not load
// is kept beside it as "state.xml.bad" before the default state replaces it. The file is written
// with mode 0600: it names the servers this user trusts.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/state/string_set_field.h"
#include "apps/vyxviewer/state/viewer_class_guids.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace vyx {

// The most trusted certificates a state file may hold, and the most bytes it may take.
constexpr uint32_t kMaxTrustedCertificates = 4096;
constexpr uint64_t kMaxStateFileSize = 1024 * 1024;

// The state's fields, in the order they are saved: the fingerprints of the certificates trusted
// for good (empty at first), the installation's identifier (all zero until load gives it one;
// saved as lower-case 8-4-4-4-12 text, empty when zero) and the streaming settings.
struct VyxViewerStateLevel {
  ZOR_CLASS_IDENTITY("VyxViewerState", ZOR_VYX_VIEWER_STATE_CLASS_GUID)
#define VYX_VIEWER_STATE_FIELDS(p_row)                                                                          \
  p_row(StringSet, m_trustedCertificates, "trustedCertificates", ELEMENT, zor::HashSet<zor::String>(), NONE,  \
        kMaxTrustedCertificates)                                                                               \
  p_row(GUID, m_machineGUID, "machineGUID", ELEMENT, zor::GUID_t())                                            \
  p_row(NestedRecord<zor::StreamingRemoteSettings>, m_streamingSettings, "streamingSettings", ELEMENT,        \
        zor::StreamingRemoteSettings())
  ZOR_RECORD_FIELDS(VyxViewerStateLevel, VYX_VIEWER_STATE_FIELDS)
#undef VYX_VIEWER_STATE_FIELDS

  // Empties the trust list and zeroes the identifier; the streaming settings stay, so a clear, and
  // a read of a document without "streamingSettings", keep the ones chosen.
  void init_This() {
    m_trustedCertificates.clear();
    m_machineGUID = zor::GUID_t();
  }
};

// The state object (class "VyxViewerState"), over the root object. Its fields are reached through
// getLevel(), under the viewer's state mutex.
class VyxViewerState final : public zor::WrapperLevelT<VyxViewerState, zor::WObject, VyxViewerStateLevel> {};

// Files the class's allocator by name and by class GUID and type name. Without application data
// it logs at WARN and registers nothing.
void registerViewerStateClass();
// Makes the default state in p_state (under p_stateMutex), reads "state.xml" from the user-data
// directory and keeps it when it is a state, and gives the state an identifier when it has none.
void loadApplicationState(zor::RecursiveMutex& p_stateMutex, VyxViewerState*& p_state);
// Writes p_state to "state.xml" under p_stateMutex, mode 0600; nothing without a state. A failed
// save is logged at WARN and leaves the file as it was.
void saveApplicationState(zor::RecursiveMutex& p_stateMutex, VyxViewerState* p_state);

// The state that the bytes of a state file hold, read untrusted and held to the state's class; a
// new object owned by the caller, or null. p_foreign tells a document of another class from one
// that does not read.
VyxViewerState* readViewerStateDocument(const zor::Array<unsigned char>& p_bytes, zor::bool_t& p_foreign);

}  // namespace vyx
