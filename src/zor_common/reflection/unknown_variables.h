// Creation of plain variables of class types by their type name, through the registry of variable
// allocators in the application data (runtime/object_factory.h registers them), for the value
// readers below the runtime that recreate what a document names (a path's commands).
#pragma once

#include "zor_common/text/string.h"

// A new value of the type registered under p_typeName (the caller owns it), or null: none is
// registered, or there is no application data (a WARN line says so).
void* zor_createUnknownVariableFromName(const zor::String& p_typeName);
