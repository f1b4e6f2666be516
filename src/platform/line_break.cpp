#include "platform/line_break.h"

#include <algorithm>
#include <string_view>

namespace plat {
namespace {

constexpr std::string_view kNoStart[] = {"。", "，", "、", "；", "：", "？", "！", "）", "」", "』", "】", "》", "〉",
                                         "”", "’", "…", "—", "～", "·", ".", ",", ";", ":", "?", "!", ")", "]",
                                         "}", "％"};
constexpr std::string_view kNoEnd[] = {"（", "「", "『", "【", "《", "〈", "“", "‘", "(", "[", "{", "￥", "$"};

size_t seqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;  // a stray byte stands alone
}

// Latin words, numbers and their ASCII punctuation ("Lv.1", "0/50") stay whole.
bool isWordByte(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n'; }

// A piece the breaker never splits: one character, a Latin word or a space.
std::vector<std::string> pieces(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = std::min(seqLen(c), s.size() - i);
    if (isWordByte(c))
      while (i + n < s.size() && isWordByte(static_cast<unsigned char>(s[i + n]))) ++n;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

void trimEnd(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

std::string join(const std::vector<std::string>& p, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += p[i];
  return s;
}

void breakParagraph(std::string_view para, int maxWidth, const TextWidth& width, std::vector<std::string>& out) {
  const std::vector<std::string> p = pieces(para);
  size_t start = 0;
  while (start < p.size()) {
    while (start > 0 && start < p.size() && p[start] == " ") ++start;  // a wrapped line starts with no blank
    if (start >= p.size()) break;
    size_t end = start + 1;  // at least one piece a line
    while (end < p.size() && width(join(p, start, end + 1)) <= maxWidth) ++end;
    if (end < p.size()) {
      // Move the break back while it would start a line with closing
      // punctuation or end one with opening punctuation; a line keeps at
      // least one piece of its own.
      size_t b = end;
      while (b > start + 1 && (noLineStart(p[b]) || noLineEnd(p[b - 1]))) --b;
      if (!noLineStart(p[b]) && !noLineEnd(p[b - 1])) end = b;
      else
        while (end < p.size() && noLineStart(p[end])) ++end;  // nowhere to go back to: the marks hang
    }
    std::string line = join(p, start, end);
    trimEnd(line);
    out.push_back(line);
    start = end;
  }
}

}  // namespace

bool noLineStart(const std::string& ch) { return std::ranges::find(kNoStart, std::string_view(ch)) != std::end(kNoStart); }
bool noLineEnd(const std::string& ch) { return std::ranges::find(kNoEnd, std::string_view(ch)) != std::end(kNoEnd); }

std::vector<std::string> breakLines(const std::string& text, int maxWidth, const TextWidth& width) {
  std::vector<std::string> out;
  std::string_view rest(text);
  while (true) {
    const size_t nl = rest.find('\n');
    const std::string_view para = rest.substr(0, nl);
    if (para.empty()) out.emplace_back();
    else breakParagraph(para, maxWidth, width, out);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return out;
}

}  // namespace plat
