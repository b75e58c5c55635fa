#include "app/Game.h"

int main() {
    pelto::Game::Configure();
    pelto::Game::Start();
}
