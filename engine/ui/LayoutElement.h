// Overrides the sizes a layout group reads for its object: minimum, preferred, flexible, or leave me out.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A negative value leaves that size to the object's own content.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
