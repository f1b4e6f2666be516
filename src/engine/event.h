#pragma once
// A multicast notification with a sender and an arguments record.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

class SceneObject;

template <class Args>
class Event {
 public:
  using Handler = std::function<void(SceneObject* sender, const Args& args)>;
  // Returns a token for unsubscribe.
  int subscribe(Handler h) {
    handlers_.emplace_back(++next_, std::move(h));
    return next_;
  }
  void unsubscribe(int token) {
    std::erase_if(handlers_, [&](const auto& p) { return p.first == token; });
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  void invoke(SceneObject* sender, const Args& args) const {
    auto copy = handlers_;  // handlers may unsubscribe while running
    for (auto& [id, h] : copy) h(sender, args);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 0;
};

}  // namespace eng
