#include "ui/RateGame.h"

void RateGame::OpenUrl() { Engine::Current().device().OpenUrl("market://details?id=" + googlePlayBundleID); }

void RateGame::NeverShowPopup() { Engine::Current().preferences().SetInt("FirstShow", 2); }
