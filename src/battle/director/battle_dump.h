#pragma once
// The dump's "battle" section, written when the active scene is the battle.
namespace battle {
// Registers the section writer with the engine's dump (once per process).
void registerDumpSection();
}  // namespace battle
