/*
 * Turns a goal's numbers and step into texts, a bar fill and a button look, worked out in lookOf
 * and copied to the widgets by show. The button follows step alone, not the numbers.
 */
#include "economy/goal_row.h"

#include <algorithm>

#include "data/GameData.h"

GoalRow::Look GoalRow::lookOf(int fishNum, int needNum, int step) {
  Look l;
  l.fill = needNum > 0 ? std::clamp(float(fishNum) / float(needNum), 0.0f, 1.0f) : 1.0f;
  l.need = std::to_string(needNum);
  // A reached goal shows the target itself: 7 of 5 fills the bar to 1 and reads 5, not 7.
  l.fish = l.fill >= 1 ? l.need : std::to_string(fishNum);
  l.ready = step == 1;
  l.button = step == 2 ? "已完成" : step == 1 ? "获取" : "进行中";
  l.sprite = step == 1 ? GameData::btnPos_lan : GameData::btnPos_hui;
  return l;
}

void GoalRow::show(const std::string& text, int fishNum, int needNum, int step) {
  Look l = lookOf(fishNum, needNum, step);
  if (perBar) perBar->fillAmount = l.fill;
  if (txtShow) txtShow->text = text;
  if (txtFish) txtFish->text = l.fish;
  if (txtNeed) txtNeed->text = l.need;
  auto* b = btnGet.get();
  if (!b) return;
  if (auto* img = b->get<eng::Image>()) {
    img->sprite = l.sprite;
    img->color = l.ready ? eng::Color{0.25f, 0.55f, 0.95f, 1} : eng::Color{0.5f, 0.5f, 0.52f, 1};
  }
  if (auto* t = b->getInChildren<eng::Text>(true)) t->text = l.button;
}
