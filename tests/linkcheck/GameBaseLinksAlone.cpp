// Linked with every object of the game's floor and the engine layer only: if
// a helper of the floor used a subsystem above it, this program would not link.
#include <cstdio>

#include "game/base/Utility.h"

int main() {
    std::printf("%s\n", Utility::FormatK(1500.0).c_str());
    return 0;
}
