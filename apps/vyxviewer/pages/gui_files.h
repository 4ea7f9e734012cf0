// The viewer's GUI files as outside input: each is read untrusted (no placeholder followed, only
// the classes a page or widget file may hold made, at most 64 MiB), checked to hold the class it
// is named for, its embedded resources merged into the viewer's pack with the page renumbered to
// follow, and the running page given the two rectangles that show the remote screen and pointer.
// A refused file is logged at ERROR with echo; the caller ends the start-up.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"

namespace zor {
class IObject;
class IMaterial;
class IResourcesPack;
struct AllowedClasses;
template <typename T>
class IGuiPage;
}  // namespace zor

namespace vyx {

// A GUI page (".zgp") or a form window (".zwg").
enum class ViewerGuiFileKindEnum : uint8_t { GUI_PAGE = 0, FORM_WINDOW = 1 };

// The largest GUI file read.
constexpr uint64_t kViewerGuiFileMaxSize = 64ull << 20;

// What a GUI file may hold at its outermost level: a page or a widget of any widget class, so that
// a file of the other kind reads and is then refused by its class, with the message that says so.
// Below it every reader holds what it reads to the gui, project, engine, physics and graphics
// classes it names.
const zor::AllowedClasses& getViewerGuiFileClasses();

// The file p_name ("data\connect_host.zgp", as the messages name it) under p_resourcesDirectory,
// read in the serializer format its extension stands for, which its header names too ("zbf" for
// ".zgp" and ".zwg"): a page (an IGuiPage<float>) or a form window (an
// IFormWindowWidget<float>) owned by the caller, or null after the ERROR line that says why.
zor::IObject* loadViewerGuiFile(const zor::String& p_name, ViewerGuiFileKindEnum p_kind,
                                const zor::String& p_resourcesDirectory);
// The same for bytes already read, in the serializer format p_format ("raw", "zbf", "xml", "json").
zor::IObject* readViewerGuiFile(const zor::Array<unsigned char>& p_bytes, const zor::String& p_format,
                                const zor::String& p_name, ViewerGuiFileKindEnum p_kind);

// Merges the resources p_document (a page or form window checked as above) carries into
// p_resources and renews the document's references to each resource the merge renumbered.
void mergeViewerGuiFileResources(zor::IObject* p_document, zor::IResourcesPack* p_resources);

// Adds "DesktopScreenRect1" (drawing p_compositionMaterial, stretched to the area when
// p_stretchScreen) to the client page of p_page's "ScrollClientArea", and "PointerCursorRect"
// (drawing p_pointerMaterial) inside it; the elements hold the materials. FALSE, with nothing
// added and no message, when the page has no scroll client area of that name.
zor::bool_t addRunningScreenRects(zor::IGuiPage<float>* p_page, zor::IMaterial* p_compositionMaterial,
                                  zor::IMaterial* p_pointerMaterial, zor::bool_t p_stretchScreen);

}  // namespace vyx
