// Runs the layout groups and size fitters each frame in the LateUpdate phase, or at once on request.
#pragma once

#include <vector>

namespace engine {

class Application;
class ContentSizeFitter;
class LayoutGroup;

// A service that layout components join while enabled. A pass does the widths and then the
// heights (a wrapped text's height depends on its width): for each axis the fitters from the
// deepest up, then the groups from the outermost down, so a group sizes its children before they
// place theirs.
class LayoutSystem {
public:
    explicit LayoutSystem(Application& app);
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;
    ~LayoutSystem();

    void Add(LayoutGroup* group);
    void Remove(LayoutGroup* group);
    void Add(ContentSizeFitter* fitter);
    void Remove(ContentSizeFitter* fitter);
    // Lays everything out now.
    void RebuildNow();

private:
    Application& app_;
    int system_ = 0;
    std::vector<LayoutGroup*> groups_;
    std::vector<ContentSizeFitter*> fitters_;
};

}  // namespace engine
