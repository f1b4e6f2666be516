/*
 * Builds one string from the pieces in the order they were added and copies it to the object's own
 * Text when it differs.
 */
#include "engine/text_join.h"

#include "engine/object.h"

namespace eng {

TextJoin& TextJoin::part(Text* t) {
  if (t) {
    t->setEnabled(false);
    pieces_.push_back({t->ref<Text>(), {}});
  }
  return *this;
}

TextJoin& TextJoin::words(std::string s) {
  pieces_.push_back({{}, std::move(s)});
  return *this;
}

std::string TextJoin::joined() const {
  std::string out;
  for (const Piece& p : pieces_) {
    // Fixed words have an empty handle; a destroyed piece also lands here and adds its empty
    // words.
    if (!p.text) {
      out += p.words;
      continue;
    }
    const Text* t = p.text.get();
    if (t && t->owner()->activeInHierarchy()) out += t->text;
  }
  return out;
}

void TextJoin::lateUpdate() {
  auto* own = obj().get<Text>();
  if (!own) return;
  std::string s = joined();
  if (s != own->text) own->text = std::move(s);
}

}  // namespace eng
