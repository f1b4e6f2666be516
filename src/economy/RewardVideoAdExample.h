#pragma once
// RewardVideoAdExample: the rewarded-video calls of the advertising service
// and its two listeners, for gomore. The listeners queue what they hear;
// gomore runs the queue on the main thread every step.
#include <memory>
#include <string>

#include "economy/NoticeQueue.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "platform/video_ads.h"

class RewardVideoAdExample {
 public:
  explicit RewardVideoAdExample(std::shared_ptr<plat::RewardVideoService> sdk);

  eng::Ref<eng::SceneObject> groMgr;   // the gomore object that asked
  std::string state;                   // last notification (logged, read by nobody)
  bool rewardVideoAdLoadSuccess = false;  // a video is cached and may be shown
  bool giveReward = false;             // the video on screen has earned its reward
  int rewType = 0;

  plat::RewardVideoService& sdk() { return *sdk_; }
  std::shared_ptr<plat::RewardVideoService> sdkPtr() const { return sdk_; }
  // Asks for a video: landscape express, portrait express or portrait normal.
  void loadRewardAd(bool heng, bool ex);
  // Shows the cached video for reward type `rewtype`; false (with the
  // service's notice when it had none ready) when nothing was shown.
  bool ShowRewardAd(int rewtype, eng::Ref<eng::SceneObject> gm);
  // Main thread: hands the queued notifications to their handlers.
  void deliver() { queue_->drain(); }

  // What the listeners heard, on the main thread.
  void onLoadError(int code, const std::string& msg);
  void onCached();
  void onShown(const plat::VideoShowInfo& info);
  void onEarned(const char* how);
  void onVideoError(int code, const std::string& msg);
  void onShowFailed(int code, const std::string& msg);
  void onClosed();

 private:
  std::shared_ptr<plat::RewardVideoService> sdk_;
  std::shared_ptr<NoticeQueue> queue_ = std::make_shared<NoticeQueue>();
  // Listeners hold the queue and a weak handle on this object's life.
  std::shared_ptr<RewardVideoAdExample*> self_ = std::make_shared<RewardVideoAdExample*>(this);
};
