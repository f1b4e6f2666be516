// cg-autoplay: plays battles with the scripted player and prints one JSON
// line a battle. The data object and the data folder belong to the process,
// so parallel battles run in child processes, one battle each.
//
//   cg-autoplay --battle 1-2[:DEGREE] [--seeds 1-10] [--heroes Qishi,Fashi] [--level 5]
//               [--skills 1] [--cards 1,3@LV] [--buildings 1x10,12x3] [--basic-rules] [--fresh]
//               [--seconds S] [--jobs 6]
//   cg-autoplay --cases FILE [--basic-rules] [--jobs 6]
//                                          one case a line: S-R DEGREE SEED HEROES LEVEL SKILLS [CARDS]
// CARDS is the hand's card ids and their level (1,3@2); without it the save's hand is kept.
// Defence-line and card rounds are played in their own mode; --basic-rules plays
// every round with the basic rules. --buildings is a defence-line round's
// loadout (card x units, at most five cards); without it the player brings what
// a player has by then.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "auto_player.h"
#include "platform/log.h"

namespace {
using HT = GameData::HeroType;

bool heroByName(const std::string& s, HT& out) {
  static const std::pair<const char*, HT> names[] = {
      {"Qishi", HT::Qishi},       {"Dilong", HT::Dilong},     {"Tianlong", HT::Tianlong}, {"Tiejuren", HT::Tiejuren},
      {"Yuangu", HT::Yuangu},     {"Jujishou", HT::Jujishou}, {"Fashi", HT::Fashi},       {"Zhongjian", HT::Zhongjian}};
  for (auto& [n, h] : names)
    if (s == n) return out = h, true;
  return false;
}

bool parseHeroes(const std::string& s, std::vector<HT>& out) {
  out.clear();
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    HT h;
    if (!heroByName(item, h)) return false;
    out.push_back(h);
  }
  return !out.empty() && out.size() <= 3;
}

bool parseCards(const std::string& s, autoplay::BattleCase& c) {
  c.cards.clear();
  c.cardLevel = 1;
  std::string ids = s;
  if (const size_t at = s.find('@'); at != std::string::npos) {
    ids = s.substr(0, at);
    c.cardLevel = atoi(s.c_str() + at + 1);
    if (c.cardLevel < 1) return false;
  }
  std::stringstream ss(ids);
  std::string item;
  while (std::getline(ss, item, ',')) {
    const int id = atoi(item.c_str());
    if (id < 1 || id > 19) return false;
    c.cards.push_back(id);
  }
  return !c.cards.empty() && c.cards.size() <= 6;
}

// A defence-line loadout: 1x10,12x3 (card id x units in stock).
bool parseBuildings(const std::string& s, autoplay::BattleCase& c) {
  c.buildings.clear();
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    int id = 0, units = 0;
    char x = 0, extra = 0;
    if (sscanf(item.c_str(), "%d%c%d%c", &id, &x, &units, &extra) != 3 || x != 'x' || id < 1 || id > 19 ||
        units < 1 || units > 99)
      return false;
    for (const auto& b : c.buildings)
      if (b.id == id) return false;
    c.buildings.push_back({id, units});
  }
  return !c.buildings.empty() && c.buildings.size() <= 5;
}

// One level for every hero, or one per hero: 12/10/5.
bool parseLevels(const std::string& s, autoplay::BattleCase& c) {
  c.heroLevels.clear();
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, '/')) {
    char* end = nullptr;
    const long v = strtol(item.c_str(), &end, 10);
    if (item.empty() || *end || v < 0 || v > 1000) return false;
    c.heroLevels.push_back(int(v));
  }
  if (c.heroLevels.empty()) return false;
  c.heroLevel = c.heroLevels[0];
  if (c.heroLevels.size() == 1) c.heroLevels.clear();
  return true;
}

bool parseRound(const std::string& s, autoplay::BattleCase& c) {
  return sscanf(s.c_str(), "%d-%d:%d", &c.scene, &c.round, &c.degree) >= 2 && c.degree >= 1 && c.degree <= 3;
}

// The case's keys; they differ from the outcome's counts (skills, cards) so a
// line is one object with no key twice.
std::string describe(const autoplay::BattleCase& c, const std::string& heroes) {
  char buf[256];
  snprintf(buf, sizeof buf, "{\"round\":\"%d-%d\",\"degree\":%d,\"seed\":%u,\"heroes\":\"%s\",\"level\":%d,\"skillLevel\":%d",
           c.scene, c.round, c.degree, c.seed, heroes.c_str(), c.heroLevel, c.skillLevel);
  std::string out = buf;
  if (!c.heroLevels.empty()) {
    out += ",\"levels\":\"";
    for (size_t i = 0; i < c.heroLevels.size(); ++i) out += (i ? "/" : "") + std::to_string(c.heroLevels[i]);
    out += "\"";
  }
  if (!c.cards.empty()) {
    out += ",\"hand\":\"";
    for (size_t i = 0; i < c.cards.size(); ++i) out += (i ? "," : "") + std::to_string(c.cards[i]);
    out += "@" + std::to_string(c.cardLevel) + "\"";
  }
  if (!c.buildings.empty()) {
    out += ",\"buildings\":\"";
    for (size_t i = 0; i < c.buildings.size(); ++i)
      out += (i ? "," : "") + std::to_string(c.buildings[i].id) + "x" + std::to_string(c.buildings[i].units);
    out += "\"";
  }
  return out;
}

struct Job {
  autoplay::BattleCase c;
  std::string heroes;
};

// Runs the jobs in up to `jobs` children; each writes its line to a pipe.
int runAll(const std::vector<Job>& all, int jobs) {
  struct Running { pid_t pid; int fd; size_t index; };
  std::vector<Running> running;
  std::vector<std::string> lines(all.size());
  size_t next = 0;
  int failed = 0;
  auto reap = [&] {
    int status = 0;
    pid_t pid = wait(&status);
    for (size_t i = 0; i < running.size(); ++i) {
      if (running[i].pid != pid) continue;
      std::string text;
      char buf[4096];
      ssize_t n;
      while ((n = read(running[i].fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
      close(running[i].fd);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        ++failed;
        text = "\"result\":\"error\",\"error\":\"the battle process failed\"}";
      }
      const Job& j = all[running[i].index];
      std::string line = describe(j.c, j.heroes) + "," + text;
      fputs(line.c_str(), stdout);
      if (line.empty() || line.back() != '\n') fputc('\n', stdout);
      fflush(stdout);
      running.erase(running.begin() + long(i));
      return;
    }
  };
  while (next < all.size() || !running.empty()) {
    if (next < all.size() && int(running.size()) < jobs) {
      int fds[2];
      if (pipe(fds) != 0) return perror("pipe"), 1;
      fflush(stdout);
      pid_t pid = fork();
      if (pid < 0) return perror("fork"), 1;
      if (pid == 0) {
        close(fds[0]);
        const Job& j = all[next];
        const std::string dir = "/tmp/cg-autoplay-" + std::to_string(getpid());
        autoplay::BattleOutcome o = autoplay::playBattle(j.c, dir);
        std::string body = o.json().substr(1) + "\n";  // joins the case's fields
        if (write(fds[1], body.data(), body.size()) < 0) _exit(1);
        _exit(0);
      }
      close(fds[1]);
      running.push_back({pid, fds[0], next});
      ++next;
      continue;
    }
    reap();
  }
  return failed ? 1 : 0;
}

void usage() {
  fputs("usage: cg-autoplay --battle S-R[:DEGREE] [--seeds A-B] [--heroes K,K,K] [--level N] [--skills N]\n"
        "                   [--cards 1,3@LV] [--buildings 1x10,12x3] [--basic-rules] [--fresh] [--seconds S]\n"
        "                   [--jobs N]\n"
        "       cg-autoplay --cases FILE [--basic-rules] [--jobs N]\n"
        "                   (lines: S-R DEGREE SEED HEROES LEVEL SKILLS [CARDS])\n",
        stderr);
}
}  // namespace

int main(int argc, char** argv) {
  autoplay::BattleCase base;
  std::string heroes = "Qishi", casesFile;
  unsigned seedFrom = 1, seedTo = 1;
  int jobs = 6;
  bool haveRound = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--battle" && value(v)) {
      if (!parseRound(v, base)) return usage(), 2;
      haveRound = true;
    } else if (a == "--seeds" && value(v)) {
      if (sscanf(v.c_str(), "%u-%u", &seedFrom, &seedTo) == 1) seedTo = seedFrom;
    } else if (a == "--heroes" && value(v)) {
      heroes = v;
    } else if (a == "--level" && value(v)) {
      if (!parseLevels(v, base)) return fprintf(stderr, "cg-autoplay: --level takes N or N/N/N: %s\n", v.c_str()), 2;
    } else if (a == "--skills" && value(v)) {
      base.skillLevel = atoi(v.c_str());
    } else if (a == "--cards" && value(v)) {
      if (!parseCards(v, base)) return fprintf(stderr, "cg-autoplay: --cards takes ids 1-19 and @LEVEL: %s\n", v.c_str()), 2;
    } else if (a == "--buildings" && value(v)) {
      if (!parseBuildings(v, base))
        return fprintf(stderr, "cg-autoplay: --buildings takes ID x UNITS, at most five cards: %s\n", v.c_str()), 2;
    } else if (a == "--basic-rules") {
      base.basicRules = true;
    } else if (a == "--fresh") {
      base.freshSave = true;
    } else if (a == "--seconds" && value(v)) {
      base.maxSeconds = float(atof(v.c_str()));  // a short probe: after S s of game time it ends as a stall
      if (!(base.maxSeconds > 0))
        return fprintf(stderr, "cg-autoplay: --seconds takes a time above 0: %s\n", v.c_str()), 2;
    } else if (a == "--jobs" && value(v)) {
      jobs = std::max(1, atoi(v.c_str()));
    } else if (a == "--cases" && value(v)) {
      casesFile = v;
    } else {
      return usage(), 2;
    }
  }
  std::vector<Job> all;
  if (!casesFile.empty()) {
    std::ifstream in(casesFile);
    if (!in) return fprintf(stderr, "cg-autoplay: cannot read %s\n", casesFile.c_str()), 2;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      if (line.empty() || line[0] == '#') continue;
      std::istringstream ls(line);
      std::string round, hs, lvs;
      Job j;
      ls >> round >> j.c.degree >> j.c.seed >> hs >> lvs >> j.c.skillLevel;
      if (!parseLevels(lvs, j.c)) {
        fprintf(stderr, "cg-autoplay: %s line %d: bad level %s (N or N/N/N)\n", casesFile.c_str(), n, lvs.c_str());
        return 2;
      }
      const int degree = j.c.degree;
      std::string cs;
      const bool ok = bool(ls);
      if (ok && (ls >> cs) && !parseCards(cs, j.c)) {
        fprintf(stderr, "cg-autoplay: %s line %d: bad cards %s (ids 1-19, then @LEVEL)\n", casesFile.c_str(), n, cs.c_str());
        return 2;
      }
      if (!ok || !parseRound(round, j.c) || !parseHeroes(hs, j.c.heroes)) {
        fprintf(stderr, "cg-autoplay: %s line %d: expected S-R DEGREE SEED HEROES LEVEL SKILLS\n", casesFile.c_str(), n);
        return 2;
      }
      j.c.degree = degree;
      j.c.basicRules = base.basicRules;
      j.heroes = hs;
      all.push_back(j);
    }
  } else {
    if (!haveRound) return usage(), 2;
    if (!parseHeroes(heroes, base.heroes)) return fprintf(stderr, "cg-autoplay: unknown hero in %s\n", heroes.c_str()), 2;
    for (unsigned s = seedFrom; s <= seedTo; ++s) {
      Job j{base, base.freshSave ? "fresh" : heroes};
      j.c.seed = s;
      all.push_back(j);
    }
  }
  plat::setLogLevel(plat::LogLevel::Error);
  return runAll(all, jobs);
}
