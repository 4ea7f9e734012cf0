// The queries for every registered class below a given class: one new instance of each class
// (and of each template type name of a class template) whose class chain holds the parent's
// class GUID, the parent class itself left out. They create and release an instance of every
// registered class, so they are meant for occasional use (listing the kinds of an element or a
// resource a user may add).
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/text/string.h"

namespace zor {

class IListOfObjects;

}  // namespace zor

// A new list, which the caller owns, of one new instance of every registered class that derives
// from the class p_parentGUID names, in registration order; the list holds the instances' only
// references. Null without application data.
zor::IListOfObjects* zor_createObjectsFromParentGUID(const zor::GUID_t& p_parentGUID);
// The same for the class registered under p_className; null when no class is.
zor::IListOfObjects* zor_createObjectsFromParentName(const zor::String& p_className);
