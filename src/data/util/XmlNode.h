#pragma once
// XmlNode: a small XML element tree for XmlHelper (elements, attributes, text,
// CDATA and the five entities plus character references; comments, the
// declaration and DOCTYPE are skipped). Nothing in the game reads XML.
#include <map>
#include <memory>
#include <string>
#include <vector>

struct XmlNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the text directly inside this element
  std::vector<std::unique_ptr<XmlNode>> children;

  // The first child element named `key`, or null.
  const XmlNode* child(const std::string& key) const;
  // The text of this element and every element inside it, in order.
  std::string innerText() const;

  // Parses a document; null with `why` on malformed text (nesting is limited
  // to kMaxDepth, so no input can exhaust the stack).
  static constexpr size_t kMaxDepth = 256;
  static std::unique_ptr<XmlNode> parse(const std::string& text, std::string& why);
};
