// Where an element of a 2D scene keeps the fields its own calls answer with, for the engines that
// pass every element every frame and read or clear those fields in place instead of through each
// wrapper level's forwarding call.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_project/element/element.h"
#include "zor_project/levels/element_2d.h"

namespace zor {

// Both levels' fields, or both null.
template <typename T>
struct Element2DFieldsInPlace {
  ElementLevel* m_fields = nullptr;
  Element2DLevel<T>* m_fields2D = nullptr;
};

// The fields of p_element's element and 2D levels when the element stands on the project's own
// levels and its calls land on them: the companions it hands out (p_reserved, p_flags) are theirs
// and its getters answer with these very fields. Null for an element of another implementation
// or one whose outer level answers from elsewhere; a caller then goes through the element's calls.
template <typename T>
Element2DFieldsInPlace<T> zor_findElement2DFieldsInPlace(IElement2D<T>* p_element, Element2DReserved<T>* p_reserved,
                                                         ElementReserved* p_flags) {
  Element2D<T>* level2D =
      zor_cachedCast<Element2D<T>>(p_element->findInterfaceObjectByClassGUID(ZOR_ELEMENT_2D_CLASS_GUID));
  Element* level = zor_cachedCast<Element>(p_element->findInterfaceObjectByClassGUID(ZOR_ELEMENT_CLASS_GUID));
  Element2DFieldsInPlace<T> found;
  if (level2D != nullptr && level != nullptr && level2D->getElement2DReserved() == p_reserved &&
      level->getElementReserved() == p_flags && &p_reserved->getSolvedRect() == &level2D->getLevel().m_solvedRect &&
      &p_reserved->getSecondaryRect() == &level2D->getLevel().m_secondaryRect &&
      &p_reserved->getElementMatrix() == &level2D->getLevel().m_elementMatrix &&
      &p_reserved->getDisplayScaling() == &level2D->getLevel().m_displayScaling &&
      &p_element->getBoundary() == &level2D->getLevel().m_boundary &&
      &p_element->getName() == &level->getLevel().m_name) {
    found.m_fields = &level->getLevel();
    found.m_fields2D = &level2D->getLevel();
  }
  return found;
}

}  // namespace zor
