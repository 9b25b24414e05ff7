#include <cstdio>

#include "game/common/game_version.h"

int main() {
    std::printf("idle-workshop %s\n", Game::GameVersion());
    return 0;
}
