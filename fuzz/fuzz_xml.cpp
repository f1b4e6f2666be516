// The small XML reader of XmlHelper on any text, and its field readers.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/util/XmlHelper.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  auto doc = XmlHelper::GetXmlDocumentByData(std::string(reinterpret_cast<const char*>(data), size));
  if (!doc) return 0;
  for (const auto& c : doc->children) {
    try {
      (void)XmlHelper::GetDouble(doc.get(), c->name);
      (void)XmlHelper::GetInt64(doc.get(), c->name);
      (void)XmlHelper::GetUInt32(doc.get(), c->name);
    } catch (const std::runtime_error&) {
      // text that is not a number: the documented failure
    }
    (void)XmlHelper::ComposeXml(c->name, XmlHelper::GetString(doc.get(), c->name));
  }
  return 0;
}
