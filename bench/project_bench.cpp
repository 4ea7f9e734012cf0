// The element classes reading a page: a 2,000-element page file in XML loaded into an element
// tree, against pugixml parsing the same bytes and reading the same keys of every element into a
// plain record, both in the same run.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/i_element.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_project/project_module.h"

namespace {

// A page of 40 panels of 49 elements each, every third one moved to the back of its panel.
struct PageFixture {
  std::string m_document;

  PageFixture() {
    zor::ApplicationData* appData = installBenchApplicationData();
    installCore();
    if (!zor::projectInitialize(appData)) {
      abort();
    }
    zor::IElement* page = zor_createObject<zor::IElement>();
    page->setName(zor::String("page"));
    for (uint32_t panelIndex = 0; panelIndex < 40; ++panelIndex) {
      zor::IElement* panel = zor_createObject<zor::IElement>();
      panel->setName(zor::String("panel"));
      panel->setIndex(panelIndex);
      page->pushBack(panel);
      for (uint32_t i = 0; i < 49; ++i) {
        zor::IElement* item = zor_createObject<zor::IElement>();
        item->setName(zor::String("Button"));
        item->setIndex(i);
        item->setVisible(i % 2 == 0);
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
};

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

}  // namespace
