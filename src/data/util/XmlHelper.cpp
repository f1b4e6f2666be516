/*
 * Builds small XML texts by joining strings, and reads typed values out of XmlNode trees.
 * Documents from a file and from text both go through XmlNode::parse, and the caller owns the
 * returned tree. The number readers give 0 for a missing node or child but throw on text that is
 * present and malformed, so callers have to expect both.
 */
#include "data/util/XmlHelper.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"

std::string XmlHelper::ComposeXmlHead(const std::string& name) { return name.empty() ? "" : "<" + name + ">"; }
std::string XmlHelper::ComposeXmlTail(const std::string& name) { return name.empty() ? "" : "</" + name + ">"; }

std::string XmlHelper::ComposeXml(const std::string& key, const std::optional<std::string>& value) {
  // An empty value still writes an element, such as <a></a>; only a missing one gives "". The key
  // goes in unescaped.
  if (key.empty() || !value) return "";
  std::string text;
  for (char c : *value) {
    switch (c) {
      // Each input character is looked at once, so the ampersands added here are not escaped
      // again.
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      case '\'': text += "&apos;"; break;
      default: text += c;
    }
  }
  return ComposeXmlHead(key) + text + ComposeXmlTail(key);
}

std::string XmlHelper::CreateReturnResultString(int errorNum) {
  return "<Rt><R>" + std::to_string(errorNum) + "</R></Rt>";
}

namespace {
[[noreturn]] void parseFailure(const std::string& why, const XmlNode& node, const std::string& key) {
  throw std::runtime_error(why + "\n XML:" + node.innerText() + "\n 字段:" + key);
}

template <class T>
T getWhole(const XmlNode* node, const std::string& key, const char* typeName) {
  if (!node) return 0;
  const XmlNode* c = node->child(key);
  if (!c) return 0;
  std::string t = c->innerText();
  // std::from_chars accepts neither leading white space nor a plus sign, so both are removed first
  // and " +42 " reads as 42.
  const size_t b = t.find_first_not_of(" \t\r\n"), e = t.find_last_not_of(" \t\r\n");
  t = b == std::string::npos ? "" : t.substr(b, e - b + 1);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  T v{};
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The parse must use up the whole text: "12abc" stops after 12 and is refused. Values too large
  // for T fail through ec, and so does a minus sign when T is unsigned.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size())
    parseFailure(std::string("\"") + t + "\" is not a " + typeName, *node, key);
  return v;
}
}  // namespace

double XmlHelper::GetDouble(const XmlNode* node, const std::string& key) {
  if (!node) return 0;
  const XmlNode* c = node->child(key);
  if (!c) return 0;
  const std::string t = c->innerText();
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  const double v = strtod(t.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) ++end;
  if (t.empty() || end == t.c_str() || *end != '\0' || errno == ERANGE)
    parseFailure("\"" + t + "\" is not a number", *node, key);
  return v;
}

int64_t XmlHelper::GetInt64(const XmlNode* node, const std::string& key) {
  return getWhole<int64_t>(node, key, "64-bit whole number");
}
int32_t XmlHelper::GetInt32(const XmlNode* node, const std::string& key) {
  return getWhole<int32_t>(node, key, "32-bit whole number");
}
uint32_t XmlHelper::GetUInt32(const XmlNode* node, const std::string& key) {
  return getWhole<uint32_t>(node, key, "32-bit whole number without sign");
}

std::string XmlHelper::GetString(const XmlNode* node, const std::string& key) {
  const XmlNode* c = node ? node->child(key) : nullptr;
  return c ? c->innerText() : "";
}

std::unique_ptr<XmlNode> XmlHelper::GetXmlDocumentByPath(const std::string& xmlPath) {
  const size_t b = xmlPath.find_first_not_of(" \t\r\n"), e = xmlPath.find_last_not_of(" \t\r\n");
  const std::string path = b == std::string::npos ? "" : xmlPath.substr(b, e - b + 1);
  std::string text;
  // A path of nothing but white space is refused here, before any file access.
  if (path.empty() || !plat::readTextFile(path, text)) {
    plat::logWarn("XmlHelper: cannot read ", path);
    return nullptr;
  }
  return GetXmlDocumentByData(text);
}

std::unique_ptr<XmlNode> XmlHelper::GetXmlDocumentByData(const std::string& data) {
  std::string why;
  auto doc = XmlNode::parse(data, why);
  if (!doc) plat::logWarn("XmlHelper: not an XML document: ", why);
  return doc;
}
