#pragma once
// Notifications from the advertising service, queued from whatever thread
// raised them and run on the main thread, in the order raised.
#include <functional>
#include <mutex>
#include <vector>

class NoticeQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mu_);
    queue_.push_back(std::move(fn));
  }
  // Main thread: runs what arrived so far. What they post waits for the next call.
  void drain() {
    std::vector<std::function<void()>> ready;
    {
      std::lock_guard<std::mutex> lock(mu_);
      ready.swap(queue_);
    }
    for (auto& fn : ready) fn();
  }

 private:
  std::mutex mu_;
  std::vector<std::function<void()>> queue_;
};
