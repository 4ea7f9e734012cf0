// The trust a deserializer's creator gives it, kept in its companion. An untrusted deserializer
// (every one, unless its creator says otherwise: transports and message readers stay so) refuses
// the placeholders through which a document names a file to load or carries a compressed nested
// document. The data-file loaders mark theirs trusted.
//
// A creator that reads what a peer sent also names the classes the document may create: the
// outermost objects' classes first, then every object's reader names those of the objects it
// holds, and a list or array of objects holds its items to the item set of the set it was made
// under. A class outside the set in force is refused by the GUID the document gives, before
// anything is created, so a peer cannot make this side construct whatever happens to be
// registered. The two placeholders are no exception: a level without a set makes none either, and
// one outside a level's set fails the read as a placeholder this reader does not follow, still
// before it is made. Where a set lets the read go on past a refused entry, the entry is passed
// over; raw, which keeps no object's size, cannot do so, and there any object not made fails the
// read where it stands.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;

// How many placeholders a trusted document may follow one inside the other.
constexpr uint32_t ZOR_MAX_PLACEHOLDER_DEPTH = 8;

// A set of class GUIDs, in storage its namer keeps alive for as long as the read that uses it.
struct AllowedClasses {
  const GUID_t* m_classGUIDs;
  uint32_t m_count;
  // The set that a list or array of objects made under this one holds its own items to (null:
  // its items create nothing), so that an owner names what its collections hold one level down.
  const AllowedClasses* m_itemClasses = nullptr;
  // A class outside the set fails the read of its entry or item, rather than leaving it empty,
  // for an owner whose document is unsound without that object.
  bool_t m_refusalFails = FALSE;

  bool_t contains(const GUID_t& p_classGUID) const;
};

}  // namespace zor

// False for a deserializer without a companion.
zor::bool_t zor_isDeserializerTrusted(const zor::IDeserializer* p_deserializer);
// False, with a WARN line, for a deserializer without a companion, which stays untrusted.
[[nodiscard]] zor::bool_t zor_setDeserializerTrusted(zor::IDeserializer* p_deserializer, zor::bool_t p_trusted);
// 0 for a deserializer without a companion.
uint32_t zor_getDeserializerPlaceholderDepth(const zor::IDeserializer* p_deserializer);
[[nodiscard]] zor::bool_t zor_setDeserializerPlaceholderDepth(zor::IDeserializer* p_deserializer, uint32_t p_depth);

// Restricts p_deserializer, for good, to creating classes that a set names: p_allowed for the
// outermost objects read next; the objects these hold are held to what their readers name with
// zor_setDeserializerHeldClasses, and an object level that is named no set creates nothing. A
// restricted deserializer follows no placeholder, since the document it names would be read
// without the restriction. False, with a WARN line, for a deserializer without a companion,
// which cannot be restricted.
[[nodiscard]] zor::bool_t zor_setDeserializerAllowedClasses(zor::IDeserializer* p_deserializer,
                                                            const zor::AllowedClasses* p_allowed);
// Called by an object's reader before it reads the objects it holds: what their classes may be,
// should the deserializer be restricted (null: nothing). It lasts until that object's read ends,
// and has no effect on an unrestricted deserializer, so every reader may name its set.
void zor_setDeserializerHeldClasses(zor::IDeserializer* p_deserializer, const zor::AllowedClasses* p_allowed);
// The set named for the objects the level being read holds (null: none was, or the deserializer is
// not restricted), for a reader that names another set for one of its fields and then gives the
// level's own back.
const zor::AllowedClasses* zor_getDeserializerHeldClasses(const zor::IDeserializer* p_deserializer);
// Called by a list or array of objects before it reads its items: they are held to the item set
// (AllowedClasses::m_itemClasses) of the set the collection itself was made under, and create
// nothing when that set names none. An object whose owner decides what it holds (a resources pack
// and its categories) calls it first too, and reads that set back with
// zor_getDeserializerHeldClasses. No effect on an unrestricted deserializer.
void zor_setDeserializerItemClasses(zor::IDeserializer* p_deserializer);
// The GUID of the first class the restriction refused, for the creator to say where the document
// came from; false when none was.
[[nodiscard]] zor::bool_t zor_getDeserializerRefusedClass(const zor::IDeserializer* p_deserializer,
                                                          GUID_t& p_classGUID);
// Forgets the class refused so far, for a creator that reads one document after another with the
// same deserializer; nothing for a deserializer without a companion.
void zor_forgetDeserializerRefusedClass(zor::IDeserializer* p_deserializer);
