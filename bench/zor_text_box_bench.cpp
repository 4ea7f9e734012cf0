// Typing into a large multi-line text box: 10,000 characters at moving caret positions into a
// 1 MiB text, each placed as a click places it (the pointer's character fed back by the look)
// and typed through the text box's own editing (caret, selection and CR LF handling included),
// against std::string::insert of the same UTF-8 bytes at the same offsets. A keystroke must not
// cost a frame: the pair's ratio is expected within 2.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_text_box_widget.h"
#include "zor_gui/gui_module.h"

namespace {

constexpr size_t TEXT_BYTES = 1u << 20;
constexpr int KEYSTROKES = 10000;

// A 1 MiB text of 63-byte lines, each ended by a LF.
std::string baseText() {
  std::string text;
  text.reserve(TEXT_BYTES);
  while (text.size() < TEXT_BYTES) {
    text.append(62, 'x');
    text.push_back('\n');
  }
  text.resize(TEXT_BYTES);
  return text;
}

// Where each keystroke goes: a caret that jumps by a fixed stride through the text.
std::vector<uint32_t> caretPositions() {
  std::vector<uint32_t> positions;
  uint32_t position = 12345;
  for (int i = 0; i < KEYSTROKES; ++i) {
    positions.push_back(position);
    position = (position + 104729u) % static_cast<uint32_t>(TEXT_BYTES);
    position -= position % 63u;
  }
  return positions;
}

// A text box whose look reports the pointer over the character at m_pointer.
class PointedTextBox : public zor::WTextBoxWidget<float> {
 public:
  PointedTextBox() { initObjectInterface(); }
  zor::VariableValue* getFeedbackValue(const zor::String& p_name, zor::bool_t) override {
    if (p_name == m_pointerFeedback) {
      return zor_createBooleanVariableValue(p_name, TRUE);
    }
    return p_name == m_pointerChar ? zor_createVariableValue<uint32_t>(p_name, m_pointer) : nullptr;
  }
  uint32_t m_pointer = 0;

 private:
  const zor::String m_pointerFeedback{"Temp_PointerFeedback"};
  const zor::String m_pointerChar{"Temp_PointerOnCharInBytes"};
};

void ours(benchmark::State& p_state) {
  installCore();
  static const bool s_gui = zor::guiInitialize(installBenchApplicationData());
  if (!s_gui) {
    p_state.SkipWithError("the gui module does not start");
    return;
  }
  const std::string text = baseText();
  const std::vector<uint32_t> positions = caretPositions();
  for (auto _ : p_state) {
    p_state.PauseTiming();
    PointedTextBox* box = new PointedTextBox();
    box->setBehavior(zor::TextBoxWidgetBehaviorEnum::MULTILINE);
    box->setText(zor::String(text.data(), text.size()));
    p_state.ResumeTiming();
    for (uint32_t position : positions) {
      box->m_pointer = position;
      box->moveCursorToPointer();
      box->insertUnicode16Character(static_cast<zor::char16>(0xE9));
    }
    benchmark::DoNotOptimize(box->getText());
    p_state.PauseTiming();
    box->release();
    p_state.ResumeTiming();
  }
}

void standard(benchmark::State& p_state) {
  const std::string text = baseText();
  const std::vector<uint32_t> positions = caretPositions();
  for (auto _ : p_state) {
    p_state.PauseTiming();
    std::string copy = text;
    p_state.ResumeTiming();
    for (uint32_t position : positions) {
      copy.insert(position, "\xC3\xA9");
    }
    benchmark::DoNotOptimize(copy.data());
  }
}

const zor_bench::BenchPair s_typing("text_box/type_10000_into_1MiB", &ours, &standard,
                                    [](benchmark::internal::Benchmark* p_bench) {
                                      p_bench->Unit(benchmark::kMillisecond)->Iterations(5);
                                    });

}  // namespace
