/*
 * Gives callers a way to get and set what a deserializer's companion keeps: trust, placeholder
 * depth, allowed classes and the refused class. Each free function fetches the companion afresh
 * and keeps no state of its own. A deserializer without a companion is tolerated, but
 * p_deserializer itself is dereferenced first and must not be null. Class sets are filed by object
 * depth, so the same call made at another nesting level touches another set.
 */
#include "zor_common/serialization/deserializer_trust.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/i_deserializer.h"

zor::bool_t zor_isDeserializerTrusted(const zor::IDeserializer* p_deserializer) {
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  // No companion counts as untrusted, so the answer falls to the restrictive side.
  return reserved != nullptr ? reserved->isTrusted() : FALSE;
}

zor::bool_t zor_setDeserializerTrusted(zor::IDeserializer* p_deserializer, zor::bool_t p_trusted) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr) {
    ZOR_LOG_WARN("The deserializer %s has no companion to keep its trust", p_deserializer->getClassName().getData());
    // The caller has to act on this FALSE, since nothing was stored and later queries go on
    // answering FALSE.
    return FALSE;
  }
  reserved->setTrusted(p_trusted);
  return TRUE;
}

uint32_t zor_getDeserializerPlaceholderDepth(const zor::IDeserializer* p_deserializer) {
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  return reserved != nullptr ? reserved->getPlaceholderDepth() : 0;
}

zor::bool_t zor_setDeserializerPlaceholderDepth(zor::IDeserializer* p_deserializer, uint32_t p_depth) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr) {
    ZOR_LOG_WARN("The deserializer %s has no companion to keep its placeholder depth",
                 p_deserializer->getClassName().getData());
    return FALSE;
  }
  reserved->setPlaceholderDepth(p_depth);
  return TRUE;
}

// A linear scan that ends at the first match. With m_count 0 the array is not touched and the
// answer is FALSE, so an empty set admits no class.
zor::bool_t zor::AllowedClasses::contains(const GUID_t& p_classGUID) const {
  for (uint32_t i = 0; i < m_count; ++i) {
    if (m_classGUIDs[i] == p_classGUID) {
      return TRUE;
    }
  }
  return FALSE;
}

zor::bool_t zor_setDeserializerAllowedClasses(zor::IDeserializer* p_deserializer,
                                              const zor::AllowedClasses* p_allowed) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr) {
    ZOR_LOG_WARN("The deserializer %s has no companion to keep the classes it may create",
                 p_deserializer->getClassName().getData());
    return FALSE;
  }
  // The set is filed under the depth at the time of the call, so call this before entering the
  // objects it is meant for.
  reserved->setAllowedClasses(p_allowed, reserved->getObjectDepth());
  return TRUE;
}

void zor_setDeserializerHeldClasses(zor::IDeserializer* p_deserializer, const zor::AllowedClasses* p_allowed) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  // A reader can replace the set of its level but cannot start a restriction here, which is why it
  // may call this unconditionally.
  if (reserved != nullptr && reserved->isClassRestricted()) {
    reserved->setAllowedClasses(p_allowed, reserved->getObjectDepth());
  }
}

const zor::AllowedClasses* zor_getDeserializerHeldClasses(const zor::IDeserializer* p_deserializer) {
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr || !reserved->isClassRestricted()) {
    return nullptr;
  }
  // Null here means a restricted level with no set, while the null above also covers an
  // unrestricted deserializer.
  return reserved->getAllowedClasses(reserved->getObjectDepth());
}

void zor_setDeserializerItemClasses(zor::IDeserializer* p_deserializer) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr || !reserved->isClassRestricted()) {
    return;
  }
  // The collection's own read runs one object deeper than the level it was made at.
  const uint32_t depth = reserved->getObjectDepth();
  // At depth 3 the collection was made under the set of level 2, and that set's m_itemClasses
  // becomes the set of level 3. Depth 0 has no level below it, and the check also keeps the
  // unsigned depth - 1 from wrapping.
  const zor::AllowedClasses* own = depth != 0 ? reserved->getAllowedClasses(depth - 1) : nullptr;
  // Storing null is deliberate: it replaces whatever the level held, so the items create nothing.
  reserved->setAllowedClasses(own != nullptr ? own->m_itemClasses : nullptr, depth);
}

zor::bool_t zor_getDeserializerRefusedClass(const zor::IDeserializer* p_deserializer, GUID_t& p_classGUID) {
  const zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved == nullptr || !reserved->hasRefusedClass()) {
    return FALSE;
  }
  // Written only on success; on FALSE the caller's GUID keeps its earlier value.
  p_classGUID = reserved->getRefusedClassGUID();
  return TRUE;
}

void zor_forgetDeserializerRefusedClass(zor::IDeserializer* p_deserializer) {
  zor::DeserializerReserved* reserved = p_deserializer->getDeserializerReserved();
  if (reserved != nullptr) {
    reserved->forgetRefusedClass();
  }
}
