/*
 * Checks that GlobalTools finds a controller by its tag before an untagged one and lets go of it
 * once it is destroyed, and that the error form hangs under a placeholder object no more than
 * once. The scenes are built from YAML text, and frames run after a destruction or a closing
 * before the result is looked at.
 */
#include "data/GlobalTools.h"

#include "engine/reflection/Reflection.h"
#include "kit/KitTypes.h"
#include "kit/core/zdControl.h"
#include "tests/data/support/ServicesTest.h"

namespace {

struct Director : engine::Component, IDestroyable {
    void OnDestroyed() override { onDestroy.Raise(); }
};

using GlobalToolsTest = ServicesTest;

}  // namespace

TEST_F(GlobalToolsTest, TheTaggedControllerComesFirstAndADeadOneIsForgotten) {
    engine::Register<Director>();
    EXPECT_EQ(GlobalTools::GetController<Director>(), nullptr);
    Build(
        "[{name: Understudy, components: {Director: {}}}, {name: Lead, tag: GameController, components: {Director: "
        "{}}}]");
    // Understudy is declared first, yet Lead wins by its tag. With Lead gone the search falls back
    // to Understudy, and then to null.
    for (const char* name : {"Lead", "Understudy"}) {
        EXPECT_EQ(GlobalTools::GetController<Director>(), &Get<Director>(name));
        GetObject(name).Destroy();
        Frames();
    }
    EXPECT_EQ(GlobalTools::GetController<Director>(), nullptr);
}

TEST_F(GlobalToolsTest, TheErrorFormOpensOnceUnderItsPlaceholder) {
    RegisterKitTypes();
    WriteContent("templates/ErrorReportMenu.yaml", "{name: Form}");
    GlobalTools::OpenErrorMenu();
    EXPECT_FALSE(engine::Scene::Find("ErrorReportMenu"));

    Build("[{name: Place, tag: DebugPlaceholder, components: {zdSprite: {}}}]");
    // Both calls together leave one child, not two; the next HandleErrorMenu, finding the form
    // open, closes it.
    GlobalTools::HandleErrorMenu();
    GlobalTools::OpenErrorMenu();
    EXPECT_EQ(GetObject("Place").Children().size(), 1u);
    EXPECT_TRUE(Get<zdControl>("Place").IsInteractive());

    GlobalTools::HandleErrorMenu();
    Frames();
    EXPECT_TRUE(GetObject("Place").Children().empty());
    EXPECT_FALSE(Get<zdControl>("Place").IsInteractive());
}
