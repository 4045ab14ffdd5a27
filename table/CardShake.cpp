/*
 * Routes a clip's named end event to its callback; an unset callback or an unknown name does
 * nothing.
 */
#include "table/CardShake.h"

namespace VantorGame {

void CardShake::OnShakeStop() {
    if (cb) cb();
}

void CardShake::OnFlipStop() {
    if (flipCB) flipCB();
}

void CardShake::OnAnimationEvent(const std::string& name) {
    if (name == "OnShakeStop")
        OnShakeStop();
    else if (name == "OnFlipStop")
        OnFlipStop();
}

}  // namespace VantorGame
