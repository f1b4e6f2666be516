#pragma once
// XmlHelper: composing and reading small XML texts; nothing in the game calls it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/util/XmlNode.h"

class XmlHelper {
 public:
  // "<name>" and "</name>"; "" for an empty name.
  static std::string ComposeXmlHead(const std::string& name);
  static std::string ComposeXmlTail(const std::string& name);
  // The element `key` around `value`, its markup characters escaped; "" when
  // the key is empty or the value missing.
  static std::string ComposeXml(const std::string& key, const std::optional<std::string>& value);
  static std::string CreateReturnResultString(int errorNum);  // "<Rt><R>n</R></Rt>"

  // The inner text of the child `key` of `node`, parsed; 0 when the node is
  // missing or has no such child. Text that does not parse throws
  // std::runtime_error: the parse failure, "\n XML:", the node's text, "\n 字段:", the key.
  static double GetDouble(const XmlNode* node, const std::string& key);
  static int64_t GetInt64(const XmlNode* node, const std::string& key);
  static int32_t GetInt32(const XmlNode* node, const std::string& key);
  static uint32_t GetUInt32(const XmlNode* node, const std::string& key);
  static std::string GetString(const XmlNode* node, const std::string& key);  // "" without the child

  // A document from a file (path trimmed) or from text; null on any failure (logged).
  static std::unique_ptr<XmlNode> GetXmlDocumentByPath(const std::string& xmlPath);
  static std::unique_ptr<XmlNode> GetXmlDocumentByData(const std::string& data);
};
