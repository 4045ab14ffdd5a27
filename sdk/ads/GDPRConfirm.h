// The stored consent record: whether the question was shown, and the player's answer.
#pragma once

// "answered" tells an answer from the default: until the player answers, requests are
// non-personalised whatever "agree" holds.

#include "engine/data/JsonRecord.h"

namespace VantorSDK {

struct GDPRConfirm {
    bool firstShow = true;
    bool agree = true;
    bool answered = false;
};
FH_JSON_RECORD(GDPRConfirm, firstShow, agree, answered)

}  // namespace VantorSDK
