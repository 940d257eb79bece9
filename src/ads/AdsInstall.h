#pragma once

class Installer;

// Rewarded ads and the A/B variables: the component types, the house ad
// network (with the remote variables source) and the script's "ads" commands
// and state fields.
void InstallAds(Installer& app);
