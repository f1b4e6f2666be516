/*
 * Parses XML text in one forward pass into a tree of XmlNode objects and answers lookups on it.
 * The parser keeps a stack of open elements: text and children go to the innermost one, and a
 * closing tag must match its name. Parents own their children, while the stack holds plain
 * pointers into the tree. The first error ends the parse with null and a reason in why, and the
 * partial tree is released.
 */
#include "data/util/XmlNode.h"

#include <cctype>
#include <cstdlib>

namespace {
bool isNameChar(char c) {
  // Bytes from 0x80 up count as name characters, so UTF-8 names pass through whole. The cast is
  // needed because std::isalnum is undefined for negative values.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Code point 0x20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) out += char(cp);
  else if (cp < 0x800) out += char(0xC0 | (cp >> 6)), out += char(0x80 | (cp & 0x3F));
  else if (cp < 0x10000) out += char(0xE0 | (cp >> 12)), out += char(0x80 | ((cp >> 6) & 0x3F)), out += char(0x80 | (cp & 0x3F));
  else out += char(0xF0 | (cp >> 18)), out += char(0x80 | ((cp >> 12) & 0x3F)), out += char(0x80 | ((cp >> 6) & 0x3F)), out += char(0x80 | (cp & 0x3F));
}

// Replaces entities and character references; false on an unknown one.
bool decode(const std::string& raw, std::string& out) {
  out.clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out += raw[i];
      continue;
    }
    const size_t semi = raw.find(';', i);
    if (semi == std::string::npos) return false;
    const std::string e = raw.substr(i + 1, semi - i - 1);
    if (e == "amp") out += '&';
    else if (e == "lt") out += '<';
    else if (e == "gt") out += '>';
    else if (e == "quot") out += '"';
    else if (e == "apos") out += '\'';
    else if (e.size() > 1 && e[0] == '#') {
      char* end = nullptr;
      // Both "#x41" and "#65" give A.
      const bool hex = e[1] == 'x' || e[1] == 'X';
      const unsigned long cp = strtoul(e.c_str() + (hex ? 2 : 1), &end, hex ? 16 : 10);
      // Zero is also what strtoul returns when there are no digits, so "&#x;" is refused here too.
      if (*end != '\0' || cp == 0 || cp > 0x10FFFF) return false;
      appendUtf8(out, cp);
    } else {
      return false;
    }
    // Continues after the semicolon, so decoded output is never decoded again: "&amp;lt;" gives
    // the text "&lt;".
    i = semi;
  }
  return true;
}
}  // namespace

const XmlNode* XmlNode::child(const std::string& key) const {
  // Looks at direct children only and returns the first match; the pointer stays owned by this
  // node.
  for (const auto& c : children)
    if (c->name == key) return c.get();
  return nullptr;
}

std::string XmlNode::innerText() const {
  // Text and children interleave in the document; the tree keeps them apart,
  // so the element's own text comes first (enough for leaf values).
  std::string out = text;
  std::vector<const XmlNode*> stack;
  // Pushing in reverse makes the first child pop first. For children a (holding c) and b, the
  // texts come out as a, c, b.
  for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const XmlNode* n = stack.back();
    stack.pop_back();
    out += n->text;
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

std::unique_ptr<XmlNode> XmlNode::parse(const std::string& s, std::string& why) {
  std::unique_ptr<XmlNode> root;
  std::vector<XmlNode*> open;
  size_t i = 0;
  // Reports where i stands at that moment. For a malformed tag that is its '<', because p scans
  // ahead and i moves only after the tag has been read.
  auto fail = [&](const std::string& w) {
    why = w + " at byte " + std::to_string(i);
    return nullptr;
  };
  while (i < s.size()) {
    if (s[i] != '<') {
      const size_t next = s.find('<', i);
      const std::string raw = s.substr(i, next == std::string::npos ? std::string::npos : next - i);
      std::string text;
      if (!decode(raw, text)) return fail("unknown entity");
      if (!open.empty()) open.back()->text += text;
      else if (text.find_first_not_of(" \t\r\n") != std::string::npos) return fail("text outside the root element");
      i = next == std::string::npos ? s.size() : next;
      continue;
    }
    auto skipPast = [&](const char* end) {
      const size_t p = s.find(end, i);
      if (p == std::string::npos) return false;
      i = p + std::char_traits<char>::length(end);
      return true;
    };
    // Comments and CDATA must be tested before the general "<!" below, which would end them at
    // their first '>'.
    if (s.compare(i, 4, "<!--") == 0) {
      if (!skipPast("-->")) return fail("unclosed comment");
    } else if (s.compare(i, 9, "<![CDATA[") == 0) {
      const size_t start = i + 9;
      if (!skipPast("]]>")) return fail("unclosed CDATA");
      if (open.empty()) return fail("CDATA outside the root element");
      // By now i is past the "]]>", hence the 3 taken off. The content is added as it stands,
      // without decode.
      open.back()->text += s.substr(start, i - 3 - start);
    } else if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
      if (!skipPast(">")) return fail("unclosed declaration");
    } else if (s.compare(i, 2, "</") == 0) {
      size_t p = i + 2, b = p;
      while (p < s.size() && isNameChar(s[p])) ++p;
      const std::string name = s.substr(b, p - b);
      while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
      if (open.empty() || open.back()->name != name || p >= s.size() || s[p] != '>')
        return fail("mismatched closing tag </" + name + ">");
      open.pop_back();
      i = p + 1;
    } else {
      size_t p = i + 1, b = p;
      while (p < s.size() && isNameChar(s[p])) ++p;
      if (p == b) return fail("element without a name");
      auto node = std::make_unique<XmlNode>();
      node->name = s.substr(b, p - b);
      for (;;) {
        while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
        if (p >= s.size()) return fail("unclosed tag <" + node->name + ">");
        if (s[p] == '>' || s.compare(p, 2, "/>") == 0) break;
        size_t ab = p;
        while (p < s.size() && isNameChar(s[p])) ++p;
        const std::string an = s.substr(ab, p - ab);
        if (an.empty() || p >= s.size() || s[p] != '=' || p + 1 >= s.size() || (s[p + 1] != '"' && s[p + 1] != '\''))
          return fail("malformed attribute in <" + node->name + ">");
        const char q = s[p + 1];
        // Only the same kind of quote ends the value, so the other kind may appear inside it.
        const size_t ve = s.find(q, p + 2);
        if (ve == std::string::npos) return fail("unclosed attribute value");
        std::string value;
        // Decoding after the end is found keeps an escaped quote from closing the value.
        if (!decode(s.substr(p + 2, ve - p - 2), value)) return fail("unknown entity");
        node->attributes[an] = value;
        p = ve + 1;
      }
      const bool selfClosing = s[p] == '/';
      i = p + (selfClosing ? 2 : 1);
      // Taken before the move below empties node; the element itself stays at the same address.
      XmlNode* raw = node.get();
      if (open.empty()) {
        if (root) return fail("a second root element");
        root = std::move(node);
      } else {
        open.back()->children.push_back(std::move(node));
      }
      if (!selfClosing) {
        // Self-closing elements are never pushed, so they don't count towards the limit.
        if (open.size() >= kMaxDepth) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        open.push_back(raw);
      }
    }
  }
  if (!open.empty()) return fail("unclosed element <" + open.back()->name + ">");
  if (!root) return fail("no root element");
  return root;
}
