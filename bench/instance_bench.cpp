// What an instance element costs on the way to the screen, each against the plain work it stands
// for, in the same run: switching a look between two aspects of 20 variables over 3 layers (a
// pointer moving over a button) against a loop that sets the same fields to the same values through
// each target's setVariableValue (its setVariableValueByPath answers only a level's table rows,
// which the 2D rectangles are not), and unfolding a template's 50-element content into an instance
// against cloning the same tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "bench_project.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/project_module.h"

namespace {

constexpr uint32_t kVariables = 20;
constexpr uint32_t kLayers = 3;

zor::IElement2D<float>* element(const std::string& p_name) {
  zor::IElement2D<float>* created = zor_createObject<zor::IElement2D<float>>();
  created->setName(zor::String(p_name.c_str()));
  return created;
}

// A look of 3 layers, each holding the fields "Field0" to "Field19"; the aspects "Normal" and
// "MouseOn" both draw all 3 layers and give each of the 20 variables a width of their own, which
// reaches that field in every layer. The direct reference holds the same 60 targets and values.
struct LookFixture {
  LookFixture() {
    installProject();
    m_look = zor_createObject<zor::IMultiAspectElement2D<float>>();
    std::vector<zor::IElement2D<float>*> layers;
    for (uint32_t layer = 0; layer < kLayers; ++layer) {
      zor::IElement2D<float>* frame = element("layer");
      frame->setIndex(layer);
      for (uint32_t i = 0; i < kVariables; ++i) {
        zor::IElement2D<float>* field = element("Field" + std::to_string(i));
        frame->pushBack(field);
        m_targets.push_back(field);
        field->release();
      }
      m_look->pushBack(frame);
      layers.push_back(frame);
      frame->release();
    }
    for (uint32_t i = 0; i < kVariables; ++i) {
      zor::VariableDescriptor* descriptor = zor_createVariableDescriptor<float>(
          zor::String(("width" + std::to_string(i)).c_str()), zor::VariableCategoryEnum(), FALSE,
          static_cast<const float*>(nullptr));
      descriptor->pushBackPropagationPath(zor::String(("nodes[Field" + std::to_string(i) + "].solvedRect.width").c_str()));
      (void)m_look->pushBackVariableDescriptor(descriptor);
      descriptor->release();
    }
    for (const char* action : {"Normal", "MouseOn"}) {
      zor::IElementAspect* aspect = zor_createObject<zor::IElementAspect>();
      aspect->setAction(zor::String(action));
      for (zor::IElement2D<float>* frame : layers) {
        aspect->pushBackElementLayer(frame->getGUID());
      }
      (void)m_look->pushBackAspect(aspect);
      const float base = std::string(action) == "Normal" ? 1.0F : 100.0F;
      std::vector<zor::VariableValue*>& values = std::string(action) == "Normal" ? m_normal : m_mouseOn;
      for (uint32_t i = 0; i < kVariables; ++i) {
        const zor::String name(("width" + std::to_string(i)).c_str());
        (void)aspect->setAspectVariableValueFloat(name, base + static_cast<float>(i));
        values.push_back(zor_createVariableValue<float>(name, base + static_cast<float>(i)));
      }
      aspect->release();
    }
    if (!m_look->setSelectedAspectAction(zor::String("Normal"))) {
      abort();
    }
  }

  zor::IMultiAspectElement2D<float>* m_look = nullptr;
  // Layer by layer, field by field; held by the look.
  std::vector<zor::IElement2D<float>*> m_targets;
  std::vector<zor::VariableValue*> m_normal;
  std::vector<zor::VariableValue*> m_mouseOn;
};

LookFixture& look() {
  static LookFixture* const s_look = new LookFixture();
  return *s_look;
}

void oursSwitchLook(benchmark::State& p_state) {
  LookFixture& fixture = look();
  const zor::String mouseOn("MouseOn");
  const zor::String normal("Normal");
  for (auto _ : p_state) {
    if (!fixture.m_look->setSelectedAspectAction(mouseOn) || !fixture.m_look->setSelectedAspectAction(normal)) {
      p_state.SkipWithError("the look does not switch");
      break;
    }
  }
  if (fixture.m_targets[1]->getElement2DReserved()->getSolvedRect().width != 2.0F) {
    p_state.SkipWithError("the Normal aspect's value did not arrive");
  }
}

void directSetFields(benchmark::State& p_state) {
  LookFixture& fixture = look();
  const zor::String path("solvedRect.width");
  fixture.m_targets[1]->getElement2DReserved()->getMutableSolvedRect().width = 0.0F;
  for (auto _ : p_state) {
    for (const std::vector<zor::VariableValue*>* values : {&fixture.m_mouseOn, &fixture.m_normal}) {
      for (size_t target = 0; target < fixture.m_targets.size(); ++target) {
        benchmark::DoNotOptimize(
            fixture.m_targets[target]->setVariableValue(path, (*values)[target % kVariables]));
      }
    }
  }
  if (fixture.m_targets[1]->getElement2DReserved()->getSolvedRect().width != 2.0F) {
    p_state.SkipWithError("the direct sets did not arrive");
  }
}

// A template whose content is a 2D element with 49 descendants, 7 panels of 6 items, and an
// instance bound to it.
struct UnfoldFixture {
  UnfoldFixture() {
    installProject();
    m_content = element("content");
    for (uint32_t panel = 0; panel < 7; ++panel) {
      zor::IElement2D<float>* group = element("panel");
      group->setIndex(panel);
      for (uint32_t i = 0; i < 6; ++i) {
        zor::IElement2D<float>* item = element("Item");
        item->setIndex(i);
        group->pushBack(item);
        item->release();
      }
      m_content->pushBack(group);
      group->release();
    }
    m_template = zor_createObject<zor::ITemplate2D<float>>();
    m_template->setContent(m_content);
    m_instance = zor_createObject<zor::IInstanceElement2D<float>>();
    m_instance->getMutableReference().refObject(m_template, m_template->getGUID());
    m_instance->getMutableReference().setDirty(FALSE);
  }

  zor::IElement2D<float>* m_content = nullptr;
  zor::ITemplate2D<float>* m_template = nullptr;
  zor::IInstanceElement2D<float>* m_instance = nullptr;
};

UnfoldFixture& unfold() {
  static UnfoldFixture* const s_unfold = new UnfoldFixture();
  return *s_unfold;
}

void oursUnfoldContent(benchmark::State& p_state) {
  UnfoldFixture& fixture = unfold();
  for (auto _ : p_state) {
    fixture.m_instance->setUnfoldedAspect(fixture.m_content);
    fixture.m_instance->updateUnfoldedAspect();
    benchmark::DoNotOptimize(fixture.m_instance->getUnfoldedAspect());
  }
  fixture.m_instance->setUnfoldedAspect(nullptr);
}

void cloneContent(benchmark::State& p_state) {
  UnfoldFixture& fixture = unfold();
  for (auto _ : p_state) {
    zor::IObject* clone = fixture.m_content->clone();
    benchmark::DoNotOptimize(clone);
    clone->release();
  }
}

const zor_bench::BenchPair SWITCH_LOOK("SwitchLookOf20VariablesOver3LayersAgainstDirectPathSets", oursSwitchLook,
                                       directSetFields);
const zor_bench::BenchPair UNFOLD("Unfold50ElementContentAgainstClone", oursUnfoldContent, cloneContent);

}  // namespace
