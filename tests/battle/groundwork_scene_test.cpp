// The Battle2 scene: tagged managers, the sound object's sources, the HUD
// panels at their paths, the floor and every effect template.
#include "battle/effects/AudioManager.h"
#include "battle/effects/CamManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/ui.h"

TEST_F(BattleWorld, ManagersOnTheirTaggedObjects) {
  enter("1-2");
  auto& w = eng::world();
  auto* cam = w.findWithTag(GameData::tagMainCamera);
  ASSERT_NE(cam, nullptr);
  EXPECT_NE(cam->get<CamManager>(), nullptr);
  EXPECT_NE(cam->get<cam_shake>(), nullptr);
  for (const std::string& tag : {GameData::tagSpwan, GameData::tagUi, GameData::tagEff, GameData::tagAudio,
                                 GameData::tagShuij, GameData::tagComm})
    EXPECT_NE(w.findWithTag(tag), nullptr) << tag;
  auto* au = w.findWithTag(GameData::tagAudio);
  EXPECT_EQ(au->name, "AudioManager");
  std::vector<std::string> clips;
  // The object carries components of several kinds, and the cast picks out the audio sources.
  // Their order is part of the check, so adding the same three clips in another order fails.
  for (auto& c : au->components())
    if (auto* s = dynamic_cast<eng::AudioSource*>(c)) clips.push_back(s->clip);
  EXPECT_EQ(clips, (std::vector<std::string>{"bgm1", "bgm2", "bgmBoss"}));
  auto* am = au->get<AudioManager>();
  ASSERT_TRUE(am->effectmusic);
  // The source for sound effects sits on a child object, which is why its clip does not appear in
  // the list of music clips above.
  EXPECT_EQ(am->effectmusic->obj().parent(), au);
  EXPECT_EQ(AudioManager::audiomanger.get(), am);
}

TEST_F(BattleWorld, HudPanelsAtTheirPaths) {
  enter("1-2");
  auto* canvas = eng::world().find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->tag, GameData::tagUi);
  EXPECT_NE(canvas->get<UIManager>(), nullptr);
  // Paths are relative to the canvas and name every node on the way, so renaming or moving a
  // parent breaks the paths beneath it. The list is a sample of the panels, with the number in a
  // name telling apart repeated parts such as heroes, skills and cards.
  for (const char* p :
       {"PanelTop/ButtonNX", "PanelTop/showZhao/Text", "PanelTop/showWave/Text", "PanelTop/btnPause",
        "PanelTop/startBtn", "PanelRight/MSKpanal/tiao1", "PanelRight/MSKpanal/bao3", "PanelRight/MSKpanal/zhe2",
        "panalRtDown/hero1/leftBtn_1", "panalRtDown/hero3/rightBtn_3", "panalRtDown/skill2/skHei2/skBtn_per_2",
        "panalCard3/card1/cb_p1_fu/cardBtn_per_1", "panalCard5", "panalCard6", "zhezhao1", "zhezhao2",
        "buzu", "piaozi", "puaseAll/effOn", "puaseAll/musiOff", "puaseAll/ps_cao_bing_left", "puaseAll/btnGoOn",
        "uiSuccess/sucBg1", "uiSuccess/fail_show", "uiSuccess/dropNode/drop3/Text", "uiSuccess/btnsFail/btnCotu",
        "uiSuccess/btnsFail/btnFback", "uiSuccess/btnsSuc/btnBack", "sanOneUI/soBean2/titil/fang", "sanOneBig/lb_show",
        "showTchNe61", "teach12"})
    EXPECT_NE(canvas->find(p), nullptr) << p;
  UIManager* ui = battle::ui();
  ASSERT_NE(ui, nullptr);
  // The manager's references must be the very objects found by path. A second panel of the same
  // name elsewhere would satisfy the path check but not this one.
  EXPECT_EQ(ui->showZhao.get(), canvas->find("PanelTop/showZhao"));
  EXPECT_EQ(ui->uiSuccess.get(), canvas->find("uiSuccess"));
  // This panel starts parked at a local height of 2200 and has to be there when the battle begins.
  EXPECT_EQ(ui->buzu->localPosition.y, 2200);
}

TEST_F(BattleWorld, FloorAndTemplates) {
  enter("1-2");
  auto* floor = eng::world().findWithTag("diban");
  ASSERT_NE(floor, nullptr);
  // The query must return the floor itself, so no other collider may win at the origin when a
  // battle starts.
  EXPECT_EQ(eng::raycastPoint({0, 0}), floor);
  EXPECT_NE(eng::world().find("scenObj1"), nullptr);
  EXPECT_EQ(eng::world().find("scenObj2"), nullptr);  // chapter 2 scenery stays hidden
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  // The names come from the manager's own list, so a name added there is covered without touching
  // this test. One without a template in the world is reported by name.
  for (const std::string& n : em->templateNames()) EXPECT_TRUE(eng::world().hasTemplate(n)) << n;
}
