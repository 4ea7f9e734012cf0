// Shared by the default looks' tests: the gui module on a fresh application data, real materials
// known by GUID only, and a printer of a built look, one line per node, that the tests compare
// with tables written from the looks' descriptions.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/gui_module.h"

namespace zor_skin_test {

// Gives the look tests six materials to pass to the builders, and turns a built element tree into
// text lines that can be compared with a table. The recursive describe writes a node's line before
// those of its children and takes the pieces from boundary, rect and drawing, which format their
// values through number. expectMaterialsByGUIDOnly walks the same tree on its own, because the
// printed text says that a material is there but not which one. namesOf and find read a template's
// variable table. The fixture holds its references to the materials from SetUp until TearDown.
class SkinTest : public zor_core_test::InstalledApplicationData {
 protected:
  // The base class goes first because guiInitialize works on m_appData. A failed assertion leaves
  // SetUp at once, and the slots not yet filled stay null.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::guiInitialize(m_appData));
    // The loop variable is a reference to the pointer, so each new object lands in m_materials
    // itself.
    for (zor::IMaterial*& material : m_materials) {
      material = zor_createObject<zor::IMaterial>();
      ASSERT_NE(material, nullptr);
    }
  }
  void TearDown() override {
    for (zor::IMaterial* material : m_materials) {
      // googletest runs TearDown even after a fatal failure in SetUp, so some slots may still be
      // null here.
      if (material != nullptr) {
        material->release();
      }
    }
    // The base class goes last, so the materials are released while the application data is still
    // set up.
    InstalledApplicationData::TearDown();
  }
  // The index is not checked and must be below 6. No reference is added for the caller, so a test
  // must not release the result.
  zor::IMaterial* material(size_t p_index) const { return m_materials[p_index]; }

  zor::IMaterial* m_materials[6] = {};
};

typedef zor::HashMap<zor::String, zor::VariableDescriptor*> Descriptors;

// The declared variables in the order they were declared.
inline std::vector<std::string> namesOf(const Descriptors& p_descriptors) {
  std::vector<std::string> names;
  for (Descriptors::const_iterator it = p_descriptors.beginConst(); it != p_descriptors.endConst(); ++it) {
    names.push_back(it->m_first.getData());
  }
  return names;
}

// Returns null for a name that was not declared, so a test can assert on the result before reading
// the descriptor.
inline const zor::VariableDescriptor* find(const Descriptors& p_descriptors, const char* p_name) {
  Descriptors::const_iterator it = p_descriptors.findConst(zor::String(p_name));
  return it == p_descriptors.endConst() ? nullptr : it->m_second;
}

inline std::string number(double p_value) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 16.0 prints as "16" and 65536.0 as
  // "65536", but 1234567 would become "1.23457e+06".
  std::snprintf(text, sizeof(text), "%g", p_value);
  return text;
}

inline std::string rect(const zor::Rect<float>& p_rect) {
  return number(p_rect.x) + "," + number(p_rect.y) + "," + number(p_rect.width) + "," + number(p_rect.height);
}

// A drawing attribute as "<slot>=<r>,<g>,<b>" (its colour in 8-bit steps), "<slot>=tile" (repeated
// and linear), or "<slot>=material"; "!" marks a material other than p_material.
inline std::string drawing(const char* p_slot, zor::IElement* p_node, uint32_t p_index) {
  // A slot that holds no drawing attribute gives an empty string, so it leaves no trace in the
  // node's line.
  zor::IDrawingAttribute* attribute = dynamic_cast<zor::IDrawingAttribute*>(p_node->getGraphicsAttribute(p_index));
  if (attribute == nullptr) {
    return "";
  }
  std::string text = std::string(" ") + p_slot + "=";
  if (!attribute->isEnabled()) {
    text += "disabled:";
  }
  // The order of the cases matters: a uniform at index 0 is printed as a colour, and extend slots
  // are looked at only when there is none.
  zor::VariableValue* color = attribute->getMaterialUniform(0);
  if (color != nullptr) {
    // Rounding to the nearest step hides small float errors; 0.5 * 255 = 127.5 prints as 128.
    // Alpha follows as the fourth number, as in "color(0,0,0,255)".
    const zor::ColorRGBA<float>& c = color->getValueColorRGBAFloat();
    text += std::string(color->getName().getData()) + "(" + number(std::lround(c.r * 255)) + "," +
            number(std::lround(c.g * 255)) + "," + number(std::lround(c.b * 255)) + "," +
            number(std::lround(c.a * 255)) + ")";
  } else if (attribute->getExtendSlots().getSize() > 0) {
    text += "tile(" + number(attribute->getExtendSlots()[0]) + "," + number(attribute->getFilteringSlots()[0]) + ")";
  } else {
    text += "material";
  }
  return text;
}

// The anchors and limits when they are not those of a node that covers its parent.
inline std::string boundary(const zor::ExtRect<float>& p_boundary) {
  const bool full = p_boundary.xAnchor == 0 && p_boundary.yAnchor == 0 && p_boundary.widthAnchor == 8 &&
                    p_boundary.heightAnchor == 8 && p_boundary.maxWidth == 65536.0f &&
                    p_boundary.maxHeight == 65536.0f;
  std::string text = " b=" + rect(p_boundary);
  // Anchors and maximum sizes are printed together as soon as one of them differs. A width anchor
  // of 0 instead of 8 is enough to give " b=0,0,2,0:2,0,0,8:65536x65536".
  if (!full) {
    text += ":" + number(p_boundary.xAnchor) + "," + number(p_boundary.yAnchor) + "," +
            number(p_boundary.widthAnchor) + "," + number(p_boundary.heightAnchor) + ":" +
            number(p_boundary.maxWidth) + "x" + number(p_boundary.maxHeight);
  }
  // The minimum size does not depend on the test above, so a covering node can still print "
  // b=0,0,0,0 min=1x1".
  if (p_boundary.minWidth != 0.0f || p_boundary.minHeight != 0.0f) {
    text += " min=" + number(p_boundary.minWidth) + "x" + number(p_boundary.minHeight);
  }
  return text;
}

// One line per node, children indented below their parent: name, class, boundary, offset, flags,
// attributes by slot, hit test, shortcut and feedback.
inline void describe(zor::IElement* p_node, int p_depth, std::vector<std::string>& p_lines) {
  std::string line(static_cast<size_t>(p_depth) * 2, ' ');
  line += std::string(p_node->getName().getData()) + " " + p_node->getClassName().getData();
  // An element that is not a two-dimensional float one skips the boundary, offset, clip and
  // stretch parts but still gets the rest of its line.
  zor::IElement2D<float>* node = dynamic_cast<zor::IElement2D<float>*>(p_node);
  if (node != nullptr) {
    line += boundary(node->getBoundary());
    const zor::Rect<float>& offset = node->getOffsetRect();
    if (offset.x != 0 || offset.y != 0 || offset.width != 0 || offset.height != 0) {
      line += " off=" + rect(offset);
    }
    line += node->isClipContent() ? " clip" : "";
    line += node->isStretchToBoundary() ? " stretch" : "";
  }
  line += p_node->isHidden(TRUE) ? " hidden" : "";
  line += drawing("fill", p_node, 0) + drawing("stroke", p_node, 1) + drawing("cursor", p_node, 2) +
          drawing("selection", p_node, 3);
  zor::IHitTestAttribute* hit = dynamic_cast<zor::IHitTestAttribute*>(p_node->getPhysicsAttribute(0));
  if (hit != nullptr) {
    line += std::string(" hit=") + hit->getEventString().getData() + "/" + number(hit->getEventParent());
  }
  if (p_node->getShortcutDepartureTargetName().getLength() != 0) {
    line += std::string(" shortcut=") + p_node->getShortcutDepartureTargetParentKeyword().getData() + "/" +
            p_node->getShortcutDepartureTargetName().getData() + "/" +
            number(p_node->getShortcutDepartureTargetIndex());
  }
  // Text elements print their feedback even when the path is empty, so the tables must contain it
  // for each of them.
  if (dynamic_cast<zor::ITextElement2D<float>*>(p_node) != nullptr) {
    line += std::string(" feedback=\"") + p_node->getGraphicsFeedbackPath().getData() + "\"/" +
            number(p_node->getGraphicsFeedbackParentCount());
  }
  // Adding the line before the descent keeps a parent above its children, and the last line
  // belongs to the last node visited.
  p_lines.push_back(line);
  zor::IListOfObjects* nodes = p_node->getNodes();
  if (nodes == nullptr) {
    return;
  }
  for (zor::IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    describe(dynamic_cast<zor::IElement*>(*it), p_depth + 1, p_lines);
  }
}

inline std::vector<std::string> describe(zor::IElement* p_root) {
  std::vector<std::string> lines;
  describe(p_root, 0, lines);
  return lines;
}

// Every drawing attribute of the tree refers to a material by GUID only, and to one of p_allowed.
inline void expectMaterialsByGUIDOnly(zor::IElement* p_node, const std::vector<zor::IMaterial*>& p_allowed) {
  // These are the four slots that describe prints as fill, stroke, cursor and selection.
  for (uint32_t index = 0; index < 4; ++index) {
    zor::IDrawingAttribute* attribute = dynamic_cast<zor::IDrawingAttribute*>(p_node->getGraphicsAttribute(index));
    if (attribute == nullptr) {
      continue;
    }
    EXPECT_EQ(attribute->getMaterial().getObject(), nullptr) << p_node->getName().getData();
    bool known = false;
    // Comparing GUIDs is enough, as the attribute is expected to hold no object. p_allowed must
    // not contain null, and an empty list fails for every drawing attribute found.
    for (zor::IMaterial* material : p_allowed) {
      known = known || attribute->getMaterial().getGUID() == material->getGUID();
    }
    // EXPECT rather than ASSERT lets the walk go on, so one run reports each wrong slot in the
    // tree.
    EXPECT_TRUE(known) << p_node->getName().getData() << " slot " << index;
  }
  zor::IListOfObjects* nodes = p_node->getNodes();
  if (nodes != nullptr) {
    for (zor::IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      expectMaterialsByGUIDOnly(dynamic_cast<zor::IElement*>(*it), p_allowed);
    }
  }
}

}  // namespace zor_skin_test
