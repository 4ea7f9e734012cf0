// The element classes reading a page: a 2,000-element page file in XML loaded into a tree of 2D
// elements, against pugixml parsing the same bytes and reading the same keys of every element (its
// element level and its 2D level) into a plain record, both in the same run. And a canvas's draw
// list as the compositor fills it each frame, against the same records pushed into a plain array.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "bench_project.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_project/project_module.h"

namespace {

// A page of 40 panels of 49 2D elements each, every third one moved to the back of its panel and
// placed along its panel.
struct PageFixture {
  std::string m_document;

  PageFixture() {
    installProject();
    zor::IElement2D<float>* page = zor_createObject<zor::IElement2D<float>>();
    page->setName(zor::String("page"));
    for (uint32_t panelIndex = 0; panelIndex < 40; ++panelIndex) {
      zor::IElement2D<float>* panel = zor_createObject<zor::IElement2D<float>>();
      panel->setName(zor::String("panel"));
      panel->setIndex(panelIndex);
      page->pushBack(panel);
      for (uint32_t i = 0; i < 49; ++i) {
        zor::IElement2D<float>* item = zor_createObject<zor::IElement2D<float>>();
        item->setName(zor::String("Button"));
        item->setIndex(i);
        item->setVisible(i % 2 == 0);
        item->getMutableTransform().position = zor::Vector2<float>(static_cast<float>(i * 20), 4.0F);
        panel->pushBack(item);
        if (i % 3 == 0) {
          item->setDrawOrderBack(0);
        }
        item->release();
      }
      panel->release();
    }
    zor::Array<unsigned char> data;
    if (!zor_saveToData(page, data, zor::String("xml"), FALSE, zor::String())) {
      abort();
    }
    m_document.assign(reinterpret_cast<const char*>(data.getData()), data.getSize());
    page->release();
  }
};

const PageFixture& fixture() {
  static const PageFixture s_fixture;
  return s_fixture;
}

void oursReadPage(benchmark::State& p_state) {
  const PageFixture& page = fixture();
  zor::Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(page.m_document.data()), page.m_document.size());
  for (auto _ : p_state) {
    zor::IObject* read = zor_loadFromData(data, zor::String("xml"), zor::String());
    if (read == nullptr) {
      p_state.SkipWithError("the page does not read");
      break;
    }
    benchmark::DoNotOptimize(read);
    read->release();
  }
}

// What the element level of each element holds, read by hand from pugixml's tree.
struct PlainElement {
  std::string m_name;
  uint32_t m_index = 0;
  bool m_flags[9] = {};
  std::string m_strings[4];
  uint32_t m_counts[5] = {};
  int32_t m_rank = 0;
  std::vector<std::pair<int32_t, std::string>> m_drawOrder;
  // The 2D level's keys, each number, flag and enumeration of their values in document order.
  std::vector<float> m_level2D;
};

// A flag as 1 or 0, an enumeration's name by its first letter, a number as itself.
float plainValue(const char* p_text) {
  while (*p_text == ' ' || *p_text == '\n') {
    ++p_text;
  }
  if (strncmp(p_text, "TRUE", 4) == 0) {
    return 1.0F;
  }
  if ((*p_text >= 'A' && *p_text <= 'Z') || *p_text == '"') {
    return static_cast<float>(*p_text);
  }
  return strtof(p_text, nullptr);
}

void readPlainValues(const pugi::xml_node& p_node, std::vector<float>& p_out) {
  for (const pugi::xml_attribute& attribute : p_node.attributes()) {
    p_out.push_back(plainValue(attribute.value()));
  }
  for (const pugi::xml_node& child : p_node.children()) {
    if (child.type() == pugi::node_pcdata) {
      // A matrix's numbers sit in one text, separated by blanks.
      const char* text = child.value();
      char* end = nullptr;
      for (float value = strtof(text, &end); end != text; value = strtof(text, &end)) {
        p_out.push_back(value);
        text = end;
      }
      if (*text != '\0') {
        p_out.push_back(plainValue(text));
      }
    } else {
      readPlainValues(child, p_out);
    }
  }
}

void readPlain(const pugi::xml_node& p_node, std::vector<PlainElement>& p_out) {
  static const char* const s_flags[] = {"enabled", "visible", "audible", "collision", "clientPage",
                                        "hidden",  "overlayed", "hLoop", "vLoop"};
  static const char* const s_strings[] = {"graphicsFeedbackPath", "shortcutArrivalKeyword",
                                          "shortcutDepartureTargetParentKeyword", "shortcutDepartureTargetName"};
  static const char* const s_counts[] = {"graphicsFeedbackParentCount", "shortcutDepartureTargetIndex",
                                         "parentToResize", "signalEventToParent", "relevantForContentRect"};
  PlainElement element;
  element.m_name = p_node.attribute("name").value();
  element.m_index = p_node.attribute("index").as_uint();
  for (int i = 0; i < 9; ++i) {
    element.m_flags[i] = std::string(p_node.child_value(s_flags[i])).find("TRUE") != std::string::npos;
  }
  for (int i = 0; i < 4; ++i) {
    element.m_strings[i] = p_node.child_value(s_strings[i]);
  }
  for (int i = 0; i < 5; ++i) {
    element.m_counts[i] = static_cast<uint32_t>(strtoul(p_node.child_value(s_counts[i]), nullptr, 10));
  }
  element.m_rank = static_cast<int32_t>(strtol(p_node.child_value("drawOrderRank"), nullptr, 10));
  static const char* const s_level2D[] = {
      "transform",       "boundary",        "offsetRect",      "stretchToBoundary", "fitToResourceWidth",
      "fitToResourceHeight", "clipContent", "parentTransform", "integerPixels",     "displayScalingWidth",
      "displayScalingHeight", "hConstraintPrev", "vConstraintPrev", "hConstraintNext", "vConstraintNext",
      "selectedAnimationAction", "animationTime", "animationStatus", "animationCycle", "playBackwards",
      "solvedRect",      "solvedOrigin",    "contentRect"};
  element.m_level2D.reserve(64);
  for (const char* key : s_level2D) {
    readPlainValues(p_node.child(key), element.m_level2D);
  }
  for (const pugi::xml_node& entry : p_node.child("drawOrder").children("item")) {
    element.m_drawOrder.emplace_back(entry.attribute("rank").as_int(), entry.attribute("guidRef").value());
  }
  p_out.push_back(std::move(element));
  for (const pugi::xml_node& child : p_node.child("nodes").child("objects").children("item")) {
    readPlain(child, p_out);
  }
}

void pugixmlReadPage(benchmark::State& p_state) {
  const PageFixture& page = fixture();
  // The element's document sits after the data file's header, as ours reads it.
  const size_t start = page.m_document.find('<');
  for (auto _ : p_state) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(page.m_document.data() + start, page.m_document.size() - start);
    if (!result) {
      p_state.SkipWithError("pugixml refuses the page");
      break;
    }
    std::vector<PlainElement> elements;
    elements.reserve(2048);
    readPlain(document.first_child(), elements);
    benchmark::DoNotOptimize(elements.data());
  }
}

const zor_bench::BenchPair READ_PAGE("ReadPage2000ElementsFromXmlAgainstPugixml", oursReadPage, pugixmlReadPage,
                                     [](benchmark::internal::Benchmark* p_bench) {
                                       p_bench->Unit(benchmark::kMicrosecond);
                                     });

// ---- The draw list ----

// One frame's records, in drawing order: 2,000 of them over 1,900 elements, 50 of which clip their
// content (a record opening the clip before their own and one closing it after their last
// child's); every third child's record names the element it was unfolded under.
struct DrawListFixture {
  struct Step {
    uint32_t m_type;
    uint32_t m_element;
    int32_t m_parent;
  };
  static constexpr uint32_t RECORDS = 2000;
  static constexpr uint32_t CLIPPING = 50;

  std::vector<Step> m_steps;
  std::vector<zor::IElement2D<float>*> m_elements;
  zor::ICanvas<float>* m_canvas = nullptr;

  DrawListFixture() {
    installProject();
    m_canvas = zor_createObject<zor::ICanvas<float>>();
    const uint32_t elements = RECORDS - 2 * CLIPPING;
    for (uint32_t i = 0; i < elements; ++i) {
      m_elements.push_back(zor_createObject<zor::IElement2D<float>>());
    }
    // Each clipping element's record is followed by its 37 children's, then its clip is closed.
    const uint32_t children = elements / CLIPPING - 1;
    uint32_t element = 0;
    uint32_t drawn = 0;
    for (uint32_t clip = 0; clip < CLIPPING; ++clip) {
      const uint32_t owner = element++;
      m_steps.push_back({zor::UnfoldedCanvasElementMetadata<float>::BEGIN_CLIP, owner, -1});
      m_steps.push_back({zor::UnfoldedCanvasElementMetadata<float>::DRAW, owner, -1});
      ++drawn;
      for (uint32_t i = 0; i < children; ++i, ++drawn) {
        const int32_t parent = drawn % 3 == 0 ? static_cast<int32_t>(owner) : -1;
        m_steps.push_back({zor::UnfoldedCanvasElementMetadata<float>::DRAW, element++, parent});
      }
      m_steps.push_back({zor::UnfoldedCanvasElementMetadata<float>::END_CLIP, owner, -1});
    }
    if (m_steps.size() != RECORDS || element != elements) {
      abort();
    }
  }
};

DrawListFixture& drawListFixture() {
  static DrawListFixture s_fixture;
  return s_fixture;
}

// What the compositor does at each transform update: empty the unfolded data, lay the canvas out
// and append the records, each taking its references.
void fillDrawList(DrawListFixture& p_fixture, zor::ICanvasReserved<float>* p_companion) {
  p_companion->clearUnfoldedCanvasMetadata();
  zor::UnfoldedCanvasMetadata<float>* unfolded = p_companion->getMutableUnfoldedCanvasMetadata();
  unfolded->m_rect = zor::Rect<float>(0, 0, 1920, 1080);
  unfolded->m_transform.v[2] = 0.5F;
  for (const DrawListFixture::Step& step : p_fixture.m_steps) {
    zor::UnfoldedCanvasElementMetadata<float> record;
    record.m_type = step.m_type;
    record.m_element = p_fixture.m_elements[step.m_element];
    record.m_element->addRef();
    if (step.m_parent >= 0) {
      record.m_parent = p_fixture.m_elements[static_cast<size_t>(step.m_parent)];
      record.m_parent->addRef();
    }
    unfolded->m_unfoldedElements.pushBack(record);
  }
}

void oursFillDrawList(benchmark::State& p_state) {
  DrawListFixture& fixture = drawListFixture();
  zor::ICanvasReserved<float>* companion = fixture.m_canvas->getCanvasReserved();
  for (auto _ : p_state) {
    fillDrawList(fixture, companion);
    benchmark::DoNotOptimize(companion->getUnfoldedCanvasMetadata()->m_unfoldedElements.getData());
  }
  // Ten more frames with the framework allocator counting: the buffer of the first serves them all.
  p_state.counters["allocations_after_first_frame"] = static_cast<double>(countAllocatorBlocks([&] {
    for (int frame = 0; frame < 10; ++frame) {
      fillDrawList(fixture, companion);
    }
  }));
  companion->clearUnfoldedCanvasMetadata();
}

// The same records in a plain array reserved once, each reference a plain counter.
void plainFillDrawList(benchmark::State& p_state) {
  const DrawListFixture& fixture = drawListFixture();
  struct PlainDrawnElement {
    uint32_t m_count = 0;
  };
  struct PlainRecord {
    uint32_t m_type;
    PlainDrawnElement* m_element;
    PlainDrawnElement* m_parent;
  };
  struct PlainUnfolded {
    PlainRecord* m_records;
    size_t m_size;
    zor::Rect<float> m_rect;
    zor::Matrix3x3<float> m_transform;
  };
  std::vector<PlainDrawnElement> elements(fixture.m_elements.size());
  std::vector<PlainRecord> storage(DrawListFixture::RECORDS);
  PlainUnfolded unfolded = {storage.data(), 0, zor::Rect<float>(), zor::Matrix3x3<float>()};
  for (auto _ : p_state) {
    for (size_t i = 0; i < unfolded.m_size; ++i) {
      PlainRecord& record = unfolded.m_records[i];
      --record.m_element->m_count;
      if (record.m_parent != nullptr) {
        --record.m_parent->m_count;
      }
    }
    unfolded.m_size = 0;
    unfolded.m_rect.clear();
    unfolded.m_transform.clear();
    unfolded.m_rect = zor::Rect<float>(0, 0, 1920, 1080);
    unfolded.m_transform.v[2] = 0.5F;
    for (const DrawListFixture::Step& step : fixture.m_steps) {
      PlainRecord& record = unfolded.m_records[unfolded.m_size++];
      record.m_type = step.m_type;
      record.m_element = &elements[step.m_element];
      ++record.m_element->m_count;
      record.m_parent = step.m_parent >= 0 ? &elements[static_cast<size_t>(step.m_parent)] : nullptr;
      if (record.m_parent != nullptr) {
        ++record.m_parent->m_count;
      }
    }
    benchmark::DoNotOptimize(unfolded.m_records);
    benchmark::ClobberMemory();
  }
}

// The plain array again, each reference taken and given back on the elements themselves as the
// canvas's records do: what is left between the two is the draw list's own cost.
void plainFillDrawListWithElementReferences(benchmark::State& p_state) {
  DrawListFixture& fixture = drawListFixture();
  struct PlainRecord {
    uint32_t m_type;
    zor::IElement2D<float>* m_element;
    zor::IElement2D<float>* m_parent;
  };
  std::vector<PlainRecord> storage(DrawListFixture::RECORDS);
  size_t size = 0;
  zor::Rect<float> rect;
  zor::Matrix3x3<float> transform;
  for (auto _ : p_state) {
    for (size_t i = 0; i < size; ++i) {
      storage[i].m_element->release();
      if (storage[i].m_parent != nullptr) {
        storage[i].m_parent->release();
      }
    }
    size = 0;
    rect = zor::Rect<float>(0, 0, 1920, 1080);
    transform.clear();
    transform.v[2] = 0.5F;
    for (const DrawListFixture::Step& step : fixture.m_steps) {
      PlainRecord& record = storage[size++];
      record.m_type = step.m_type;
      record.m_element = fixture.m_elements[step.m_element];
      record.m_element->addRef();
      record.m_parent = step.m_parent >= 0 ? fixture.m_elements[static_cast<size_t>(step.m_parent)] : nullptr;
      if (record.m_parent != nullptr) {
        record.m_parent->addRef();
      }
    }
    benchmark::DoNotOptimize(storage.data());
    benchmark::DoNotOptimize(&rect);
    benchmark::DoNotOptimize(&transform);
    benchmark::ClobberMemory();
  }
  for (size_t i = 0; i < size; ++i) {
    storage[i].m_element->release();
    if (storage[i].m_parent != nullptr) {
      storage[i].m_parent->release();
    }
  }
}

const zor_bench::BenchPair FILL_DRAW_LIST("FillCanvasDrawListOf2000RecordsAgainstPlainArray", oursFillDrawList,
                                          plainFillDrawList, [](benchmark::internal::Benchmark* p_bench) {
                                            p_bench->Unit(benchmark::kMicrosecond);
                                          });
const zor_bench::BenchPair FILL_DRAW_LIST_REFERENCES("FillCanvasDrawListOf2000RecordsAgainstPlainArrayTakingTheSameReferences",
                                                     oursFillDrawList, plainFillDrawListWithElementReferences,
                                                     [](benchmark::internal::Benchmark* p_bench) {
                                                       p_bench->Unit(benchmark::kMicrosecond);
                                                     });

}  // namespace
