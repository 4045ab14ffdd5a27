/*
 * Holds the size check that Parse makes before parsing, where exactly maxBytes still passes, and
 * the wording for too deep nesting.
 */
#include "engine/data/JsonText.h"

namespace engine {

bool JsonText::Fits(std::string_view text, std::size_t maxBytes, std::string* why) {
    if (text.size() <= maxBytes) return true;
    if (why) *why = "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
}

std::string JsonText::DeepReason() { return "nested deeper than " + std::to_string(kMaxDepth) + " levels"; }

}  // namespace engine
