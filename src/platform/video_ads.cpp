/*
 * Plays the part of an advertising SDK with timers instead of real videos. One state machine takes
 * a request from loading to ready, another takes the screen from playing to ended to hidden, and
 * tick() advances both. Calls change the state at once but only queue their notifications, which
 * tick() delivers in order at its end. A listener therefore finds the state already changed when
 * it is called.
 */
#include "platform/video_ads.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/settings.h"

namespace plat {
namespace {
// The first two codes go to onLoadError, the third to onShowFailed and the last to onVideoError.
constexpr int kNotSetUp = 40001;
constexpr int kNoFill = 20001;
constexpr int kShowFailed = 40002;
constexpr int kPlayFailed = 50001;
}  // namespace

LocalVideoOptions localVideoOptions(const Settings& s) {
  LocalVideoOptions o;
  o.forceFailure = s.forceVideoFailure;
  return o;
}

LocalRewardVideo::LocalRewardVideo(LocalVideoOptions options) : opt_(std::move(options)) {}

// A refused call leaves an earlier successful set-up in force.
bool LocalRewardVideo::setUp(const VideoAdConfig& config) {
  if (config.appId.empty()) {
    logWarn("video: set-up without an application id");
    return false;
  }
  config_ = config;
  setUp_ = true;
  logInfo("video: set up for ", config.appName, " (", config.appId, ")");
  return true;
}

void LocalRewardVideo::load(const VideoAdRequest& request, std::shared_ptr<RewardVideoLoadListener> listener) {
  if (!setUp_) {
    post([listener] {
      if (listener) listener->onLoadError(kNotSetUp, "广告服务未初始化");
    });
    return;
  }
  // A new request replaces the one loading or cached.
  request_ = request;
  // Notifications already queued hold their own pointer, so they still reach the previous
  // listener.
  loadListener_ = std::move(listener);
  cache_ = Cache::Loading;
  cacheTimer_ = 0;
  if (config_.debugLog) logDebug("video: loading unit ", request.adUnitId);
}

bool LocalRewardVideo::show(std::shared_ptr<RewardVideoInteractionListener> listener) {
  // Checking the phase too matters because a new video can be loaded and become ready while one is
  // still on screen.
  if (cache_ != Cache::Ready || screen_.phase != VideoScreen::Phase::Hidden) return false;
  // The video is used up even when the show is then forced to fail; another needs a new load().
  cache_ = Cache::None;
  showListener_ = std::move(listener);
  // Kept apart from request_, which a load() during playback overwrites; the reward must come from
  // the video on screen.
  playing_ = request_;
  auto l = showListener_;
  if (opt_.forceFailure == "show") {
    post([l] {
      if (l) l->onShowFailed(kShowFailed, "视频展示失败");
    });
    showListener_.reset();
    return true;
  }
  screen_.phase = VideoScreen::Phase::Playing;
  screen_.secondsLeft = opt_.videoSeconds;
  screen_.landscape = playing_.orientation == VideoOrientation::Landscape;
  playedSeconds_ = 0;
  VideoShowInfo info{0, playing_.adUnitId, "local"};
  post([l, info] {
    if (l) l->onShown(info);
  });
  return true;
}

void LocalRewardVideo::showNotice(const std::string& text) {
  screen_.notice = text;
  noticeLeft_ = opt_.noticeSeconds;
}

// Posts onSkipped alone: onCompleted and onRewardVerified come only from a countdown that runs out
// in tick(). The listener is kept for close().
void LocalRewardVideo::skip() {
  if (screen_.phase != VideoScreen::Phase::Playing) return;
  screen_.phase = VideoScreen::Phase::Ended;
  screen_.secondsLeft = 0;
  auto l = showListener_;
  post([l] {
    if (l) l->onSkipped();
  });
}

void LocalRewardVideo::close() {
  if (screen_.phase == VideoScreen::Phase::Hidden) return;
  // Copied first, because stopPlayback() drops the member.
  auto l = showListener_;
  stopPlayback();
  post([l] {
    if (l) l->onClosed();
  });
}

void LocalRewardVideo::clickBar() {
  if (screen_.phase == VideoScreen::Phase::Hidden) return;
  auto l = showListener_;
  post([l] {
    if (l) l->onBarClick();
  });
}

void LocalRewardVideo::stopPlayback() {
  screen_.phase = VideoScreen::Phase::Hidden;
  screen_.secondsLeft = 0;
  showListener_.reset();
}

void LocalRewardVideo::tick(double dt) {
  if (noticeLeft_ > 0 && (noticeLeft_ -= dt) <= 0) screen_.notice.clear();

  if (cache_ == Cache::Loading || cache_ == Cache::Loaded) {
    cacheTimer_ += dt;
    auto l = loadListener_;
    if (cache_ == Cache::Loading && cacheTimer_ >= opt_.loadSeconds) {
      if (opt_.forceFailure == "load") {
        cache_ = Cache::None;
        post([l] {
          if (l) l->onLoadError(kNoFill, "暂无可用广告");
        });
      } else {
        cache_ = Cache::Loaded;
        post([l] {
          if (l) l->onLoaded();
        });
      }
    }
    // Not an else: one long step can pass both limits and post onLoaded, then onCached. With the
    // default times the limits are 1.0 and 1.5 seconds after load().
    if (cache_ == Cache::Loaded && cacheTimer_ >= opt_.loadSeconds + opt_.cacheSeconds) {
      cache_ = Cache::Ready;
      post([l] {
        if (l) l->onCached();
      });
    }
  }

  if (screen_.phase == VideoScreen::Phase::Playing) {
    playedSeconds_ += dt;
    screen_.secondsLeft = std::max(0.0, opt_.videoSeconds - playedSeconds_);
    auto l = showListener_;
    // Tested before the end of the countdown, so a step long enough to reach both counts as a
    // failure, without a reward.
    if (opt_.forceFailure == "play" && playedSeconds_ >= opt_.failAfterSeconds) {
      // The video breaks off: no close notification follows.
      stopPlayback();
      post([l] {
        if (l) l->onVideoError(kPlayFailed, "视频播放失败");
      });
    } else if (screen_.secondsLeft <= 0) {
      // The screen stays up and the listener stays set until close(), which sends onClosed.
      screen_.phase = VideoScreen::Phase::Ended;
      VideoAdRequest r = playing_;
      post([l, r] {
        if (!l) return;
        l->onCompleted();
        l->onRewardVerified(true, r.rewardAmount, r.rewardName);
      });
    }
  }

  // Listeners may call back into the service; what they cause waits a step.
  auto ready = std::move(queue_);
  queue_.clear();
  for (auto& fn : ready) fn();
}

}  // namespace plat
