/*
 * Compares the xmas setting with invert once, when the object is created.
 */
#include "core/quality/TurnOffXmas.h"

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"

namespace pelto {

void TurnOffXmas::OnCreate() {
    Object().SetActive(Engine::GameInfo().settings.xmas != invert);
}

}  // namespace pelto
