/*
 * Loads and shows one rewarded video at a time and passes the earned reward on to gomore. The
 * service reports to the two listeners, which do not touch the example but queue the work; it runs
 * when the queue is drained. A cached video sets rewardVideoAdLoadSuccess, ShowRewardAd uses it
 * up, onEarned sets giveReward, and onClosed finally hands out the reward for rewType.
 */
#include "economy/RewardVideoAdExample.h"

#include "data/SingtonData.h"
#include "economy/gomore.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {
using Self = std::weak_ptr<RewardVideoAdExample*>;

// Runs fn on the example later, on the main thread, if it still exists.
template <class F>
void queued(const std::shared_ptr<NoticeQueue>& q, const Self& self, F fn) {
  // The weak reference is locked when the notice runs, not when it is posted, so a notice still
  // waiting when the example goes away does nothing.
  q->post([self, fn] {
    if (auto p = self.lock()) fn(**p);
  });
}

// Lives with the service while a load is under way. It shares ownership of the queue but holds
// just a weak link to the example, so it does not keep the example alive.
class LoadListener : public plat::RewardVideoLoadListener {
 public:
  LoadListener(std::shared_ptr<NoticeQueue> q, Self s) : q_(std::move(q)), s_(std::move(s)) {}
  void onLoadError(int code, const std::string& m) override {
    // code and m are copied into the notice, because the caller's string may be gone by the time
    // it runs.
    queued(q_, s_, [code, m](RewardVideoAdExample& e) { e.onLoadError(code, m); });
  }
  void onLoaded() override {
    // Changes the state text only; a video counts as ready to show from onCached.
    queued(q_, s_, [](RewardVideoAdExample& e) { e.state = "loaded"; });
  }
  void onCached() override {
    queued(q_, s_, [](RewardVideoAdExample& e) { e.onCached(); });
  }

 private:
  std::shared_ptr<NoticeQueue> q_;
  Self s_;
};

// Follows one showing, with the same shared queue and weak link as the load listener.
class ShowListener : public plat::RewardVideoInteractionListener {
 public:
  ShowListener(std::shared_ptr<NoticeQueue> q, Self s) : q_(std::move(q)), s_(std::move(s)) {}
  void onShown(const plat::VideoShowInfo& i) override {
    queued(q_, s_, [i](RewardVideoAdExample& e) { e.onShown(i); });
  }
  void onBarClick() override {
    queued(q_, s_, [](RewardVideoAdExample& e) {
      e.state = "bar click";
      e.sdk().showNotice("广告点击");
    });
  }
  void onCompleted() override {
    // Completed and skipped both lead to onEarned and differ just in the state text they leave.
    queued(q_, s_, [](RewardVideoAdExample& e) { e.onEarned("completed"); });
  }
  void onSkipped() override {
    queued(q_, s_, [](RewardVideoAdExample& e) { e.onEarned("skipped"); });
  }
  void onRewardVerified(bool ok, int amount, const std::string& name) override {
    // Logged directly on the calling thread; the reward does not depend on this notice.
    plat::logDebug("video: reward verified ", ok, " ", amount, " ", name);
  }
  void onRenderFail(int code, const std::string& m) override { plat::logDebug("video: render failed ", code, " ", m); }
  void onVideoError(int code, const std::string& m) override {
    queued(q_, s_, [code, m](RewardVideoAdExample& e) { e.onVideoError(code, m); });
  }
  void onShowFailed(int code, const std::string& m) override {
    queued(q_, s_, [code, m](RewardVideoAdExample& e) { e.onShowFailed(code, m); });
  }
  void onClosed() override {
    queued(q_, s_, [](RewardVideoAdExample& e) { e.onClosed(); });
  }

 private:
  std::shared_ptr<NoticeQueue> q_;
  Self s_;
};

// Gives null both when the object is gone and when it carries no gomore, so callers need one test.
gomore* gomoreOf(const eng::Ref<eng::SceneObject>& o) { return o ? o->get<gomore>() : nullptr; }
}  // namespace

RewardVideoAdExample::RewardVideoAdExample(std::shared_ptr<plat::RewardVideoService> sdk) : sdk_(std::move(sdk)) {}

void RewardVideoAdExample::loadRewardAd(bool heng, bool ex) {
  const plat::Settings& s = plat::settings();
  plat::VideoAdRequest r;
  // Without ex the normal portrait unit is used whatever heng says; with ex, heng picks landscape
  // over the express portrait unit. The orientation follows the same rule: heng = true with ex =
  // false still asks for portrait.
  r.adUnitId = !ex ? s.adUnitPortraitNormal : heng ? s.adUnitLandscape : s.adUnitPortraitExpress;
  r.orientation = heng && ex ? plat::VideoOrientation::Landscape : plat::VideoOrientation::Portrait;
  r.express = ex;
  r.rewardName = "金币";
  r.rewardAmount = 3;
  r.userId = s.adUserId;
  r.customData = s.adCustomData;
  sdk_->load(r, std::make_shared<LoadListener>(queue_, Self(self_)));
  // A fresh load starts with no reward earned.
  giveReward = false;
}

bool RewardVideoAdExample::ShowRewardAd(int rewtype, eng::Ref<eng::SceneObject> gm) {
  // Kept for later: onClosed needs the type and the receiver when the video ends, long after this
  // call has returned.
  rewType = rewtype;
  groMgr = gm;
  // Both must agree: our own mark from onCached and the service's current answer.
  if (!rewardVideoAdLoadSuccess || !sdk_->isReady()) {
    plat::logInfo("video: none ready to show");
    sdk_->showNotice("请先加载广告或等广告加载完成");
    return false;
  }
  bool shown = sdk_->show(std::make_shared<ShowListener>(queue_, Self(self_)));
  // A cached video serves one showing, so the mark is dropped whether or not show succeeded; the
  // next onCached sets it again.
  rewardVideoAdLoadSuccess = false;
  return shown;
}

void RewardVideoAdExample::onLoadError(int code, const std::string& msg) {
  state = "load error";
  plat::logWarn("video: load error ", code, " ", msg);
}

void RewardVideoAdExample::onCached() {
  state = "cached";
  // The only place where the mark is set, and so the gate for ShowRewardAd.
  rewardVideoAdLoadSuccess = true;
}

void RewardVideoAdExample::onShown(const plat::VideoShowInfo& info) {
  state = "shown";
  rewardVideoAdLoadSuccess = false;
  plat::logDebug("video: shown, unit ", info.adUnitId, " on ", info.network, " at ", info.price);
  // Counted once the video really shows, not when a button asks for one.
  if (SingtonData::hasInstance()) SingtonData::getInstance().upJobFishData(16);
}

void RewardVideoAdExample::onEarned(const char* how) {
  state = how;
  // Only notes that the reward is due; it is handed out in onClosed.
  giveReward = true;
}

void RewardVideoAdExample::onVideoError(int code, const std::string& msg) {
  state = "video error";
  plat::logError("video: error ", code, " ", msg);
  sdk_->showNotice(" <Vedio> ...error code:" + std::to_string(code) + ",errMsg:" + msg);
  // A playback error forfeits the reward, even if it was already marked as earned, and then asks
  // for another video.
  giveReward = false;
  if (auto* g = gomoreOf(groMgr)) g->reloadVedio();
}

void RewardVideoAdExample::onShowFailed(int code, const std::string& msg) {
  state = "show failed";
  plat::logWarn("video: show failed ", code, " ", msg);
  // Nothing will close: free the marks so the loader asks for the next video.
  giveReward = false;
  if (auto* g = gomoreOf(groMgr)) g->reloadVedio();
}

void RewardVideoAdExample::onClosed() {
  state = "closed";
  rewardVideoAdLoadSuccess = false;
  gomore* g = gomoreOf(groMgr);
  if (g) g->reloadVedio();
  // Closed without an earned reward: the next video has been requested and there is nothing to
  // give.
  if (!giveReward) return;
  giveReward = false;  // one reward per video, however the close is reported
  if (g) g->giveResard(rewType);
}
