/*
 * Builds a market link from the bundle id and writes 2 under FirstShow as the never-show mark.
 */
#include "ui/RateGame.h"
#include "game/base/SaveKeys.h"

void RateGame::OpenUrl() { Engine::Current().device().OpenUrl("market://details?id=" + googlePlayBundleID); }

void RateGame::NeverShowPopup() { Engine::Current().preferences().SetInt(SaveKeys::FirstShow, 2); }
