#pragma once
// The pick-one-of-three bonus offer ("sanOne": three choose one). Draws three
// bonuses from the pools by the crystal skills taken so far, pauses the game
// while they are shown and applies the one picked through the crystal.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class sanOneMgr : public eng::Component {
 public:
  struct skIns {
    int type = 0;  // family id X0
    int lv = 0;    // 0-5
  };
  enum class State { hidden, shown, paused, closing };

  int nowSelID = 0;
  std::vector<eng::Ref<eng::SceneObject>> lsBeans;  // the three choice cards, in display order
  std::vector<skIns> lsSelSkill;
  std::vector<int> lsSeled;    // common bonuses taken
  std::vector<int> lsThisSan;  // the current offer (up to three)
  std::vector<int> lsCmPool, lsSkPool, lstmpool;
  std::vector<int> lsTaken;    // every bonus picked, in order

  void start() override;
  // Draws and shows an offer; false when none opens now (one is open, which
  // queues this one, or every pool is empty).
  bool beanShowById();
  void selSange();
  void handClick(int id);
  void shutSan(float time, int id);
  State state() const { return state_; }
  // A pick is taken only once the panel has settled: paused and popped in
  // (kSettle s of real time since it showed), so a tap meant for the field
  // as it appears picks nothing unseen.
  static constexpr double kSettle = 0.3;
  bool takesTaps() const;
  int queued() const { return queued_; }

  // The draw by the taken skills, over any random source (tests seed it).
  using Draw = std::function<int(int count)>;  // an index 0..count-1
  static std::vector<int> drawOffer(const std::vector<skIns>& taken, const std::vector<int>& skPool,
                                    const std::vector<int>& cmPool, const Draw& draw);
  static std::vector<int> skillFamilies(int sceneNum);
  static std::vector<int> commonPool();

 private:
  State state_ = State::hidden;
  double shownAt_ = 0;  // real time the open offer showed
  int queued_ = 0;
};
