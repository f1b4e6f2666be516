/*
 * Builds the loading screen in one pass: camera and shared objects first, then backdrops, title,
 * progress bar, start button and two hidden notices. LoadingS on the canvas is the hub: it is
 * added early so that the button listeners can hold a reference to it, and it receives references
 * to the finished widgets at the end. The title works apart from it: TitleGlow reads the title's
 * ClipPlayer and changes the text and the shine.
 */
#include "scenes/start_scene.h"

#include "data/GameData.h"
#include "scenes/LoadingS.h"
#include "scenes/loadBg.h"
#include "economy/gomore.h"
#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/scene_common.h"
#include "scenes/title_glow.h"

namespace scenes {

namespace {

// A hidden dark strip with one line; a tap on it closes it.
eng::SceneObject* makeNotice(eng::SceneObject* canvas, const char* name, const char* text) {
  auto* notice = eng::makeUI(name, canvas, {0, 0}, {220, 64});
  notice->add<eng::Image>()->color = {0.08f, 0.08f, 0.1f, 0.92f};
  makeText("Text", notice, text, 12, {0, 0}, {210, 60});
  // Handed back hidden and without a Button; the caller adds one with its own closing listener.
  notice->setActive(false);
  return notice;
}

}  // namespace

void buildStartScene(eng::World& w) {
  addCamera(w);
  addCommonSet(w);

  auto* gm = w.create("GroMo");
  gm->tag = GameData::tagGromo;
  gm->add<gomore>();

  auto* canvas = addCanvas(w);
  auto* ls = canvas->add<LoadingS>();

  // The phones' backdrop is scaled by 145 to 177 by aspect class: at its
  // smallest scale it still covers the screen.
  const eng::Vec2 screen = screenUnits();
  // The size is divided by the smallest scale, so scaling brings it back to the screen: 1280 / 145
  // is about 8.83 units, and 8.83 * 145 is 1280 again. A larger scale only overhangs.
  auto* bg = eng::makeUI("bgShow", canvas, {0, 0}, {screen.x / 145, screen.y / 145});
  auto* bgImg = bg->add<eng::Image>();
  bgImg->sprite = "UI/loading/bg";
  bgImg->color = {0.16f, 0.22f, 0.38f, 1};
  bgImg->raycastTarget = false;
  // The second backdrop has the screen's full size from the start, unlike bgShow, and stays hidden
  // until something switches it on.
  auto* bg2 = eng::makeUI("bgShow2", canvas, {0, 0}, screen);
  auto* bg2Img = bg2->add<eng::Image>();
  bg2Img->sprite = "UI/loading/bg_pad";
  bg2Img->color = {0.16f, 0.22f, 0.38f, 1};
  bg2Img->raycastTarget = false;
  bg2->setActive(false);

  auto* title = eng::makeUI("loadBg", canvas, {0, 130}, {640, 180});
  auto* titleImg = title->add<eng::Image>();
  titleImg->sprite = "UI/loading/title";
  titleImg->color = {1, 1, 1, 1};
  titleImg->raycastTarget = false;
  // The sweep of light passes over the plate, under the letters.
  auto* shine = eng::makeUI("shine", title, {-260, 0}, {90, 150});
  auto* shineImg = shine->add<eng::Image>();
  shineImg->sprite = "UI/loading/shine";
  // Alpha 0 keeps the sweep unseen until TitleGlow raises it.
  shineImg->color = {1, 1, 1, 0};
  shineImg->raycastTarget = false;
  auto* titleText = makeText("TitleText", title, "水晶守卫", 72, {0, 0}, {640, 180});
  titleText->color = {1, 0.95f, 0.7f, 1};
  auto* clips = title->add<eng::ClipPlayer>();
  clips->templateName = "loadBg";
  auto* lb = title->add<loadBg>();
  lb->cavs = canvas->ref();
  auto* glow = title->add<TitleGlow>();
  glow->clips = clips->ref<eng::ClipPlayer>();
  glow->text = titleText->ref<eng::Text>();
  glow->shine = shineImg->ref<eng::Image>();
  // TitleGlow blends from this colour towards white on every update, so it must be copied after
  // the text has been given its own colour.
  glow->ink = titleText->color;

  auto* slid = eng::makeUI("Slider", canvas, {0, -220}, {800, 28});
  auto* slidBg = slid->add<eng::Image>();
  slidBg->color = {0.1f, 0.1f, 0.12f, 0.9f};
  auto* fillObj = eng::makeUI("Fill", slid, {0, 0}, {800, 28});
  auto* fill = fillObj->add<eng::Image>();
  fill->sprite = "UI/loading/bar";
  fill->color = {0.3f, 0.85f, 0.45f, 1};
  // The bar has its full size throughout; fillAmount decides how much of it shows, starting from
  // none.
  fill->filled = true;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  auto* slider = slid->add<eng::Slider>();
  eng::Ref<eng::Image> fillRef = fill->ref<eng::Image>();
  // The slider only reports its value, and this passes it on to the bar. The reference is checked
  // because the image may be gone by the time a value arrives.
  slider->onValueChanged = [fillRef](float v) { if (fillRef) fillRef->fillAmount = v; };

  // Placed at the same point as the progress bar; LoadingS gets references to both.
  auto* btn = makeButton("BtnStart", canvas, "开始游戏", {0, -220}, {280, 80});
  btn->get<eng::Button>()->addListener([r = ls->ref<LoadingS>()] { if (r) r->clStar(); });

  auto* nonet = makeNotice(canvas, "nonet", "网络未连接，请检查网络后再点开始");
  nonet->add<eng::Button>()->addListener([r = ls->ref<LoadingS>()] { if (r) r->chaNonet(); });
  auto* waitNet = makeNotice(canvas, "waitNet", "正在获取网络时间，请稍候再点开始");
  waitNet->add<eng::Button>()->addListener([r = ls->ref<LoadingS>()] { if (r) r->chaWaitNet(); });

  // Every widget exists by now, so LoadingS has its full set of references before the builder
  // returns.
  ls->slid = slid->ref();
  ls->m_pProgress = slider->ref<eng::Slider>();
  ls->btn = btn->ref();
  ls->bgShow = bg->ref();
  ls->bgShow2 = bg2->ref();
  ls->nonet = nonet->ref();
  ls->waitNet = waitNet->ref();
}

}  // namespace scenes
