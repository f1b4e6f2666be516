#pragma once
// The knight the tutorial steps lead: found by its tag at the moment of use.
class HeroBase;

namespace teach {
// The knight when it exists and lives; nullptr otherwise (the step then
// resumes the game instead of waiting on it).
HeroBase* findKnight();
}  // namespace teach
