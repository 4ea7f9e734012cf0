// The XML and JSON parsers and writers side by side with a widely used library of each format, in
// one run: libxml2 for XML, RapidJSON for JSON; the XML parse also against pugixml, which builds
// its tree in pool pages as RapidJSON does. Each side parses the same document of about 10 MB
// into its own tree and throws the tree away, or writes the same structure into a new buffer in
// memory; nothing walks a tree after the parse.
//
// The documents are made here: a list of records, each with attributes, a quoted text, a child
// element and a nested list of numbers (XML), or with numbers, strings, a nested object and an
// array of numbers (JSON). Our writer writes them once; those bytes are what both parsers read.
// Our JSON documents are the member list of an object without its braces, so the library reads
// the same members wrapped in "{" and "}", which makes it a JSON text.
//
// What the trees hold differs as the formats' designs do: ours keeps views into the input
// (names, values and numbers stay undecoded text), the libraries copy and decode strings and
// RapidJSON converts every number. Both writers get the numbers as text, as the object formats
// hand them to ours, so neither side's write time holds number formatting; our JSON writer takes
// an array of numbers as its one joined text, the library as one value per number.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/runtime/core_module.h"

namespace {

using zor::Array;
using zor::String;

const size_t DOCUMENT_SIZE = 10 * 1024 * 1024;
const size_t SAMPLES_PER_RECORD = 4;


// A text in both forms, made once: ours takes a String, the libraries a C string.
struct Text {
  explicit Text(const std::string& p_text = std::string()) : m_std(p_text), m_ours(p_text) {}
  const xmlChar* xml() const { return reinterpret_cast<const xmlChar*>(m_std.c_str()); }
  std::string m_std;
  String m_ours;
};

// The names of elements, attributes and members.
struct Names {
  Text m_xml{"xml"}, m_version{"version"}, m_versionValue{"1.0"}, m_records{"records"}, m_record{"record"};
  Text m_id{"id"}, m_kind{"kind"}, m_name{"name"}, m_position{"position"}, m_x{"x"}, m_y{"y"};
  Text m_label{"label"}, m_lang{"lang"}, m_samples{"samples"}, m_sample{"sample"}, m_t{"t"}, m_value{"value"};
};

const Names& getNames() {
  static const Names* s_names = new Names();
  return *s_names;
}

// One record. Some names and labels hold characters that each format must escape.
struct Record {
  Text m_id, m_kind, m_name, m_x, m_y, m_label, m_lang, m_value;
  Text m_sampleTimes[SAMPLES_PER_RECORD];
  Text m_samples[SAMPLES_PER_RECORD];
  // The samples as one text, as our JSON writer takes an array of numbers.
  Text m_joinedSamples;
};

const char* const KINDS[] = {"sensor", "switch", "meter", "relay"};
const char* const LANGUAGES[] = {"en", "de", "fr"};

Record makeRecord(uint32_t p_index, bool p_json) {
  Record record;
  record.m_id = Text(std::to_string(p_index));
  record.m_kind = Text(KINDS[p_index % 4]);
  std::string name = "unit " + std::to_string(p_index);
  if (p_index % 5 == 0) {
    name += p_json ? " \"north\" \\ wing" : " & \"north\" wing";
  }
  record.m_name = Text(name);
  record.m_x = Text(std::to_string(p_index % 1000) + ".25");
  record.m_y = Text("-" + std::to_string(p_index % 777) + ".5");
  std::string label = "Reading of unit " + std::to_string(p_index) + " in the main hall";
  if (p_index % 3 == 0) {
    label += p_json ? ", tab\there" : " <checked> & kept";
  }
  record.m_label = Text(label);
  record.m_lang = Text(LANGUAGES[p_index % 3]);
  record.m_value = Text(std::to_string(p_index % 9973) + ".125");
  std::string joined;
  for (size_t i = 0; i < SAMPLES_PER_RECORD; ++i) {
    record.m_sampleTimes[i] = Text(std::to_string(p_index * 10 + i));
    record.m_samples[i] = Text(std::to_string((p_index * 7 + i * 13) % 2000) + "." + std::to_string(i * 25));
    joined += (i == 0 ? "" : ", ") + record.m_samples[i].m_std;
  }
  record.m_joinedSamples = Text(joined);
  return record;
}

// --- XML ---

void writeOursXmlStart(zor::IXmlWriter* p_writer) {
  const Names& names = getNames();
  p_writer->beginTag(names.m_xml.m_ours, TRUE);
  p_writer->addProperty(names.m_version.m_ours, names.m_versionValue.m_ours);
  p_writer->endTag(FALSE);
  p_writer->beginTag(names.m_records.m_ours, FALSE);
}

bool writeOursXmlRecord(zor::IXmlWriter* p_writer, const Record& p_record) {
  const Names& names = getNames();
  bool ok = p_writer->beginTag(names.m_record.m_ours, FALSE) &&
            p_writer->addProperty(names.m_id.m_ours, p_record.m_id.m_ours) &&
            p_writer->addProperty(names.m_kind.m_ours, p_record.m_kind.m_ours) &&
            p_writer->addProperty(names.m_name.m_ours, p_record.m_name.m_ours) &&
            p_writer->beginTag(names.m_position.m_ours, FALSE) &&
            p_writer->addProperty(names.m_x.m_ours, p_record.m_x.m_ours) &&
            p_writer->addProperty(names.m_y.m_ours, p_record.m_y.m_ours) && p_writer->endTag(FALSE) &&
            p_writer->beginTag(names.m_label.m_ours, FALSE) &&
            p_writer->addProperty(names.m_lang.m_ours, p_record.m_lang.m_ours) &&
            p_writer->addStringContent(p_record.m_label.m_ours, FALSE, nullptr) && p_writer->endTag(FALSE) &&
            p_writer->beginTag(names.m_samples.m_ours, FALSE);
  for (size_t i = 0; ok && i < SAMPLES_PER_RECORD; ++i) {
    ok = p_writer->beginTag(names.m_sample.m_ours, FALSE) &&
         p_writer->addProperty(names.m_t.m_ours, p_record.m_sampleTimes[i].m_ours) &&
         p_writer->addNumberContent(p_record.m_samples[i].m_ours, FALSE) && p_writer->endTag(FALSE);
  }
  return ok && p_writer->endTag(TRUE) && p_writer->endTag(TRUE);
}

bool writeLibXmlRecord(xmlTextWriterPtr p_writer, const Record& p_record) {
  const Names& names = getNames();
  bool ok = xmlTextWriterStartElement(p_writer, names.m_record.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_id.xml(), p_record.m_id.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_kind.xml(), p_record.m_kind.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_name.xml(), p_record.m_name.xml()) >= 0 &&
            xmlTextWriterStartElement(p_writer, names.m_position.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_x.xml(), p_record.m_x.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_y.xml(), p_record.m_y.xml()) >= 0 &&
            xmlTextWriterEndElement(p_writer) >= 0 && xmlTextWriterStartElement(p_writer, names.m_label.xml()) >= 0 &&
            xmlTextWriterWriteAttribute(p_writer, names.m_lang.xml(), p_record.m_lang.xml()) >= 0 &&
            xmlTextWriterWriteString(p_writer, p_record.m_label.xml()) >= 0 && xmlTextWriterEndElement(p_writer) >= 0 &&
            xmlTextWriterStartElement(p_writer, names.m_samples.xml()) >= 0;
  for (size_t i = 0; ok && i < SAMPLES_PER_RECORD; ++i) {
    ok = xmlTextWriterStartElement(p_writer, names.m_sample.xml()) >= 0 &&
         xmlTextWriterWriteAttribute(p_writer, names.m_t.xml(), p_record.m_sampleTimes[i].xml()) >= 0 &&
         xmlTextWriterWriteString(p_writer, p_record.m_samples[i].xml()) >= 0 && xmlTextWriterEndElement(p_writer) >= 0;
  }
  return ok && xmlTextWriterEndElement(p_writer) >= 0 && xmlTextWriterEndElement(p_writer) >= 0;
}

// The records and the document our writer made of them.
struct XmlFixture {
  XmlFixture() {
    installCore();
    zor::IXmlWriter* writer = zor_createObject<zor::IXmlWriter>();
    Array<unsigned char>* output = new Array<unsigned char>();
    writer->setOutputData(output);
    writeOursXmlStart(writer);
    while (output->getSize() < DOCUMENT_SIZE) {
      m_records.push_back(makeRecord(static_cast<uint32_t>(m_records.size()), false));
      if (!writeOursXmlRecord(writer, m_records.back())) {
        std::abort();
      }
    }
    writer->endTag(TRUE);
    m_document.assign(reinterpret_cast<const char*>(output->getData()), output->getSize());
    writer->release();
    output->release();
    m_input = new Array<unsigned char>();
    m_input->pushBackRange(reinterpret_cast<const unsigned char*>(m_document.data()), m_document.size());
    checkBothRead();
  }

  // Both parsers must find every record, or the pair would compare different work.
  void checkBothRead() const {
    zor::IXmlParser* parser = zor_createObject<zor::IXmlParser>();
    parser->setInputData(m_input);
    const zor::XmlElement* root = parser->parse() ? parser->getElementTree() : nullptr;
    const zor::XmlElement::Node* records =
        root != nullptr ? root->findNode(zor::WrappedString("records", 7), 0) : nullptr;
    const size_t count = m_records.size();
    if (records == nullptr || records->findNode(zor::WrappedString("record", 6), count - 1) == nullptr ||
        records->findNode(zor::WrappedString("record", 6), count) != nullptr) {
      std::abort();
    }
    parser->release();

    xmlDocPtr document =
        xmlReadMemory(m_document.data(), static_cast<int>(m_document.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (document == nullptr || xmlChildElementCount(xmlDocGetRootElement(document)) != count) {
      std::abort();
    }
    xmlFreeDoc(document);
  }

  std::vector<Record> m_records;
  std::string m_document;
  Array<unsigned char>* m_input;
};

const XmlFixture& getXml() {
  static const XmlFixture* s_fixture = new XmlFixture();
  return *s_fixture;
}

void oursXmlParse(benchmark::State& p_state) {
  const XmlFixture& fixture = getXml();
  zor::IXmlParser* parser = zor_createObject<zor::IXmlParser>();
  parser->setInputData(fixture.m_input);
  for (auto _ : p_state) {
    // Each parse first gives back the tree of the one before.
    if (!parser->parse()) {
      p_state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(parser->getElementTree());
  }
  parser->release();
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(fixture.m_document.size()));
}

void stdXmlParse(benchmark::State& p_state) {
  const XmlFixture& fixture = getXml();
  for (auto _ : p_state) {
    xmlDocPtr document = xmlReadMemory(fixture.m_document.data(), static_cast<int>(fixture.m_document.size()),
                                       nullptr, nullptr, XML_PARSE_NONET);
    if (document == nullptr) {
      p_state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(fixture.m_document.size()));
}

// pugixml parses the same bytes in place into a tree of its own, as ours keeps views into its
// input: each parse copies the document into a buffer the library owns and parses it there.
void pugixmlXmlParse(benchmark::State& p_state) {
  const XmlFixture& fixture = getXml();
  for (auto _ : p_state) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(fixture.m_document.data(), fixture.m_document.size());
    if (!result) {
      p_state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(document.first_child());
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(fixture.m_document.size()));
}

void oursXmlWrite(benchmark::State& p_state) {
  const XmlFixture& fixture = getXml();
  size_t size = 0;
  for (auto _ : p_state) {
    zor::IXmlWriter* writer = zor_createObject<zor::IXmlWriter>();
    Array<unsigned char>* output = new Array<unsigned char>();
    writer->setOutputData(output);
    writeOursXmlStart(writer);
    bool ok = true;
    for (const Record& record : fixture.m_records) {
      ok = ok && writeOursXmlRecord(writer, record);
    }
    ok = ok && writer->endTag(TRUE);
    size = output->getSize();
    benchmark::DoNotOptimize(output->getData());
    writer->release();
    output->release();
    if (!ok) {
      p_state.SkipWithError("write failed");
      break;
    }
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

void stdXmlWrite(benchmark::State& p_state) {
  const XmlFixture& fixture = getXml();
  const Names& names = getNames();
  size_t size = 0;
  for (auto _ : p_state) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    // The same layout as ours: a line per element, four spaces a level.
    bool ok = xmlTextWriterSetIndent(writer, 1) >= 0 &&
              xmlTextWriterSetIndentString(writer, reinterpret_cast<const xmlChar*>("    ")) >= 0 &&
              xmlTextWriterStartDocument(writer, names.m_versionValue.m_std.c_str(), nullptr, nullptr) >= 0 &&
              xmlTextWriterStartElement(writer, names.m_records.xml()) >= 0;
    for (const Record& record : fixture.m_records) {
      ok = ok && writeLibXmlRecord(writer, record);
    }
    ok = ok && xmlTextWriterEndDocument(writer) >= 0;
    // Freeing the writer flushes what it still holds into the buffer.
    xmlFreeTextWriter(writer);
    size = static_cast<size_t>(xmlBufferLength(buffer));
    benchmark::DoNotOptimize(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    if (!ok) {
      p_state.SkipWithError("write failed");
      break;
    }
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

// --- JSON ---

bool writeOursJsonRecord(zor::IJsonWriter* p_writer, const Record& p_record) {
  const Names& names = getNames();
  return p_writer->beginTag(names.m_record.m_ours, FALSE) &&
         p_writer->addProperty(names.m_id.m_ours, p_record.m_id.m_ours, TRUE, TRUE) &&
         p_writer->addProperty(names.m_kind.m_ours, p_record.m_kind.m_ours, FALSE, TRUE) &&
         p_writer->addProperty(names.m_name.m_ours, p_record.m_name.m_ours, FALSE, TRUE) &&
         p_writer->addProperty(names.m_value.m_ours, p_record.m_value.m_ours, TRUE, TRUE) &&
         p_writer->addProperty(names.m_label.m_ours, p_record.m_label.m_ours, FALSE, TRUE) &&
         p_writer->beginTag(names.m_position.m_ours, FALSE) &&
         p_writer->addProperty(names.m_x.m_ours, p_record.m_x.m_ours, TRUE, TRUE) &&
         p_writer->addProperty(names.m_y.m_ours, p_record.m_y.m_ours, TRUE, TRUE) && p_writer->endTag(FALSE) &&
         p_writer->beginTag(names.m_samples.m_ours, TRUE) &&
         p_writer->addContent(p_record.m_joinedSamples.m_ours, FALSE) && p_writer->endTag(TRUE) &&
         p_writer->endTag(FALSE);
}

typedef rapidjson::PrettyWriter<rapidjson::StringBuffer> LibraryJsonWriter;

bool writeLibraryKey(LibraryJsonWriter& p_writer, const Text& p_name) {
  return p_writer.Key(p_name.m_std.data(), static_cast<rapidjson::SizeType>(p_name.m_std.size()));
}

bool writeLibraryNumber(LibraryJsonWriter& p_writer, const Text& p_text) {
  return p_writer.RawValue(p_text.m_std.data(), p_text.m_std.size(), rapidjson::kNumberType);
}

// A member: its name, and its value as a number or as a string.
bool writeLibraryMember(LibraryJsonWriter& p_writer, const Text& p_name, const Text& p_value, bool p_number) {
  if (!writeLibraryKey(p_writer, p_name)) {
    return false;
  }
  if (p_number) {
    return writeLibraryNumber(p_writer, p_value);
  }
  return p_writer.String(p_value.m_std.data(), static_cast<rapidjson::SizeType>(p_value.m_std.size()));
}

bool writeLibraryJsonRecord(LibraryJsonWriter& p_writer, const Record& p_record) {
  const Names& names = getNames();
  bool ok = p_writer.StartObject() && writeLibraryMember(p_writer, names.m_id, p_record.m_id, true) &&
            writeLibraryMember(p_writer, names.m_kind, p_record.m_kind, false) &&
            writeLibraryMember(p_writer, names.m_name, p_record.m_name, false) &&
            writeLibraryMember(p_writer, names.m_value, p_record.m_value, true) &&
            writeLibraryMember(p_writer, names.m_label, p_record.m_label, false) &&
            writeLibraryKey(p_writer, names.m_position) && p_writer.StartObject() &&
            writeLibraryMember(p_writer, names.m_x, p_record.m_x, true) &&
            writeLibraryMember(p_writer, names.m_y, p_record.m_y, true) && p_writer.EndObject() &&
            writeLibraryKey(p_writer, names.m_samples) && p_writer.StartArray();
  for (size_t i = 0; ok && i < SAMPLES_PER_RECORD; ++i) {
    ok = writeLibraryNumber(p_writer, p_record.m_samples[i]);
  }
  return ok && p_writer.EndArray() && p_writer.EndObject();
}

// The records, the member list our writer made of them, and the same members in braces.
struct JsonFixture {
  JsonFixture() {
    installCore();
    zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
    Array<unsigned char>* output = new Array<unsigned char>();
    writer->setOutputData(output);
    writer->beginTag(getNames().m_records.m_ours, TRUE);
    while (output->getSize() < DOCUMENT_SIZE) {
      m_records.push_back(makeRecord(static_cast<uint32_t>(m_records.size()), true));
      if (!writeOursJsonRecord(writer, m_records.back())) {
        std::abort();
      }
    }
    writer->endTag(TRUE);
    m_document.assign(reinterpret_cast<const char*>(output->getData()), output->getSize());
    writer->release();
    output->release();
    m_braced = "{" + m_document + "}";
    m_input = new Array<unsigned char>();
    m_input->pushBackRange(reinterpret_cast<const unsigned char*>(m_document.data()), m_document.size());
    checkBothRead();
  }

  // Both parsers must find every record, or the pair would compare different work.
  void checkBothRead() const {
    zor::IJsonParser* parser = zor_createObject<zor::IJsonParser>();
    parser->setInputData(m_input);
    const zor::JsonElement* root = parser->parse() ? parser->getElementTree() : nullptr;
    const zor::JsonElement* records =
        root != nullptr ? static_cast<const zor::JsonElement*>(root->findNode(zor::WrappedString("records", 7)))
                        : nullptr;
    if (records == nullptr || records->getNumOfItems() != m_records.size()) {
      std::abort();
    }
    parser->release();

    rapidjson::Document document;
    document.Parse(m_braced.data(), m_braced.size());
    if (document.HasParseError() || !document.HasMember("records") || document["records"].Size() != m_records.size()) {
      std::abort();
    }
  }

  std::vector<Record> m_records;
  std::string m_document;
  std::string m_braced;
  Array<unsigned char>* m_input;
};

const JsonFixture& getJson() {
  static const JsonFixture* s_fixture = new JsonFixture();
  return *s_fixture;
}

void oursJsonParse(benchmark::State& p_state) {
  const JsonFixture& fixture = getJson();
  zor::IJsonParser* parser = zor_createObject<zor::IJsonParser>();
  parser->setInputData(fixture.m_input);
  for (auto _ : p_state) {
    // Each parse first gives back the tree of the one before.
    if (!parser->parse()) {
      p_state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(parser->getElementTree());
  }
  parser->release();
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(fixture.m_document.size()));
}

void stdJsonParse(benchmark::State& p_state) {
  const JsonFixture& fixture = getJson();
  for (auto _ : p_state) {
    rapidjson::Document document;
    document.Parse(fixture.m_braced.data(), fixture.m_braced.size());
    if (document.HasParseError()) {
      p_state.SkipWithError("parse failed");
      break;
    }
    benchmark::DoNotOptimize(&document);
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(fixture.m_braced.size()));
}

void oursJsonWrite(benchmark::State& p_state) {
  const JsonFixture& fixture = getJson();
  size_t size = 0;
  for (auto _ : p_state) {
    zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
    Array<unsigned char>* output = new Array<unsigned char>();
    writer->setOutputData(output);
    bool ok = writer->beginTag(getNames().m_records.m_ours, TRUE);
    for (const Record& record : fixture.m_records) {
      ok = ok && writeOursJsonRecord(writer, record);
    }
    ok = ok && writer->endTag(TRUE);
    size = output->getSize();
    benchmark::DoNotOptimize(output->getData());
    writer->release();
    output->release();
    if (!ok) {
      p_state.SkipWithError("write failed");
      break;
    }
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

void stdJsonWrite(benchmark::State& p_state) {
  const JsonFixture& fixture = getJson();
  size_t size = 0;
  for (auto _ : p_state) {
    rapidjson::StringBuffer buffer;
    LibraryJsonWriter writer(buffer);
    // The same layout as ours: four spaces a level, an array of numbers on one line.
    writer.SetIndent(' ', 4);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    bool ok = writer.StartObject() && writeLibraryKey(writer, getNames().m_records) && writer.StartArray();
    for (const Record& record : fixture.m_records) {
      ok = ok && writeLibraryJsonRecord(writer, record);
    }
    ok = ok && writer.EndArray() && writer.EndObject();
    size = buffer.GetSize();
    benchmark::DoNotOptimize(buffer.GetString());
    if (!ok) {
      p_state.SkipWithError("write failed");
      break;
    }
  }
  p_state.SetBytesProcessed(p_state.iterations() * static_cast<int64_t>(size));
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMillisecond); }

const zor_bench::BenchPair XML_PARSE("XmlParse10MB", oursXmlParse, stdXmlParse, configure);
const zor_bench::BenchPair XML_PARSE_PUGIXML("XmlParse10MBAgainstPugixml", oursXmlParse, pugixmlXmlParse, configure);
const zor_bench::BenchPair XML_WRITE("XmlWrite10MB", oursXmlWrite, stdXmlWrite, configure);
const zor_bench::BenchPair JSON_PARSE("JsonParse10MB", oursJsonParse, stdJsonParse, configure);
const zor_bench::BenchPair JSON_WRITE("JsonWrite10MB", oursJsonWrite, stdJsonWrite, configure);

}  // namespace
