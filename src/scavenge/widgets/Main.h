// The run screen's main widget, which holds the labels for an item that does not fit and for full arms.
#pragma once

#include "engine/scene/Component.h"

class Main : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Main>& type);
};
