// Seeded mutation driver for the fuzz targets when libFuzzer is not used:
//   fuzz_X CORPUS_DIR SECONDS [SEED]
// Runs every corpus file, then mutated copies until the time is up. A crash or
// sanitizer report fails the run; the input is written to ./fuzz-crash-<target>.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Supplied by the fuzz target linked with this driver. run ignores its return value, so a target
// reports a failure by crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// Kept at file scope because a signal handler receives only the signal number.
std::string g_current;
const char* g_name = "fuzz";

void onCrash(int sig) {
  std::string path = std::string("fuzz-crash-") + g_name;
  if (FILE* f = fopen(path.c_str(), "wb")) {
    fwrite(g_current.data(), 1, g_current.size(), f);
    fclose(f);
  }
  fprintf(stderr, "fuzz: signal %d; input kept as %s\n", sig, path.c_str());
  // Restoring the default action before raising again lets the process end by the original signal,
  // so the caller sees a failed run.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void run(const std::string& input) {
  // Must come before the call, or onCrash would write the previous input.
  g_current = input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Texts that find edges of number and date parsers quickly.
const char* const kTokens[] = {"0", "-1", "2147483647", "2147483648", "-2147483649", "4294967297",
                               "9223372036854775807", "99999999999999999999", "1e20", "1e400", "-0", "nan",
                               "inf", "null", "true", "\"\"", "[]", "{}", ",", "\n", "\\", ":", " GMT",
                               "+08:00", "Dec", "31", "9999", "\xEF\xBB\xBF", "\xE3\x80\x80", "\r\n"};

// Takes s by value, so the corpus entry stays unchanged, and applies 1 to 6 random edits to it.
std::string mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& rng) {
  // Gives an index from 0 to n - 1, and 0 for n = 0, where the modulo would divide by zero.
  auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
  const int edits = 1 + int(rng() % 6);
  for (int e = 0; e < edits; ++e) {
    switch (rng() % 7) {
      case 0:  // flip a bit
        if (!s.empty()) s[pick(s.size())] ^= char(1u << (rng() % 8));
        break;
      case 1:  // random byte
        // The + 1 lets the byte also land at the very end, and makes an empty string work.
        s.insert(s.begin() + long(pick(s.size() + 1)), char(rng() % 256));
        break;
      case 2:  // delete a span
        if (!s.empty()) {
          size_t at = pick(s.size());
          // Removes 1 to 16 bytes without passing the end: with 3 left, pick gives 0 to 2, so 1 to
          // 3 go.
          s.erase(at, 1 + pick(std::min<size_t>(16, s.size() - at)));
        }
        break;
      case 3:  // token
        s.insert(pick(s.size() + 1), kTokens[pick(std::size(kTokens))]);
        break;
      case 4:  // replace a digit run with a token
        if (!s.empty()) {
          size_t at = pick(s.size());
          size_t end = at;
          while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.')) ++end;
          // In "a123b" with at = 2, "23" is replaced. If at is not on a digit or dot, the span is
          // empty and the token is simply inserted.
          s.replace(at, end - at, kTokens[pick(std::size(kTokens))]);
        }
        break;
      case 5:  // splice with another corpus entry
        if (!corpus.empty()) {
          const std::string& o = corpus[pick(corpus.size())];
          size_t from = pick(o.size() + 1);
          s.insert(pick(s.size() + 1), o.substr(from, pick(o.size() - from + 1)));
        }
        break;
      case 6:  // duplicate a span
        if (!s.empty()) {
          size_t at = pick(s.size());
          s.insert(pick(s.size() + 1), s.substr(at, 1 + pick(std::min<size_t>(64, s.size() - at))));
        }
        break;
    }
  }
  // Bounds the growth from insertions; corpus files replayed unmutated are not cut.
  if (s.size() > 65536) s.resize(65536);
  return s;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s CORPUS_DIR SECONDS [SEED]\n", argv[0]);
    return 2;
  }
  g_name = argv[0];
  // Drops the directories, so the crash file lands in the working directory: bin/fuzz_X gives
  // fuzz-crash-fuzz_X.
  if (const char* slash = std::strrchr(argv[0], '/')) g_name = slash + 1;
  // Installed before the corpus is replayed, so a crash on an unmutated file is saved too.
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onCrash);
  std::vector<std::string> corpus;
  for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    corpus.push_back(ss.str());
  }
  // One empty input keeps the modulo by corpus.size() below valid and gives mutate something to
  // grow.
  if (corpus.empty()) corpus.push_back("");
  for (const std::string& c : corpus) run(c);
  const double budget = std::atof(argv[2]);
  std::mt19937_64 rng(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20240310);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(budget);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    // Reads the clock once per 64 runs, so the last batch may pass the time limit. A budget of 0
    // replays only the corpus.
    for (int i = 0; i < 64; ++i, ++runs) run(mutate(corpus[rng() % corpus.size()], corpus, rng));
  }
  fprintf(stderr, "%s: %zu corpus inputs and %ld mutations, no crash\n", g_name, corpus.size(), runs);
  return 0;
}
