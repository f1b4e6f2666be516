/*
 * Checks how a record declared with CG_JSON_FIELDS is written to JSON and read back. Writing
 * follows the order of the field list, while reading fills an existing object field by field and
 * passes over whatever does not fit. Fields that are missing or of the wrong type therefore keep
 * the value the object had before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json_io.h"

namespace {

struct Rec {
  int gold = 0;
  std::string name;
  std::vector<int> heroes;
  bool noAds = false;
  CG_JSON_FIELDS(Rec, gold, name, heroes, noAds)
};

TEST(JsonRecord, WritesFieldsInDeclarationOrderCompactly) {
  Rec r{7, "骑士", {1, 2}, true};
  EXPECT_EQ(plat::Json(r).dump(), R"({"gold":7,"name":"骑士","heroes":[1,2],"noAds":true})");
}

TEST(JsonRecord, ReadsTolerantly) {
  struct Case {
    const char* text;
    int gold;
    std::string name;
    size_t heroes;
  };
  const Case cases[] = {
      {R"({"gold":5,"name":"a","heroes":[3]})", 5, "a", 1},
      {R"({"zzz":1,"gold":5,"extra":{"x":[]}})", 5, "", 0},   // unknown keys ignored
      {R"({"name":"b"})", 0, "b", 0},                        // missing keys stay zero
      {R"({"gold":"many","name":3,"heroes":{}})", 0, "", 0},  // wrong types keep the value
      {R"({"gold":null})", 0, "", 0},
      {R"([1,2,3])", 0, "", 0},                              // not an object at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Rec r;
    plat::Json::parse(c.text).get_to(r);
    EXPECT_EQ(r.gold, c.gold);
    EXPECT_EQ(r.name, c.name);
    EXPECT_EQ(r.heroes.size(), c.heroes);
  }
}

TEST(JsonRecord, WrongTypeKeepsTheCurrentValue) {
  // The starting values differ from the defaults, so a field that was reset can be told from one
  // that was kept.
  Rec r{9, "keep", {4}, true};
  // One bad element rejects the whole array: heroes stays {4} and does not become {1}. The number
  // 1 is not taken as true either.
  plat::Json::parse(R"({"gold":"x","heroes":[1,"two"],"noAds":1})").get_to(r);
  EXPECT_EQ(r.gold, 9);
  EXPECT_EQ(r.heroes, std::vector<int>{4});
  EXPECT_TRUE(r.noAds);
}

TEST(JsonRecord, RoundTrips) {
  Rec a{-3, "水晶", {5, 6, 7}, true};
  Rec b = plat::Json::parse(plat::Json(a).dump()).get<Rec>();
  // Rec has no equality operator, so the two are compared through their JSON.
  EXPECT_EQ(plat::Json(b), plat::Json(a));
}

}  // namespace
