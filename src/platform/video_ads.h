#pragma once
// Rewarded videos: the interface the game expects of an advertising SDK, and
// a local stand-in for desktops that have none. Everything here runs on the
// main thread: notifications are queued and handed to the listeners from
// tick(), never from inside the call that caused them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct VideoAdConfig {
  std::string appId;
  std::string appName;
  bool debugLog = true;
};

enum class VideoOrientation { Landscape, Portrait };

struct VideoAdRequest {
  std::string adUnitId;
  VideoOrientation orientation = VideoOrientation::Landscape;
  bool express = true;
  std::string rewardName;
  int rewardAmount = 0;
  std::string userId;
  std::string customData;
};

// What the SDK tells about the video that started.
struct VideoShowInfo {
  double price = 0;
  std::string adUnitId;
  std::string network;
};

class RewardVideoLoadListener {
 public:
  virtual ~RewardVideoLoadListener() = default;
  virtual void onLoadError(int code, const std::string& message) = 0;
  virtual void onLoaded() = 0;  // arrived, not showable yet
  virtual void onCached() = 0;  // may be shown now
};

class RewardVideoInteractionListener {
 public:
  virtual ~RewardVideoInteractionListener() = default;
  virtual void onShown(const VideoShowInfo&) {}
  virtual void onBarClick() {}
  virtual void onCompleted() {}
  virtual void onSkipped() {}
  virtual void onRewardVerified(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
  virtual void onRenderFail(int /*code*/, const std::string& /*message*/) {}
  virtual void onVideoError(int /*code*/, const std::string& /*message*/) {}
  virtual void onShowFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void onClosed() {}
};

class RewardVideoService {
 public:
  virtual ~RewardVideoService() = default;
  virtual bool setUp(const VideoAdConfig& config) = 0;
  virtual bool isSetUp() const = 0;
  // Requests one video; the listener hears how it went.
  virtual void load(const VideoAdRequest& request, std::shared_ptr<RewardVideoLoadListener> listener) = 0;
  virtual bool isReady() const = 0;
  // Shows the loaded video; false (nothing shown) when none is ready.
  virtual bool show(std::shared_ptr<RewardVideoInteractionListener> listener) = 0;
  // The SDK's short notice over the game.
  virtual void showNotice(const std::string& text) = 0;
  // Main thread, once per step (real time: videos play while the game pauses).
  virtual void tick(double dt) = 0;
};

// What the full-screen overlay of the stand-in draws; the overlay watches it.
struct VideoScreen {
  enum class Phase { Hidden, Playing, Ended };
  Phase phase = Phase::Hidden;
  double secondsLeft = 0;  // countdown while playing
  bool landscape = true;
  std::string notice;      // empty: no notice shown
};

struct LocalVideoOptions {
  double loadSeconds = 1.0;     // request to "loaded"
  double cacheSeconds = 0.5;    // "loaded" to "cached"
  double videoSeconds = 5.0;    // length of the countdown
  double failAfterSeconds = 1.0;  // forced playback failure after this long
  double noticeSeconds = 2.0;
  // "" normal, "load" every load fails, "show" every show fails,
  // "play" every video breaks off while playing.
  std::string forceFailure;
};

struct Settings;
// The stand-in's defaults with the failure forced by the settings, if any.
LocalVideoOptions localVideoOptions(const Settings& s);

class LocalRewardVideo : public RewardVideoService {
 public:
  explicit LocalRewardVideo(LocalVideoOptions options = {});

  bool setUp(const VideoAdConfig& config) override;
  bool isSetUp() const override { return setUp_; }
  void load(const VideoAdRequest& request, std::shared_ptr<RewardVideoLoadListener> listener) override;
  bool isReady() const override { return cache_ == Cache::Ready; }
  bool show(std::shared_ptr<RewardVideoInteractionListener> listener) override;
  void showNotice(const std::string& text) override;
  void tick(double dt) override;

  // The overlay's buttons. Skip ends the video early (it still counts as
  // watched); close leaves it, granting nothing unless it ended or was skipped.
  void skip();
  void close();
  void clickBar();
  const VideoScreen& screen() const { return screen_; }
  LocalVideoOptions& options() { return opt_; }

 private:
  enum class Cache { None, Loading, Loaded, Ready };
  void post(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
  void stopPlayback();

  LocalVideoOptions opt_;
  VideoAdConfig config_;
  bool setUp_ = false;
  Cache cache_ = Cache::None;
  double cacheTimer_ = 0;
  VideoAdRequest request_;   // the one loading or cached
  VideoAdRequest playing_;   // the one on screen
  std::shared_ptr<RewardVideoLoadListener> loadListener_;
  std::shared_ptr<RewardVideoInteractionListener> showListener_;
  double playedSeconds_ = 0;
  double noticeLeft_ = 0;
  VideoScreen screen_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace plat
