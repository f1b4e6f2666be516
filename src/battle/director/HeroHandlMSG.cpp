// The router's answer tables by tag. Monsters rely on them: the attacker
// count (code 2) is assigned with setHeroIns(2, n) and read with getHeroIns(2).
#include "battle/director/HeroHandlMSG.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/crystal/ShuijingManager.h"
#include "engine/object.h"
#include "heroes/base/HeroBase.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/units/fu_crystle.h"

namespace {
bool among(const std::string& tag, std::initializer_list<const char*> tags) {
  return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return tag == t; });
}
constexpr const char* kXiaolong = "Xiaolong";
}  // namespace

HeroBase* HeroHandlMSG::unit() const { return obj().get<HeroBase>(); }

// The little dragon is served by its own class. Other units need both a listed tag and a HeroBase;
// a tag outside the list, such as "Bing", drops the message silently.
void HeroHandlMSG::todoByMSG(int msgID) {
  const std::string& tag = obj().tag;
  if (tag == kXiaolong) {
    if (auto* x = obj().get<Xiaolong>()) x->doByMSG(msgID);
    return;
  }
  if (!among(tag, {"Qishi", "DiLong", "TieJuren", "Tianlong", "Jujishou", "Fashi", "Yuangu", "Zhongjian"})) return;
  if (HeroBase* h = unit()) h->doByMSG(msgID);
}

// Codes outside 1 to 4 are ignored. Code 1 for the little dragon goes through doByMSG and loses
// the level; everything else needs only a HeroBase, whatever its tag.
void HeroHandlMSG::todoByType(int msgID, int lv) {
  if (msgID < 1 || msgID > 4) return;
  if (msgID == 1 && obj().tag == kXiaolong) {
    if (auto* x = obj().get<Xiaolong>()) x->doByMSG(1);
    return;
  }
  if (HeroBase* h = unit()) h->todoByType(msgID, lv);
}

// Code 1 reads foucusCount_set, 2 the current count, 3 the life and 5 mainSkillCd. Life and
// cooldown are cut to whole numbers, so 7.9 reads as 7. An unknown code, an unlisted tag or an
// absent component also gives 0, which callers cannot tell from a real zero.
int HeroHandlMSG::getHeroIns(int which) {
  const std::string& tag = obj().tag;
  HeroBase* h = unit();
  switch (which) {
    case 1:
      if (h && among(tag, {"Qishi", "DiLong", "Tianlong", "TieJuren", "Cike", "Zhongjian", "Guiwu", "Jujishou",
                           "Fashi", "Bing"}))
        return h->foucusCount_set;
      return 0;
    case 2:
      if (tag == kXiaolong) {
        auto* x = obj().get<Xiaolong>();
        return x ? x->foucusCount : 0;
      }
      if (h && among(tag, {"Qishi", "DiLong", "Tianlong", "TieJuren", "Cike", "Zhongjian", "Guiwu", "Jujishou",
                           "Fashi", "Bing"}))
        return h->foucusCount;
      return 0;
    case 3:
    case 5:
      if (h && among(tag, {"Qishi", "DiLong", "TieJuren", "Tianlong", "Jujishou", "Fashi", "Zhongjian", "Guiwu"}))
        return which == 3 ? int(h->_life_now) : int(h->mainSkillCd);
      return 0;
    default:
      return 0;
  }
}

bool HeroHandlMSG::getHeroBollIns(int which) {
  if (which != 1) return false;
  HeroBase* h = unit();
  return h && among(obj().tag, {"Qishi", "DiLong", "TieJuren", "Tianlong", "Jujishou", "Fashi", "Zhongjian"}) &&
         h->Selected;
}

// Code 2 assigns and code 1 adds: from a count of 2, (1, -1) leaves 1 and (2, 3) leaves 3. The
// pointer lets both operations serve the little dragon and the heroes alike.
void HeroHandlMSG::setHeroIns(int which, int num) {
  if (which != 1 && which != 2) return;
  const std::string& tag = obj().tag;
  int* count = nullptr;
  if (tag == kXiaolong) {
    if (auto* x = obj().get<Xiaolong>()) count = &x->foucusCount;
  } else if (among(tag, {"Qishi", "DiLong", "Tianlong", "TieJuren", "Jujishou", "Fashi", "Zhongjian", "Yuangu",
                         "Bing"})) {
    if (HeroBase* h = unit()) count = &h->foucusCount;
  }
  if (!count) return;
  if (which == 2)
    *count = num;
  else
    *count += num;
}

// Falls through by component and not by tag. An object with neither class, such as the crystal,
// has no online flag and so counts as present.
bool HeroHandlMSG::onField() const {
  if (HeroBase* h = unit()) return h->isOnline;
  if (auto* x = obj().get<Xiaolong>()) return x->isOnline;
  return true;
}

// Crystal and turret are matched by tag first, and anything else is hit through its HeroBase. A
// hit without a sender or arguments is dropped, so receivers get both.
void HeroHandlMSG::BeDam(eng::SceneObject* sender, const EnemyArgsPtr& e) {
  if (!sender || !e) return;
  const std::string& tag = obj().tag;
  if (tag == "shuijing") {
    if (auto* s = obj().get<ShuijingManager>()) s->beDamaged(sender, e);
  } else if (tag == "Fushui") {
    if (auto* f = obj().get<fu_crystle>()) f->beDamaged(sender, e);
  } else if (HeroBase* h = unit()) {
    h->beDamaged(sender, e);
  }
}
