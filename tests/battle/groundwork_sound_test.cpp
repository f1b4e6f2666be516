// Sound by id: which ids play, the two switches, and the three music sources.
#include <memory>

#include "battle/effects/AudioManager.h"
#include "battle/director/battle_access.h"
#include "battle_fixture.h"
#include "engine/audio.h"

namespace {
// Remembers every voice and whether it still plays.
class Recorder : public eng::AudioBackend {
 public:
  struct Voice {
    std::string clip;
    bool loop, on;
  };
  std::vector<Voice> voices;
  // The returned id is the new size of the list, so ids start at 1 and voice v sits at index v -
  // 1. An id of 0 or one past the end names no voice.
  int play(const std::string& clip, bool loop, float) override {
    voices.push_back({clip, loop, true});
    return int(voices.size());
  }
  // A stopped voice is marked, not erased, so tests can still count every start since the last
  // clear.
  void stop(int v) override {
    if (v > 0 && v <= int(voices.size())) voices[v - 1].on = false;
  }
  bool isPlaying(int v) const override { return v > 0 && v <= int(voices.size()) && voices[v - 1].on; }
};

class Sound : public BattleWorld {
 protected:
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  AudioManager* am = nullptr;
  void SetUp() override {
    BattleWorld::SetUp();
    // The backend must be in place before the battle is entered, so that sounds started during
    // set-up reach rec.
    eng::world().setAudioBackend(rec);
    enter("1-2");
    am = battle::sound();
    ASSERT_NE(am, nullptr);
    // The HUD starts the battle music at set-up: each test starts from silence.
    am->stopAll();
    // Stopping a source says nothing about its loop flag, and expectMusic wants a silent source
    // unlooped, so the flags are reset by hand.
    for (auto* s : music()) s->loop = false;
    switches(true, true);
    // Clearing comes last: it drops the set-up voices from the counts and restarts the ids at 1.
    rec->voices.clear();
  }
  void switches(bool effects, bool music) {
    data().mysaveData.canPlayEffect = effects;
    data().mysaveData.canPlayBGM = music;
  }
  // The sources come in component order, and expectMusic relies on it: first track, second track,
  // boss.
  std::vector<eng::AudioSource*> music() {
    std::vector<eng::AudioSource*> out;
    for (auto& c : am->obj().components())
      if (auto* s = dynamic_cast<eng::AudioSource*>(c)) out.push_back(s);
    return out;
  }
  // Which of the three sources play, and looped.
  void expectMusic(bool a, bool b, bool boss) {
    auto m = music();
    // Without this check m[2] could be read past the end.
    ASSERT_EQ(m.size(), 3u);
    const bool want[3] = {a, b, boss};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(m[i]->isPlaying(), want[i]) << "source " << i;
      EXPECT_EQ(m[i]->loop, want[i]) << "source " << i;
    }
  }
};
}  // namespace

TEST_F(Sound, EffectIdBoundaries) {
  // Both sides of each edge are listed: 46 plays, 47 to 50 are silent, 51 plays again, and 73 is
  // the last that plays.
  const std::pair<int, bool> effects[] = {{0, false},  {1, true},   {46, true},  {47, false}, {48, false},
                                          {49, false}, {50, false}, {51, true},  {73, true},  {74, false}};
  for (auto [id, plays] : effects) {
    rec->voices.clear();
    am->playEffct(id);
    // ASSERT rather than EXPECT, because voices[0] is read next.
    ASSERT_EQ(rec->voices.size(), plays ? 1u : 0u) << id;
    if (plays) {
      EXPECT_EQ(rec->voices[0].clip, "effect_" + std::to_string(id));
    }
  }
  const std::pair<int, bool> second[] = {{0, false}, {1, true}, {35, true}, {36, false}, {39, false}, {40, false}};
  for (auto [id, plays] : second) {
    rec->voices.clear();
    am->playEff2(id);
    ASSERT_EQ(rec->voices.size(), plays ? 1u : 0u) << id;
    if (plays) {
      EXPECT_EQ(rec->voices[0].clip, "effAud_" + std::to_string(id));
    }
  }
}

TEST_F(Sound, SwitchesGateEffectsAndMusic) {
  switches(false, true);
  am->playEffct(26);
  am->playEff2(3);
  EXPECT_TRUE(rec->voices.empty());
  switches(true, false);
  // With music off, a refused start must also leave the loop flags unset, which expectMusic
  // checks.
  am->playBgm(1);
  am->playBGM();
  EXPECT_TRUE(rec->voices.empty());
  expectMusic(false, false, false);
  am->playEffct(26);
  EXPECT_EQ(rec->voices.size(), 1u);
}

TEST_F(Sound, BattleMusicSwitchesSources) {
  am->playBgm(1);
  expectMusic(true, false, false);
  am->playBgm(10);  // a boss arrives
  expectMusic(false, false, true);
  am->playBgm(2);
  expectMusic(false, true, false);
  am->playBgm(9);  // challenges have no battle music: nothing changes
  expectMusic(false, true, false);
  am->stopAll();
  // Only playing is checked here, since stopAll is not required to clear the loop flags.
  for (auto* s : music()) EXPECT_FALSE(s->isPlaying());
}

TEST_F(Sound, MusicRestartsFromTheStart) {
  // Asking again for the track already playing is a restart, not a no-op: the second call stops
  // voice 1 and starts voice 2.
  am->playBgm(1);
  am->playBgm(1);
  // Two starts of the first track, the first one stopped.
  ASSERT_EQ(rec->voices.size(), 2u);
  EXPECT_EQ(rec->voices[0].clip, "bgm1");
  EXPECT_FALSE(rec->voices[0].on);
  EXPECT_TRUE(rec->voices[1].on);
  EXPECT_TRUE(rec->voices[1].loop);
}

TEST_F(Sound, MenuMusicOnTheEffectSource) {
  am->playBGM();
  ASSERT_EQ(rec->voices.size(), 1u);
  EXPECT_EQ(rec->voices[0].clip, "bgmMenu");
  EXPECT_TRUE(rec->voices[0].on);
  am->StopBgm();
  EXPECT_FALSE(rec->voices[0].on);
  expectMusic(false, false, false);
}
