// The documents the generator writes, one builder each: a new object (a page or a form window)
// that holds its resources pack, owned by the caller, or null once a step was reported through
// p_document.
#pragma once

#include "resources_document.h"
#include "zor_common/object/i_object.h"

namespace vyx_resources {

zor::IObject* buildConnectHostPage(ResourcesDocument& p_document);
zor::IObject* buildConnectUserPasswordPage(ResourcesDocument& p_document);
zor::IObject* buildConnectWaitPage(ResourcesDocument& p_document);

}  // namespace vyx_resources
