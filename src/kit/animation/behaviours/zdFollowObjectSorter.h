// Orders the controls of all followers every frame, so that the control of a nearer object is drawn above that of a
// farther one. There is one per scene, made when the first follower registers.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class zdFollowObject;
class zdControl;

class zdFollowObjectSorter : public engine::Component {
public:
    struct FollowSortRecord {
        float distance = 0;
        engine::Ref<zdFollowObject> follow;
        engine::Ref<zdControl> control;
    };

    /// Makes the sorter when there is none.
    static zdFollowObjectSorter& Instance();
    static void Register(zdFollowObject& follow);
    /// Makes no sorter, so it is safe while the scene is torn down.
    static void Unregister(zdFollowObject& follow);

    void OnFrame() override;

private:
    std::vector<FollowSortRecord> list;
    std::vector<FollowSortRecord*> sorted;  // this frame's, kept so that no frame allocates
};
