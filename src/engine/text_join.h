#pragma once
// A count shown as one text although the game sets its pieces one by one (the
// number, its slash, its total): the pieces keep their texts (scripts and
// the dump read them) but are not drawn; the object's own Text shows them
// joined, with no gap of layout between them.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace eng {

class TextJoin : public Component {
 public:
  // Appends a piece whose text the game sets; it is no longer drawn itself.
  TextJoin& part(Text* t);
  // Appends fixed words between the pieces.
  TextJoin& words(std::string s);
  // The joined text of the pieces that show (a piece on a hidden object is left out).
  std::string joined() const;

  void start() override { lateUpdate(); }
  void lateUpdate() override;

 private:
  struct Piece {
    Ref<Text> text;
    std::string words;
  };
  std::vector<Piece> pieces_;
};

}  // namespace eng
