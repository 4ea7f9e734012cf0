// DeserializerReserved, the companion of the deserializer level: the owner, through which a
// wrapper runs that level's initialisation and release, and the trust the deserializer's creator
// gave it. Trust lives here, not among the interface's operations, so the frozen operation order
// stays; the object templates read it to decide whether a document may name files to load or
// carry compressed nested documents. The core module's companion derives from this class and
// implements the operations; the state and its accessors are here, so every module's templates
// read it inline.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"

namespace zor {

struct AllowedClasses;

class DeserializerReserved {
 public:
  DeserializerReserved() {}
  virtual ~DeserializerReserved() {}
  DeserializerReserved(const DeserializerReserved&) = delete;
  DeserializerReserved& operator=(const DeserializerReserved&) = delete;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  // Deletes the companion.
  virtual void destroy() = 0;

  // Untrusted from construction; initialisation and release leave it alone, since it belongs to
  // whoever created the deserializer, not to the document read.
  bool_t isTrusted() const { return m_trusted; }
  void setTrusted(bool_t p_trusted) { m_trusted = p_trusted; }
  // How many placeholders were followed to reach the document this deserializer reads: 0 for a
  // document opened directly.
  uint32_t getPlaceholderDepth() const { return m_placeholderDepth; }
  void setPlaceholderDepth(uint32_t p_depth) { m_placeholderDepth = p_depth; }
  // The objects whose reading has begun and not ended, the one being read included; the object
  // templates keep it.
  uint32_t getObjectDepth() const { return m_objectDepth; }
  void setObjectDepth(uint32_t p_depth) { m_objectDepth = p_depth; }

  // The classes a document may create, named by the creator for the outermost objects and by
  // each object's reader for the objects it holds (deserializer_trust.h). Once restricted, an
  // object level that nobody named a set for creates nothing; like trust, this belongs to the
  // creator and outlives initialisation and release.
  bool_t isClassRestricted() const { return m_classRestricted; }
  // The set named for the objects of object depth p_depth, or null when none was.
  const AllowedClasses* getAllowedClasses(uint32_t p_depth) const {
    return m_allowedClassesDepth == p_depth ? m_allowedClasses : nullptr;
  }
  const AllowedClasses* getAllowedClassesRaw() const { return m_allowedClasses; }
  uint32_t getAllowedClassesDepth() const { return m_allowedClassesDepth; }
  void setAllowedClasses(const AllowedClasses* p_allowed, uint32_t p_depth) {
    m_classRestricted = TRUE;
    m_allowedClasses = p_allowed;
    m_allowedClassesDepth = p_depth;
  }
  // Whether the format can pass over the fields of an object it entered whose class was not made
  // (its documents keep each object's end or size); one that cannot, raw, fails the read of such
  // an object instead, since reading on would take those fields for the ones after it. A
  // property of the format, set once by its construction.
  bool_t passesOverUnmadeObjects() const { return m_passesOverUnmadeObjects; }
  void setPassesOverUnmadeObjects(bool_t p_passes) { m_passesOverUnmadeObjects = p_passes; }
  // The first class refused, kept for the creator to report where the document came from.
  bool_t hasRefusedClass() const { return m_hasRefusedClass; }
  const GUID_t& getRefusedClassGUID() const { return m_refusedClassGUID; }
  void noteRefusedClass(const GUID_t& p_classGUID) {
    if (!m_hasRefusedClass) {
      m_hasRefusedClass = TRUE;
      m_refusedClassGUID = p_classGUID;
    }
  }
  void forgetRefusedClass() {
    m_hasRefusedClass = FALSE;
    m_refusedClassGUID = GUID_t();
  }

 private:
  bool_t m_trusted = FALSE;
  uint32_t m_placeholderDepth = 0;
  uint32_t m_objectDepth = 0;
  bool_t m_classRestricted = FALSE;
  const AllowedClasses* m_allowedClasses = nullptr;
  uint32_t m_allowedClassesDepth = 0;
  bool_t m_passesOverUnmadeObjects = TRUE;
  bool_t m_hasRefusedClass = FALSE;
  GUID_t m_refusedClassGUID = GUID_t();
};

}  // namespace zor
