#pragma once
// A tiny HTTP server on 127.0.0.1 for client tests: one thread, one
// connection at a time, canned answers by path. Nothing leaves the machine.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <map>
#include <string>
#include <thread>

namespace cgtest {

class LoopbackServer {
 public:
  // path -> the whole raw answer (status line, headers, blank line, body).
  explicit LoopbackServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
    listen(fd_, 8);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    if (!answers_.empty()) th_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    if (th_.joinable()) th_.join();
    close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // A "Date" header line with the time now: the game takes the first answer
  // of a start only within a day of the device clock.
  static std::string dateNow() {
    std::time_t t = std::time(nullptr);
    std::tm g{};
    gmtime_r(&t, &g);
    char b[64];
    std::strftime(b, sizeof b, "Date: %a, %d %b %Y %H:%M:%S GMT\r\n", &g);
    return b;
  }

  static std::string answer(int status, const std::string& reason, const std::string& headers,
                            const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string req;
      char buf[1024];
      while (req.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, size_t(n));
      }
      // "GET /path HTTP/1.1"
      auto sp1 = req.find(' '), sp2 = req.find(' ', sp1 + 1);
      std::string path = sp1 == std::string::npos ? "" : req.substr(sp1 + 1, sp2 - sp1 - 1);
      auto it = answers_.find(path);
      std::string out = it != answers_.end() ? it->second : answer(404, "Not Found", "", "");
      send(c, out.data(), out.size(), MSG_NOSIGNAL);
      close(c);
    }
  }
  std::map<std::string, std::string> answers_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread th_;
};

}  // namespace cgtest
