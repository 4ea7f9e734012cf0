// Any bytes read as a raw, zbf, XML or JSON data file of an element aspect, a template (every
// instance), a multi-aspect element (2D in both instances, 3D) or an instance element (2D in both
// instances, 3D), with the project classes registered: an aspect that reads
// holds only aspect variables with a value, each filed under its value's name; a template only
// declarations filed under their names and, as its content, an element flagged as template source.
// Either writes a document that reads back with as many variables, layers and declarations and, in
// the binary formats, writes the same bytes again. Text formats keep only well-formed texts byte
// for byte, which is the core readers' property, checked by their own targets. An instance that
// reads holds only variables with a value, each under its value's name, has no unfolded aspect
// and keeps every variable through its round trip. A path taken from
// the input answers nothing or a reference that can be released; as a look's path, it is looked up
// and set.
//
// The same bytes read as a widget file of each widget class of the table below, restricted to the
// widget file's classes: nothing outside them is built, and what reads is of the row's class,
// writes a document that reads back with the same fields (the row's description) and, in the
// binary formats and for well-formed UTF-8 text, the same bytes. A widget class joins with one row.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "fuzz_peer_document.h"
#include "fuzz_text.h"
#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_docking_layout_widget.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/gui/i_mdi_client_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_common/gui/i_progress_bar_widget.h"
#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/gui/i_table_widget.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/application/application_data.h"
#include "zor_common/object/i_object.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/project/i_template.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_gui/gui_module.h"
#include "zor_project/project_module.h"

namespace zor_widget_readers_fuzzer {

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

bool isBinary(const char* p_format) { return std::string(p_format) == "raw" || std::string(p_format) == "zbf"; }

std::string describeAspect(zor::IElementAspect* p_aspect) {
  zor::AspectVariablesByName* variables = p_aspect->getAspectVariables(FALSE);
  std::string shape = std::to_string(p_aspect->getElementLayers()->getSize()) + "/";
  if (variables == nullptr) {
    return shape + "-";
  }
  for (auto it = variables->begin(); it != variables->end(); ++it) {
    ZOR_FUZZ_CHECK(it->m_second != nullptr && it->m_second->getValue() != nullptr);
    if (it->m_second != nullptr && it->m_second->getValue() != nullptr) {
      ZOR_FUZZ_CHECK(it->m_second->getValue()->getName() == it->m_first);
    }
  }
  return shape + std::to_string(variables->getSize());
}

std::string describeTemplate(zor::ITemplate* p_template) {
  const zor::VariableDescriptorsByName& descriptors = p_template->getVariableDescriptors();
  for (auto it = descriptors.beginConst(); it != descriptors.endConst(); ++it) {
    ZOR_FUZZ_CHECK(it->m_second != nullptr);
    if (it->m_second != nullptr) {
      ZOR_FUZZ_CHECK(it->m_second->getName() == it->m_first);
    }
  }
  zor::IElement* content = p_template->getContent(FALSE);
  ZOR_FUZZ_CHECK(content == nullptr || content->isTemplateSource());
  return std::to_string(descriptors.getSize()) + (content != nullptr ? "+" : "-");
}

// A look holds declarations under their names and, current or not, only element aspects.
template <typename L>
std::string describeLook(L* p_look) {
  zor::AspectVariableDescriptors* descriptors = p_look->getVariableDescriptors();
  ZOR_FUZZ_CHECK(descriptors != nullptr);
  for (auto it = descriptors->begin(); it != descriptors->end(); ++it) {
    ZOR_FUZZ_CHECK(it->m_second != nullptr && it->m_second->getName() == it->m_first);
  }
  zor::IElementAspect* current = p_look->getCurrentAspect();
  ZOR_FUZZ_CHECK(current == nullptr || current->findClassGUID(ZOR_ELEMENT_ASPECT_CLASS_GUID));
  return std::to_string(descriptors->getSize()) + (current != nullptr ? "+" : "-");
}

// A read instance is unbound and not unfolded, and each variable it holds has a value filed under
// that value's name.
template <typename I>
std::string describeInstance(I* p_instance) {
  ZOR_FUZZ_CHECK(p_instance->getUnfoldedAspect() == nullptr);
  ZOR_FUZZ_CHECK(p_instance->getReference().getObject() == nullptr);
  zor::AspectVariablesByName* variables = p_instance->getAspectVariables(FALSE);
  if (variables == nullptr) {
    return "-";
  }
  for (auto it = variables->begin(); it != variables->end(); ++it) {
    ZOR_FUZZ_CHECK(it->m_second != nullptr && it->m_second->getValue() != nullptr);
    if (it->m_second != nullptr && it->m_second->getValue() != nullptr) {
      ZOR_FUZZ_CHECK(it->m_second->getValue()->getName() == it->m_first);
    }
  }
  return std::to_string(variables->getSize()) + p_instance->getSelectedAspectAction().getData();
}

template <typename I>
void checkInstances(const uint8_t* p_data, size_t p_size) {
  zor_fuzzForEachObjectFormat<I>(p_data, p_size, FORMATS, [](I* p_instance, const char* p_format) {
    const std::string shape = describeInstance(p_instance);
    zor_fuzzCheckObjectRoundTrip(p_instance, p_format, isBinary(p_format),
                                 [&shape](I* p_again) { ZOR_FUZZ_CHECK(describeInstance(p_again) == shape); });
  });
}

// The input's first bytes as an aspect or node path: setting and looking up either answers
// without touching anything outside the look.
template <typename L>
void checkLookPath(L* p_look, const uint8_t* p_data, size_t p_size) {
  const size_t length = p_size < 64 ? p_size : 64;
  const zor::String path(std::string(reinterpret_cast<const char*>(p_data), length).c_str());
  zor::VariableReference* reference = p_look->getVariableReference(path);
  if (reference != nullptr) {
    reference->release();
  }
  zor::VariableValue* value = zor_createBooleanVariableValue(zor::String("hide"), TRUE);
  (void)p_look->setVariableValue(path, value);
  value->release();
}

void checkPath(zor::IElementAspect* p_aspect, const uint8_t* p_data, size_t p_size) {
  const size_t length = p_size < 64 ? p_size : 64;
  const std::string text(reinterpret_cast<const char*>(p_data), length);
  zor::VariableReference* reference = p_aspect->getVariableReferenceByPath(zor::String(text.c_str()));
  if (reference != nullptr) {
    reference->release();
  }
}

template <typename L>
void checkLooks(const uint8_t* p_data, size_t p_size) {
  zor_fuzzForEachObjectFormat<L>(p_data, p_size, FORMATS, [&](L* p_look, const char* p_format) {
    const std::string shape = describeLook(p_look);
    zor_fuzzCheckObjectRoundTrip(p_look, p_format, isBinary(p_format),
                                 [&shape](L* p_again) { ZOR_FUZZ_CHECK(describeLook(p_again) == shape); });
    checkLookPath(p_look, p_data, p_size);
  });
}

// ---- Widget files ----

template <typename T>
std::string describeDockingLayout(zor::IDockingLayoutWidget<T>* p_layout) {
  const auto& rows = p_layout->getHSeparators();
  const auto& columns = p_layout->getVSeparators();
  std::string shape = std::to_string(rows.getSize()) + "/" + std::to_string(columns.getSize());
  for (size_t i = 0; i < rows.getSize(); ++i) {
    shape += "," + std::to_string(rows[i].yAnchor);
  }
  for (size_t i = 0; i < columns.getSize(); ++i) {
    shape += "," + std::to_string(columns[i].xAnchor);
  }
  return shape;
}

template <typename T>
std::string describeFrameWindow(zor::IFrameWindowWidget<T>* p_window) {
  return std::string(p_window->getTitle().getData()) + "|" + p_window->getTitleFont().m_family.getData() + "|" +
         std::to_string(static_cast<int32_t>(p_window->getBackgroundType())) + "|" +
         std::to_string(p_window->getBackgroundImageSubDataID()) + (p_window->isMinimizeButton() ? "m" : "-") +
         (p_window->isExitButton() ? "x" : "-") + (p_window->isMinimized() ? "n" : "-");
}

// The selection's fields and the drop-down list's entries, by class (null entries included).
template <typename T>
std::string describeComboBox(zor::IComboBoxWidget<T>* p_combo) {
  std::string shape = std::string(p_combo->getSelectedItemText().getData()) + "|" +
                      p_combo->getSelectedItemName().getData() + "|" + std::to_string(p_combo->getSelectedItemIndex()) +
                      "|" + std::to_string(static_cast<int32_t>(p_combo->getSelectedItemIconType())) + "," +
                      std::to_string(static_cast<int32_t>(p_combo->getBackgroundType())) + "," +
                      std::to_string(static_cast<int32_t>(p_combo->getBorder())) + "|" +
                      std::to_string(p_combo->getSelectedItemIconSize().width) + "|";
  const zor::IListOfObjects* items = p_combo->getDropDownMenuItems();
  if (items == nullptr) {
    return shape + "-";
  }
  for (auto it = items->beginConst(); it != items->endConst(); ++it) {
    shape += *it != nullptr ? std::string((*it)->getClassName().getData()) + ";" : std::string("null;");
  }
  return shape;
}

template <typename T>
std::string describeFrameBox(zor::IFrameBoxWidget<T>* p_box) {
  return std::string(p_box->getTitle().getData()) + "|" + p_box->getTitleFont().m_family.getData() + "|" +
         std::to_string(p_box->getTitleFont().m_size) + "|" +
         std::to_string(static_cast<int32_t>(p_box->getBackgroundType())) + "," +
         std::to_string(static_cast<int32_t>(p_box->getBorder())) + "|" +
         std::to_string(p_box->getBackgroundImageSubDataID());
}

template <typename T>
std::string describePictureBox(zor::IPictureBoxWidget<T>* p_box) {
  return std::to_string(static_cast<int32_t>(p_box->getBackgroundType())) + "," +
         std::to_string(static_cast<int32_t>(p_box->getBorder())) + "|" +
         std::to_string(p_box->getBackgroundImageSubDataID()) + (p_box->isImageWidthLock() ? "w" : "-") +
         (p_box->isImageHeightLock() ? "h" : "-") + (p_box->isImageStretch() ? "s" : "-");
}

// The tree behaviour and the item list's entries by class, a menu item's with its shortcut text.
template <typename T>
std::string describeTreeView(zor::ITreeViewWidget<T>* p_view) {
  std::string shape = std::to_string(static_cast<int32_t>(p_view->getTreeBehavior())) + "|";
  const zor::IListOfObjects* items = p_view->getListItems();
  if (items == nullptr) {
    return shape + "-";
  }
  for (auto it = items->beginConst(); it != items->endConst(); ++it) {
    if (*it == nullptr) {
      shape += "null;";
      continue;
    }
    shape += std::string((*it)->getClassName().getData());
    zor::IMenuItem<T>* menuItem = dynamic_cast<zor::IMenuItem<T>*>(*it);
    shape += (menuItem != nullptr ? ":" + std::string(menuItem->getShortcutText().getData()) : std::string()) + ";";
  }
  return shape;
}

template <typename T>
std::string describeMenuBox(zor::IMenuBoxWidget<T>* p_box) {
  return std::string(p_box->isOpenDropDown() ? "below|" : "beside|") + describeTreeView<T>(p_box);
}

// What a property row keeps that every format carries unchanged: a number row's numbers only as
// finite (a text format rewrites them with nine decimals), a list row's selection and the classes
// of its choices, each a list item of the row's instance.
template <typename T>
std::string describePropertyRow(zor::IObject* p_row) {
  if (auto* boolean = dynamic_cast<zor::IBooleanPropertyItem<T>*>(p_row)) {
    return boolean->getBooleanValue() ? "=TRUE" : "=FALSE";
  }
  if (auto* number = dynamic_cast<zor::INumberPropertyItem<T>*>(p_row)) {
    for (const double value : {number->getMinRange(), number->getMaxRange(), number->getMultiple(),
                               number->getValue(), number->getStepValue()}) {
      ZOR_FUZZ_CHECK(std::isfinite(value));
    }
    return std::string("=") + number->getMetricText().getData() + (number->isStepBar() ? "s" : "-") +
           (number->isEditable() ? "e" : "-");
  }
  if (auto* text = dynamic_cast<zor::ITextPropertyItem<T>*>(p_row)) {
    return std::string("=") + text->getTextValue().getData() + (text->isEditable() ? "e" : "-");
  }
  auto* list = dynamic_cast<zor::IListPropertyItem<T>*>(p_row);
  if (list == nullptr) {
    return std::string();
  }
  std::string shape = std::string("=") + list->getSelectedName().getData() + "," +
                      std::to_string(list->getSelectedIndex()) + "," + list->getSelectedText().getData() + "[";
  const zor::IListOfObjects* choices = list->getListItems();
  if (choices != nullptr) {
    for (auto it = choices->beginConst(); it != choices->endConst(); ++it) {
      ZOR_FUZZ_CHECK(*it != nullptr && dynamic_cast<zor::IListItem<T>*>(*it) != nullptr);
      shape += *it != nullptr ? std::string((*it)->getClassName().getData()) + ";" : std::string("null;");
    }
  }
  return shape + "]";
}

template <typename T>
std::string describePropertyView(zor::IPropertyViewWidget<T>* p_view) {
  std::string shape = describeTreeView<T>(p_view) + "|";
  const zor::IListOfObjects* rows = p_view->getListItems();
  if (rows != nullptr) {
    for (auto it = rows->beginConst(); it != rows->endConst(); ++it) {
      shape += (*it != nullptr ? describePropertyRow<T>(*it) : std::string()) + ";";
    }
  }
  return shape;
}

template <typename T>
std::string describePlainWidget(zor::IWidget<T>* p_widget) {
  return std::string(p_widget->getToolTipText().getData()) + "|" + std::to_string(p_widget->getEventParentCount());
}

// The widget p_object is, as the row's interface I<T>, with what its description says of it.
template <template <typename> class I, typename T, auto Describe>
std::string describeAs(zor::IObject* p_object) {
  I<T>* widget = dynamic_cast<I<T>*>(p_object);
  ZOR_FUZZ_CHECK(widget != nullptr);
  return widget != nullptr ? Describe(widget) : std::string();
}

struct WidgetRow {
  zor::GUID_t m_classGUID;
  std::string (*m_float)(zor::IObject*);
  std::string (*m_double)(zor::IObject*);
};

#define ZOR_WIDGET_READERS_ROW(p_constant, p_interface, p_describe)                                          \
  WidgetRow {                                                                                                \
    ZOR_##p_constant##_CLASS_GUID, &describeAs<zor::p_interface, float, &p_describe<float>>,               \
        &describeAs<zor::p_interface, double, &p_describe<double>>                                         \
  }
const WidgetRow WIDGET_ROWS[] = {
    ZOR_WIDGET_READERS_ROW(COMBO_BOX_WIDGET, IComboBoxWidget, describeComboBox),
    ZOR_WIDGET_READERS_ROW(FRAME_WINDOW_WIDGET, IFrameWindowWidget, describeFrameWindow),
    ZOR_WIDGET_READERS_ROW(DOCKING_LAYOUT_WIDGET, IDockingLayoutWidget, describeDockingLayout),
    ZOR_WIDGET_READERS_ROW(MDI_CLIENT_WIDGET, IMdiClientWidget, describePlainWidget),
    ZOR_WIDGET_READERS_ROW(PROGRESS_BAR_WIDGET, IProgressBarWidget, describePlainWidget),
    ZOR_WIDGET_READERS_ROW(FRAME_BOX_WIDGET, IFrameBoxWidget, describeFrameBox),
    ZOR_WIDGET_READERS_ROW(PICTURE_BOX_WIDGET, IPictureBoxWidget, describePictureBox),
    ZOR_WIDGET_READERS_ROW(TABLE_WIDGET, ITableWidget, describePlainWidget),
    ZOR_WIDGET_READERS_ROW(TREE_VIEW_WIDGET, ITreeViewWidget, describeTreeView),
    ZOR_WIDGET_READERS_ROW(MENU_BOX_WIDGET, IMenuBoxWidget, describeMenuBox),
    ZOR_WIDGET_READERS_ROW(PROPERTY_VIEW_WIDGET, IPropertyViewWidget, describePropertyView),
};
#undef ZOR_WIDGET_READERS_ROW

// The row of p_object's class, by its class GUID and instance; null for a widget of a class the
// table does not hold (the page reader's target checks those).
std::string (*describerOf(zor::IObject* p_object))(zor::IObject*) {
  for (const WidgetRow& row : WIDGET_ROWS) {
    if (p_object->getClassGUID() == row.m_classGUID) {
      return p_object->getClassTemplateTypeName() == zor::String("double") ? row.m_double : row.m_float;
    }
  }
  return nullptr;
}

void checkWidgetFile(const FuzzBytes& p_bytes, const char* p_format) {
  const zor::AllowedClasses& allowed = zor::zor_getWidgetFileClasses();
  zor::IObject* object = zor_fuzzReadPeerDocument(p_bytes, p_format, allowed);
  if (object == nullptr) {
    return;
  }
  std::string (*describe)(zor::IObject*) = describerOf(object);
  if (describe != nullptr) {
    const std::string shape = describe(object);
    const FuzzBytes saved = zor_fuzzSaveObject(object, p_format);
    std::vector<char32_t> codePoints;
    const bool exact =
        zor_fuzzIsBinaryFormat(p_format) || decodeStrictUTF8(std::string(saved.begin(), saved.end()), codePoints);
    zor_fuzzCheckPeerRoundTrip(object, p_format, allowed, exact, [&](zor::IObject* p_again) {
      ZOR_FUZZ_CHECK(p_again->getClassName() == object->getClassName());
      ZOR_FUZZ_CHECK(describe(p_again) == shape);
    });
  }
  object->release();
}

}  // namespace zor_widget_readers_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_widget_readers_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::projectInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_fuzz::watchRegisteredAllocators();
  const FuzzBytes bytes(p_data, p_data + p_size);
  for (const char* format : FORMATS) {
    checkWidgetFile(bytes, format);
  }
  zor_fuzzForEachObjectFormat<zor::IElementAspect>(
      p_data, p_size, FORMATS, [&](zor::IElementAspect* p_aspect, const char* p_format) {
        checkPath(p_aspect, p_data, p_size);
        const std::string shape = describeAspect(p_aspect);
        zor_fuzzCheckObjectRoundTrip(p_aspect, p_format, isBinary(p_format), [&shape](zor::IElementAspect* p_again) {
          ZOR_FUZZ_CHECK(describeAspect(p_again) == shape);
        });
      });
  zor_fuzzForEachObjectFormat<zor::ITemplate>(p_data, p_size, FORMATS, [](zor::ITemplate* p_template, const char* p_format) {
    const std::string shape = describeTemplate(p_template);
    zor_fuzzCheckObjectRoundTrip(p_template, p_format, isBinary(p_format), [&shape](zor::ITemplate* p_again) {
      ZOR_FUZZ_CHECK(describeTemplate(p_again) == shape);
    });
  });
  checkLooks<zor::IMultiAspectElement2D<float>>(p_data, p_size);
  checkLooks<zor::IMultiAspectElement2D<double>>(p_data, p_size);
  checkLooks<zor::IMultiAspectElement3D<float>>(p_data, p_size);
  checkInstances<zor::IInstanceElement2D<float>>(p_data, p_size);
  checkInstances<zor::IInstanceElement2D<double>>(p_data, p_size);
  checkInstances<zor::IInstanceElement3D<float>>(p_data, p_size);
  return 0;
}
