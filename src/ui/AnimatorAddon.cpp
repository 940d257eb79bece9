#include "ui/AnimatorAddon.h"
