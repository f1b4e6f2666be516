/*
 * Checks which links plat::openUrl passes on to the system and how the quit flag behaves. The
 * fixture swaps the process launcher for one that records its arguments and reports success, so no
 * browser starts and a test can compare the exact command.
 */
#include <gtest/gtest.h>

#include "platform/app_control.h"
#include "platform/url.h"

namespace {

class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds this, so TearDown must take it out before the fixture is destroyed.
    plat::setProcessLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  void TearDown() override { plat::setProcessLauncher(nullptr); }
  std::vector<std::vector<std::string>> launched;
};

TEST_F(OpenUrl, WebLinksGoToTheOpenerAsOneArgument) {
  // Shell syntax has to arrive unchanged as one argument.
  const std::string tricky = "https://example.com/a?b=1&c=$(touch${IFS}x);rm&d=`id`";
  for (const std::string& url : {std::string("http://example.com/"), std::string("HTTPS://example.com"), tricky}) {
    launched.clear();
    ASSERT_TRUE(plat::openUrl(url)) << url;
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST_F(OpenUrl, OtherLinksAreRefused) {
  for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "https://",
                          "http:///path", "https://example.com/a b", "https://example.com/\n--help", "-https://x",
                          "mailto:a@b.c", "httpx://example.com"}) {
    EXPECT_FALSE(plat::openUrl(url)) << url;
  }
  EXPECT_TRUE(launched.empty());
}

TEST(AppControl, QuitRequestIsSticky) {
  // The flag outlives a test, so it is cleared on both sides.
  plat::resetQuitRequest();
  EXPECT_FALSE(plat::quitRequested());
  plat::requestQuit();
  plat::requestQuit();
  EXPECT_TRUE(plat::quitRequested());
  plat::resetQuitRequest();
}

}  // namespace
