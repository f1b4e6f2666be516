// The round map's rules: modes, unlocks, drawing by progress, scrolling; the
// feature locks and chapter labels of the menu; the paged view's pages.
#include <gtest/gtest.h>

#include "data/SaveData.h"
#include "menu/UISetting.h"
#include "menu/pageCtrl.h"
#include "menu/round_rules.h"

using RM = GameData::RoundMod;

TEST(MenuShell, FeatureLocksAndChapterLabelsByRoundsCleared) {
  // The features open at 2, 5 and 10 cleared rounds. The rows stand on both sides of each
  // threshold: 1 and 2, 4 and 5, 9 and 10.
  struct Row { int cleared; bool cards, forge, challenges; const char* label; };
  const Row rows[] = {
      {0, false, false, false, "1"}, {1, false, false, false, "2"}, {2, true, false, false, "3"},
      {4, true, false, false, "5"},  {5, true, true, false, "6"},   {9, true, true, false, "10"},
      {10, true, true, true, "11"},  {25, true, true, true, "26"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cleared);
    EXPECT_EQ(UISetting::featureOpen(r.cleared, 0), r.cards);
    EXPECT_EQ(UISetting::featureOpen(r.cleared, 1), r.forge);
    EXPECT_EQ(UISetting::featureOpen(r.cleared, 2), r.challenges);
    // An unfinished chapter is labelled with the cleared count plus one, with no cap: 25 cleared
    // gives "26" until the chapter counts as complete.
    EXPECT_EQ(UISetting::chapterLabel(false, 25, r.cleared), r.label);
  }
  // Once the chapter is complete, the label is its total number of rounds, whatever the cleared
  // count says: 7 cleared still gives "25".
  EXPECT_EQ(UISetting::chapterLabel(true, 25, 7), "25");
  EXPECT_EQ(UISetting::chapterLabel(false, 35, -1), "0");  // chapter 2 locked
  EXPECT_EQ(UISetting::chapterLabel(true, 35, 35), "35");
}

TEST(RoundMap, ModeTableOfBothChapters) {
  const std::vector<int> line1 = {4, 7, 10, 13, 17, 20, 24}, card1 = {9, 15, 22};
  const std::vector<int> line2 = {2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35},
                         card2 = {5, 12, 20, 27};
  // Works out the wanted mode by looking the round up in the two lists. They share no round within
  // a chapter, so the order of the lookups does not matter, and a round in neither list is basic.
  auto expect = [](int ch, int rd, const std::vector<int>& line, const std::vector<int>& card) {
    RM want = std::count(line.begin(), line.end(), rd) ? RM::fangxian
              : std::count(card.begin(), card.end(), rd) ? RM::kapai
                                                          : RM::basic;
    EXPECT_EQ(menu::roundMode(ch, rd), want) << ch << "-" << rd;
  };
  // The loops visit every round of both chapters, so a round wrongly given a special mode fails
  // just as a missing one does.
  for (int rd = 1; rd <= 25; ++rd) expect(1, rd, line1, card1);
  for (int rd = 1; rd <= 35; ++rd) expect(2, rd, line2, card2);
  EXPECT_EQ(menu::roundMode(1, 1), RM::basic);
  EXPECT_EQ(menu::roundMode(2, 35), RM::fangxian);
  // Round 4 is a fangxian round in both chapters, so a basic result here shows that an unknown
  // chapter borrows neither table.
  EXPECT_EQ(menu::roundMode(3, 4), RM::basic);
}

TEST(RoundMap, UnlockRule) {
  // c1 and c2 are the cleared counts of the two chapters, with -1 for a locked chapter 2. A round
  // is open up to one past the cleared count, so 2 cleared opens round 3 but not 4. A pass flag
  // opens its whole chapter, yet numbers outside it, such as 0, 26 or 36, stay closed.
  struct Row { int ch, c1, c2; bool pass1, pass2; int rd; bool open; };
  const Row rows[] = {
      {1, 0, -1, false, false, 1, true},   {1, 0, -1, false, false, 2, false}, {1, 2, -1, false, false, 3, true},
      {1, 2, -1, false, false, 4, false},  {1, 3, -1, true, false, 25, true},  {1, 0, -1, false, false, 0, false},
      {1, 25, 0, true, false, 26, false},  {2, 24, -1, false, false, 1, false}, {2, 25, 0, true, false, 1, true},
      {2, 25, 0, true, false, 2, false},   {2, 25, 34, true, false, 35, true},  {2, 25, 5, true, true, 30, true},
      {2, 25, 35, true, true, 36, false},  {2, 25, 35, true, true, 0, false},
  };
  for (const Row& r : rows) {
    SaveData s;
    s.unlock_sc1_lv1 = r.c1;
    s.unlock_sc2_lv1 = r.c2;
    s.ifPassCom_1 = r.pass1;
    s.ifPassCom_2 = r.pass2;
    EXPECT_EQ(menu::roundOpen(s, r.ch, r.rd), r.open) << r.ch << "-" << r.rd << " cleared " << r.c1 << "/" << r.c2;
  }
}

namespace {
int count(const std::vector<bool>& v) { return int(std::count(v.begin(), v.end(), true)); }
}  // namespace

TEST(RoundMap, DrawingByProgress) {
  const int N = 25;
  std::vector<int> hard(N, 0), hell(N, 0);
  // Index 0 stands for round 1, and the value 2 marks a difficulty as cleared.
  hard[0] = 2;  // round 1 cleared on hard
  hell[1] = 2;
  // lit, linesLit and linesFull are counts, while ring and shineLine are round and line numbers
  // starting at 1, with 0 for none. Normally n cleared rounds light n icons and put the ring on n
  // + 1; a completed chapter is drawn in full whatever n is.
  struct Row { int n; bool complete, shine; int lit, linesLit, linesFull, ring, shineLine; bool scroll, stars; };
  const Row rows[] = {
      {-1, false, false, 0, 0, 0, 0, 0, true, false},
      {0, false, false, 0, 0, 0, 1, 0, true, false},
      {1, false, false, 1, 1, 0, 2, 0, false, false},  // line 1 lit but half height, no stars, no scroll
      {2, false, false, 2, 2, 2, 3, 0, true, true},
      {N - 1, false, false, N - 1, N - 1, N - 1, N, 0, true, true},
      {N, false, false, N, N - 1, N - 1, 0, 0, true, true},  // no line n, no ring n + 1
      {1, false, true, 1, 1, 1, 0, 1, true, true},           // the shine shows ring 2 when it ends
      {N - 1, false, true, N - 1, N - 1, N - 1, 0, N - 1, true, true},
      {N, false, true, N, N - 1, N - 1, 0, 0, true, true},
      {7, true, false, N, N - 1, N - 1, 0, 0, true, true},
      {7, true, true, N, N - 1, N - 1, 0, 0, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "n " << r.n << " complete " << r.complete << " shine " << r.shine);
    menu::MapLook m = menu::mapLook(N, r.n, r.complete, hard, hell, r.shine);
    // There are 25 icons but only 24 lines, because a line joins two neighbouring rounds. This is
    // why the line counts stop at N - 1.
    ASSERT_EQ(m.iconLit.size(), size_t(N));
    ASSERT_EQ(m.lineLit.size(), size_t(N - 1));
    EXPECT_EQ(count(m.iconLit), r.lit);
    EXPECT_EQ(count(m.lineLit), r.linesLit);
    EXPECT_EQ(count(m.lineFull), r.linesFull);
    EXPECT_EQ(m.ring, r.ring);
    EXPECT_EQ(m.shineLine, r.shineLine);
    EXPECT_EQ(m.scroll, r.scroll);
    // Stars need both a cleared difficulty and a map state that draws them, so these two follow
    // the row's flag.
    EXPECT_EQ(m.hardStar[0], r.stars);
    EXPECT_EQ(m.hellStar[1], r.stars);
    // Round 2 was never cleared on hard, so its hard star stays dark in every row, even on a
    // completed map.
    EXPECT_FALSE(m.hardStar[1]);
  }
}

TEST(RoundMap, StripScroll) {
  // The strip stays at 0 up to 3, then moves left by a step that depends on the chapter. In
  // chapter 1, 4 gives one step of 150.4762; in chapter 2, 20 gives 20 - 3 = 17 steps of
  // 188.57143.
  EXPECT_FLOAT_EQ(menu::stripX(1, 0), 0);
  EXPECT_FLOAT_EQ(menu::stripX(1, 3), 0);
  EXPECT_FLOAT_EQ(menu::stripX(1, 4), -150.4762f);
  EXPECT_FLOAT_EQ(menu::stripX(2, 20), -17 * 188.57143f);
}

TEST(PagedView, PagePositions) {
  using V = std::vector<float>;
  EXPECT_EQ(pageCtrl::pagePositions(500, 100, 5), (V{0, 0.25f, 0.5f, 0.75f, 1}));
  // Content wider than the view has both of its ends as stops, so even a count of 1 gives two
  // positions.
  EXPECT_EQ(pageCtrl::pagePositions(300, 100, 1), (V{0, 1}));
  // A content no wider than the view is one page, not a division by zero.
  EXPECT_EQ(pageCtrl::pagePositions(100, 100, 3), (V{0}));
  // Empty content also gives one position, so there is still a page to snap to.
  EXPECT_EQ(pageCtrl::pagePositions(0, 100, 0), (V{0}));
  const V pos{0, 0.25f, 0.5f, 0.75f, 1};
  EXPECT_EQ(pageCtrl::nearestPage(pos, 0.45f), 2);
  // 0.125 and 0.25 are exact in binary, so this is a true tie and not a matter of rounding.
  EXPECT_EQ(pageCtrl::nearestPage(pos, 0.125f), 0);  // a tie goes to the lower page
  EXPECT_EQ(pageCtrl::nearestPage(pos, 1), 4);
  // With a single page the answer is 0 however far away the position is.
  EXPECT_EQ(pageCtrl::nearestPage(V{0}, 0.7f), 0);
}
