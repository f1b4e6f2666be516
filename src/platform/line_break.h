#pragma once
// Breaks text into lines that fit a width, by the usual rules of Chinese
// typesetting: a line may break between any two Chinese characters, Latin
// words stay whole, closing punctuation never starts a line and opening
// punctuation never ends one.
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Width of a piece of text, in whatever unit maxWidth is given in.
using TextWidth = std::function<int(const std::string&)>;

// The lines of `text` (its own newlines kept as breaks), each as wide as
// maxWidth at most unless a single unbreakable piece is wider.
std::vector<std::string> breakLines(const std::string& text, int maxWidth, const TextWidth& width);

// True for a character (one UTF-8 sequence) that must not start a line
// ("。", "，", "！", "）", "…", ...) or must not end one ("（", "“", "《", ...).
bool noLineStart(const std::string& ch);
bool noLineEnd(const std::string& ch);

}  // namespace plat
