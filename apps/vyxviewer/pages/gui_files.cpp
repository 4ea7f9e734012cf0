/*
 * Loads the viewer's page and form window files and prepares them for display. A file name is
 * resolved to a path, its extension to a serializer format, and the bytes are deserialized against
 * a fixed list of allowed classes before the result is checked for the wanted kind. A loaded
 * document can then have its embedded resources merged into a shared pack, with its references
 * rewritten to match. For the running page, the rectangles that show the remote screen and its
 * pointer are added inside the scroll area. Objects returned by the loading functions carry a
 * reference the caller must release.
 */
#include "apps/vyxviewer/pages/gui_files.h"

#include "apps/vyxviewer/process/viewer_fatal.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/object/i_object.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/data_path.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace vyx {

using namespace zor;

namespace {

// The page and widget file sets side by side: both name gui rows only, so their union fits the gui
// row count.
struct GuiFileClasses {
  GuiFileClasses() {
    for (const AllowedClasses* set : {&zor_getGuiPageFileClasses(), &zor_getWidgetFileClasses()}) {
      // m_count is both the number of entries so far and the next free slot, so the second set
      // continues where the first stopped. The bound keeps writes inside m_guids.
      for (uint32_t i = 0; i < set->m_count && m_allowed.m_count < ElementClasses::kGuiRowCount; ++i) {
        m_guids[m_allowed.m_count++] = set->m_classGUIDs[i];
      }
    }
  }
  GUID_t m_guids[ElementClasses::kGuiRowCount];
  // Points into this same object, so a copy of the struct would still refer to the original's
  // array. Keep the one instance in place and pass it by reference.
  AllowedClasses m_allowed = {m_guids, 0, nullptr, TRUE};
};

// The serializer format an extension stands for ("zbf" for "zgp"), which the generator writes in
// the file's header and the reader finds there; empty, after a WARN line, for an extension no
// module maps.
String formatOfExtension(const String& p_extension) {
  // The deserializer is created only to learn its class name, from which the format name follows;
  // it reads nothing and is released at once.
  IDeserializer* deserializer = zor_getDeserializerFromFileFormat(p_extension);
  if (deserializer == nullptr) {
    return String();
  }
  const String format = zor_getObjectFormatName(deserializer->getClassName());
  deserializer->release();
  return format;
}

void logUnreadable(const String& p_name, ViewerGuiFileKindEnum p_kind) {
  if (p_kind == ViewerGuiFileKindEnum::GUI_PAGE) {
    VIEWER_MAIN_ERROR("Unable to load gui page 2D from: %s. File doesn't exist or corrupted", p_name.getData());
  } else {
    VIEWER_MAIN_ERROR("Unable to load form window from: %s. File doesn't exist or corrupted", p_name.getData());
  }
}

// Both instances of a page or widget class share its GUID; the viewer works on the float one, so
// a double page is refused as another class would be.
bool_t isOfKind(IObject* p_object, ViewerGuiFileKindEnum p_kind) {
  if (p_kind == ViewerGuiFileKindEnum::GUI_PAGE) {
    return p_object->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID) && dynamic_cast<IGuiPage<float>*>(p_object) != nullptr;
  }
  return p_object->findClassGUID(ZOR_FORM_WINDOW_WIDGET_CLASS_GUID) &&
         dynamic_cast<IFormWindowWidget<float>*>(p_object) != nullptr;
}

// A drawing attribute, on, over p_material, which it holds.
IDrawingAttribute* createFillAttribute(IMaterial* p_material) {
  // Returned with its creation reference: the caller passes it to an element and then releases its
  // own hold.
  IDrawingAttribute* fillAttribute = zor_createObject<IDrawingAttribute>();
  ZOR_ASSERT(fillAttribute != NULL);
  fillAttribute->setEnabled(TRUE);
  fillAttribute->getMutableMaterial().refObject(p_material, p_material->getGUID());
  return fillAttribute;
}

// Builds a boundary from an all-zero rectangle, leaving the size to the anchors. The pair
// p_minimum and 65536 goes in twice, so both directions get the same limits.
ExtRect<float> boundary(PositionXAnchorEnum p_x, PositionYAnchorEnum p_y, SizeWidthAnchorEnum p_width,
                        SizeHeightAnchorEnum p_height, float p_minimum, const ExtVector2<float>& p_origin) {
  return ExtRect<float>(Rect<float>(0.0f, 0.0f, 0.0f, 0.0f), static_cast<unsigned char>(p_x),
                        static_cast<unsigned char>(p_y), static_cast<unsigned char>(p_width),
                        static_cast<unsigned char>(p_height), p_minimum, 65536.0f, p_minimum, 65536.0f, p_origin);
}

}  // namespace

const AllowedClasses& getViewerGuiFileClasses() {
  // Built on the first call and kept until the program ends; the language makes that first
  // construction happen once even if threads race. The returned reference therefore stays valid
  // for any caller.
  static const GuiFileClasses s_set;
  return s_set.m_allowed;
}

IObject* readViewerGuiFile(const Array<unsigned char>& p_bytes, const String& p_format, const String& p_name,
                           ViewerGuiFileKindEnum p_kind) {
  IObject* object = zor_loadFromPeerData(p_bytes, p_format, getViewerGuiFileClasses());
  if (object == nullptr) {
    logUnreadable(p_name, p_kind);
    return nullptr;
  }
  // The allowed list covers pages and widgets alike, so a well-formed form window would load even
  // where a page is wanted. This check separates the two, and the refused object is released here
  // because no caller will see it.
  if (!isOfKind(object, p_kind)) {
    object->release();
    if (p_kind == ViewerGuiFileKindEnum::GUI_PAGE) {
      VIEWER_MAIN_ERROR("File: %s is not a valid gui page 2D. Unable to load critical resource", p_name.getData());
    } else {
      VIEWER_MAIN_ERROR("File: %s is not a valid form window. Unable to load critical resource", p_name.getData());
    }
    return nullptr;
  }
  return object;
}

IObject* loadViewerGuiFile(const String& p_name, ViewerGuiFileKindEnum p_kind, const String& p_resourcesDirectory) {
  // Slashes are changed in a copy, so the error messages show the name just as the caller gave it.
  String relative(p_name);
  relative.setCoherentPathSlashes();
  const String path = zor_resolveDataPath(relative, p_resourcesDirectory);
  const String format = formatOfExtension(zor_getPathExtension(path));
  Array<unsigned char> bytes;
  // An unknown extension gives an empty format and stops here without touching the disk. A failed
  // read, which is given kViewerGuiFileMaxSize as its limit, ends with the same message.
  if (format.getLength() == 0 || !zor_readWholeFile(path, bytes, kViewerGuiFileMaxSize)) {
    logUnreadable(p_name, p_kind);
    return nullptr;
  }
  return readViewerGuiFile(bytes, format, p_name, p_kind);
}

void mergeViewerGuiFileResources(IObject* p_document, IResourcesPack* p_resources) {
  const IResourcesPack* carried = nullptr;
  if (IGuiPage<float>* page = dynamic_cast<IGuiPage<float>*>(p_document)) {
    carried = page->getEmbeddedResourcesPack();
  } else if (IFormWindowWidget<float>* form = dynamic_cast<IFormWindowWidget<float>*>(p_document)) {
    carried = form->getEmbeddedResourcesPack();
  }
  if (carried == nullptr) {
    return;
  }
  // Filled by the merge and then used to rewrite the document's references, so the merge must come
  // first. Without the rewrite, the document could keep pointing at GUIDs that the merge had
  // changed.
  HashMap<GUID_t, GUID_t> map;
  // Refused only for a null pack.
  static_cast<void>(p_resources->mergeResourcesPack(carried, map));
  p_document->replaceGUIDsWhereAvailable(TRUE, map);
}

bool_t addRunningScreenRects(IGuiPage<float>* p_page, IMaterial* p_compositionMaterial, IMaterial* p_pointerMaterial,
                             bool_t p_stretchScreen) {
  ZOR_ASSERT(p_compositionMaterial != NULL);
  ZOR_ASSERT(p_pointerMaterial != NULL);
  IElement2D<float>* root = p_page->getMutableRoot(FALSE);
  IElement* found = root != nullptr ? root->findByNameAndIndex(String("ScrollClientArea"), 0, TRUE) : nullptr;
  IScrollClientAreaWidget<float>* scrollArea = dynamic_cast<IScrollClientAreaWidget<float>*>(found);
  // A missing root, a missing element and one of another type all arrive here as null, since
  // casting null gives null. Nothing has been created yet, so leaving needs no cleanup.
  if (scrollArea == nullptr || !scrollArea->findClassGUID(ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID)) {
    return FALSE;
  }

  IRectElement2D<float>* rectElement2D = zor_createObject<IRectElement2D<float>>();
  ZOR_ASSERT(rectElement2D != NULL);
  rectElement2D->setName(String("DesktopScreenRect1"));
  rectElement2D->setStretchToBoundary(TRUE);
  rectElement2D->setVisible(TRUE);
  rectElement2D->setCollision(TRUE);
  rectElement2D->setClipContent(TRUE);
  IHitTestAttribute* hitTestAttribute = dynamic_cast<IHitTestAttribute*>(
      zor_createObjectFromGUIDAndTypeName(ZOR_HIT_TEST_ATTRIBUTE_CLASS_GUID, String()));
  ZOR_ASSERT(hitTestAttribute != NULL);
  hitTestAttribute->setEventString(String("DesktopScreenRect"));
  // The string set above names the hits on the screen rectangle; it differs from the element's own
  // name, which ends in 1.
  hitTestAttribute->setEventParent(1);
  rectElement2D->setPhysicsAttribute(0, hitTestAttribute);
  IDrawingAttribute* fillAttribute = createFillAttribute(p_compositionMaterial);
  rectElement2D->setGraphicsAttribute(0, fillAttribute);
  // The element keeps its own reference, so the local one can go at once and the variable is free
  // for the pointer's attribute below.
  fillAttribute->release();
  rectElement2D->setCropRect(Rect<float>(0.0f, 0.0f, 0.0f, 0.0f));
  rectElement2D->setFitToResourceWidth(FitToResourceEnum::IMAGE);
  rectElement2D->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  // p_stretchScreen switches width and height together: either both keep the aspect ratio or both
  // follow the content's size. Mixing the two would distort the picture. The screen stays centred
  // either way, with 16 as its minimum size.
  rectElement2D->setBoundary(boundary(
      PositionXAnchorEnum::CENTER, PositionYAnchorEnum::CENTER,
      p_stretchScreen ? SizeWidthAnchorEnum::RATIO_ASPECT : SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS,
      p_stretchScreen ? SizeHeightAnchorEnum::RATIO_ASPECT : SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS, 16.0f,
      ExtVector2<float>(Vector2<float>(0.0f, 0.0f), static_cast<unsigned char>(PositionXAnchorEnum::CENTER),
                        static_cast<unsigned char>(PositionYAnchorEnum::CENTER))));
  // Refused only for a null element.
  static_cast<void>(scrollArea->pushBackToClientPage(rectElement2D));

  IRectElement2D<float>* pointerRectElement2D = zor_createObject<IRectElement2D<float>>();
  ZOR_ASSERT(pointerRectElement2D != NULL);
  pointerRectElement2D->setName(String("PointerCursorRect"));
  pointerRectElement2D->setStretchToBoundary(TRUE);
  pointerRectElement2D->setVisible(TRUE);
  // Unlike the screen below it, the pointer takes no part in hit tests, so it cannot catch mouse
  // events meant for the screen.
  pointerRectElement2D->setCollision(FALSE);
  fillAttribute = createFillAttribute(p_pointerMaterial);
  pointerRectElement2D->setGraphicsAttribute(0, fillAttribute);
  fillAttribute->release();
  pointerRectElement2D->setCropRect(Rect<float>(0.0f, 0.0f, 0.0f, 0.0f));
  pointerRectElement2D->setFitToResourceWidth(FitToResourceEnum::IMAGE);
  pointerRectElement2D->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  // Anchored left and top where the screen is centred, always at content size whatever
  // p_stretchScreen says, and with a minimum of 1 so that a small cursor is not enlarged to 16.
  pointerRectElement2D->setBoundary(boundary(PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP,
                                             SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS,
                                             SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS, 1.0f, ExtVector2<float>()));
  // Added to the screen rectangle, not to the scroll area, so the pointer moves with the screen
  // and falls under the content clipping switched on there.
  static_cast<void>(rectElement2D->pushBack(pointerRectElement2D));

  // Drops the creation references only; the scroll area holds the screen rectangle, which in turn
  // holds the pointer and the hit test attribute.
  pointerRectElement2D->release();
  rectElement2D->release();
  hitTestAttribute->release();
  return TRUE;
}

}  // namespace vyx
