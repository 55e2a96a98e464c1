/*
 * Writes small YAML files as content, loads them as scenes, templates and records, and checks the
 * objects that result or the errors that are logged. Glow, Bulb, Wire and Lamp exist to be
 * described to the type system, and the fixture adds a Door template and two bulbs that several
 * tests build on. The message and value tests use the same descriptions from code, without going
 * through a file. The Node test parses text directly and needs no world.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/content/Node.h"
#include "engine/render/Camera.h"
#include "engine/scene/Message.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

enum class Glow { Dim, Bright, Blinding = 8 };

// Dim and Bright go without a number and stand for 0 and 1. Blinding must state its own, since its
// place in the list would make it 2.
EnumNames NamesOf(Glow) {
    return {"Dim", "Bright", {"Blinding", 8}};
}

struct Bulb : Asset {
    static void Describe(TypeBuilder<Bulb>& type) { type.Field("watts", &Bulb::watts).Field("spare", &Bulb::spare); }
    int watts = 40;
    std::shared_ptr<Bulb> spare;
};

struct Wire {
    static void Describe(TypeBuilder<Wire>& type) { type.Field("to", &Wire::to).Field("label", &Wire::label); }
    Ref<Object> to;
    std::optional<std::string> label;
};

// Its fields differ in kind, so that one template can exercise enums, numbers, colours,
// references, lists, an owned struct and a shared asset. The two Flick overloads differ in their
// parameters to give Send a choice.
struct Lamp : Component {
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("glow", &Lamp::glow)
            .Field("period", &Lamp::period)
            .Field("tint", &Lamp::tint)
            .Field("twin", &Lamp::twin)
            .Field("wires", &Lamp::wires)
            .Field("mains", &Lamp::mains)
            .Field("bulb", &Lamp::bulb)
            .Method("Flick", [](Lamp& lamp) { lamp.flicks += "none "; })
            .Method("Flick", [](Lamp& lamp, Component& by,
                                int times) { lamp.flicks += fmt::format("{}x{} ", by.GetObject().Name(), times); })
            .Method("Blink", &Lamp::Blink)
            .Event("Blinked", &Lamp::Blinked);
    }

    // The word is taken by value because the coroutine goes on after its caller has returned; a
    // reference to a temporary would dangle once co_await has suspended it.
    Routine Blink(std::string word) {
        co_await NextFrame();
        Blinked.Raise(*this, word);
    }

    Event<Lamp&, const std::string&> Blinked;
    Glow glow = Glow::Dim;
    float period = 0.5f;
    Color32 tint;
    Ref<Lamp> twin;
    std::vector<Wire> wires;
    std::shared_ptr<Wire> mains;
    std::shared_ptr<Bulb> bulb;
    std::string flicks;
};

struct ContentTest : WorldTest {
    ContentTest() {
        Register<Lamp, Bulb>();
        // By character code Strong would sort before a-weak. The test of records expects a-weak
        // first, so the order must ignore case.
        WriteContent("resources/Bulbs/Strong.yaml", "{type: Bulb, watts: 100, spare: Bulbs/a-weak}");
        WriteContent("resources/Bulbs/a-weak.yaml", "{type: Bulb}");
        // In a reference the object's path comes before the colon and the component after it:
        // Sign:#back is the Lamp marked back on the child Sign, and .. is the parent. The params
        // are defaults that a use of the template can replace.
        WriteContent("templates/Door.yaml", R"(
params: {glow: Bright, side: Left}
components:
  Lamp: {glow: "${glow}", tint: "#D9482B", twin: "Sign:#back", wires: [{to: Sign, label: "${side} wire"}],
         mains: {to: ./Sign}, bulb: Bulbs/Strong}
children:
  - name: Sign
    components: {Lamp#front: {period: 1}, Lamp#back: {period: 2, twin: ..}}
)");
    }
};

TEST_F(ContentTest, ATemplateTakesParametersAndOverridesAndKeepsItsReferencesToItself) {
    Build(R"(
- {template: Door}
- name: Back
  template: Door
  with: {glow: Blinding}
  components: {Lamp: {period: 9}}
  overrides: {Sign: {components: {Lamp#back: {period: 3}}}}
  children: [{name: Mat}]
)");
    // Three ways to change a copy meet here: the parameter sets glow, the component entry sets the
    // root's period, and the override reaches down to one Lamp on Sign. Mat joins the template's
    // own child, which makes two.
    const Lamp& back = Get<Lamp>("Back");
    EXPECT_EQ(back.glow, Glow::Blinding);
    EXPECT_EQ(back.period, 9);
    EXPECT_EQ(back.tint, (Color32{0xD9, 0x48, 0x2B, 0xFF}));
    EXPECT_EQ(back.twin->period, 3);
    EXPECT_EQ(back.twin->twin, &back);
    EXPECT_EQ(back.wires.at(0).to, &GetObject("Back/Sign"));
    EXPECT_EQ(back.wires.at(0).label, "Left wire");
    EXPECT_EQ(back.GetObject().Children().size(), 2u);

    // Nothing given to Back may leak into the template: here 0.5 is Lamp's own default and 2 is
    // the template's value.
    EXPECT_EQ(Get<Lamp>("Door").glow, Glow::Bright);
    EXPECT_EQ(Get<Lamp>("Door").period, 0.5f);
    EXPECT_EQ(Get<Lamp>("Door").twin->period, 2);
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndSharesAssets) {
    Build("[{name: Hall, components: {Lamp: {twin: 'template:Door'}}}]");
    // The template: prefix leads to the Lamp inside the template itself, so no Door appears in the
    // scene.
    const Lamp& original = *Get<Lamp>("Hall").twin;
    EXPECT_FALSE(Scene::Find("Door", Search::IncludeInactive));

    const Lamp& copy = CopyOf(original, &GetObject("Hall"));
    Object* sign = Scene::Find("Hall/Door/Sign");
    EXPECT_EQ(copy.twin, sign->FindAll<Lamp>().at(1));
    EXPECT_EQ(copy.twin->twin, &copy);
    EXPECT_EQ(copy.wires.at(0).to, sign);
    // A Wire behind a shared_ptr is copied along with its Lamp, whereas a Bulb is an asset and
    // stays shared.
    EXPECT_EQ(copy.mains->to, sign);
    EXPECT_TRUE(original.mains->to->IsTemplate());
    EXPECT_EQ(copy.bulb, original.bulb);
}

TEST_F(ContentTest, RecordsAreSharedUnlessAskedForFreshAndFreedWhenUnused) {
    auto all = Assets::LoadAll<Bulb>("bulbs");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "Strong");
    EXPECT_EQ(all[1]->spare, all[0]);
    EXPECT_NE(Assets::Load<Bulb>("Bulbs/Strong", Sharing::Fresh), all[1]);
    EXPECT_TRUE(Assets::LoadAll<Bulb>("Bulb").empty());

    const std::weak_ptr<Bulb> spare = all[0];
    // Drops a-weak, so Strong becomes all[0] and is what still holds the spare. The first
    // FreeUnused must keep both; once Strong is let go, the second must free both in one call.
    all.erase(all.begin());
    Assets::FreeUnused();
    EXPECT_EQ(Assets::Load<Bulb>("Bulbs/Strong"), all[0]);
    all.clear();
    Assets::FreeUnused();
    EXPECT_TRUE(spare.expired());
}

TEST_F(ContentTest, NoPathLeavesTheContentFolder) {
    const TempFolder outside;
    outside.Write("secret.yaml", "{type: Bulb}");
    const std::string climb = "../" + outside.Path().filename().string() + "/secret";

    EXPECT_FALSE(Content::Read(climb + ".yaml"));
    EXPECT_FALSE(Content::Read((outside.Path() / "secret.yaml").string()));
    // Records are looked up below the resources folder, one level deeper, so reaching the same
    // place takes one more step up.
    EXPECT_FALSE(Assets::Load<Bulb>("../" + climb));
    EXPECT_TRUE(Assets::LoadAll<Bulb>("../..").empty());
}

TEST_F(ContentTest, AMistakeNamesItsFileItsLineAndWhatWasExpected) {
    WriteContent("templates/Loop.yaml", "{children: [{template: Loop}]}");
    // A mistake is put on the second line of the scene, below the name, which explains the line
    // numbers and why another name is a duplicate. The template that includes itself is reported
    // in its own file instead.
    const std::pair<const char*, const char*> mistakes[] = {
        {"components: {Lamp: ]", "scenes/bad.yaml:2: did not find expected"},
        {"components: {Lump: }", "scenes/bad.yaml:2: expected a type of component, not \"Lump\""},
        {"components: {Lamp: {glove: 1}}", "scenes/bad.yaml:2: Lamp has no field \"glove\"; expected one of glow,"},
        {"components: {Lamp: {glow: Dark}}", "scenes/bad.yaml:2: \"Dark\" is not a value of Glow; expected one of Dim"},
        {"components: {Lamp: {period: soon}}", "scenes/bad.yaml:2: expected a number"},
        {"components: {Lamp: {twin: ./Gone}}", "scenes/bad.yaml:2: expected an object or a template"},
        {"components: {Lamp: {twin: '.:#x'}}", "scenes/bad.yaml:2: expected \".:#x\" to name a Lamp"},
        {"components: {Lamp: {bulb: Gone}}", "scenes/bad.yaml:2: expected the path of a Bulb"},
        {"rectangle: 1", "scenes/bad.yaml:2: neither an object nor its components know"},
        {"name: again", "scenes/bad.yaml:2: \"name\" is given twice"},
        {"template: Gone", "scenes/bad.yaml:2: expected a template"},
        {"template: Loop", "templates/Loop.yaml:1: the template \"Loop\" includes itself"},
    };
    for (const auto& [line, error] : mistakes) {
        WriteContent("scenes/bad.yaml", fmt::format("- name: a\n  {}\n", line));
        LogCapture log;
        LoadScene("bad");
        // ElementsAre demands exactly one error, so a mistake must not set off others.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(error)));
    }
}

TEST_F(ContentTest, AMessagePicksTheOverloadThatAcceptsItsArguments) {
    Build("[{name: a, components: {Lamp: }}]");
    Lamp& lamp = Get<Lamp>("a");
    EXPECT_TRUE(Send(GetObject("a"), "Flick", lamp, 3));
    // The text is no int, so the overload with two parameters is out, and the one without any
    // takes the call and ignores what was sent.
    EXPECT_TRUE(Send(GetObject("a"), "Flick", lamp, "three"));
    EXPECT_FALSE(Send(GetObject("a"), "Blinked"));
    EXPECT_EQ(lamp.flicks, "ax3 none ");

    std::vector<Value> heard;
    lamp.GetType().FindMember("Blinked")->Subscribe(InstanceOf(lamp), &lamp,
                                                    [&](Arguments all) { heard.assign(all.begin(), all.end()); });
    Send(GetObject("a"), "Blink", "wink");
    Frames();
    EXPECT_TRUE(heard == (std::vector<Value>{ToValue(lamp), "wink"}));
    lamp.Destroy();
    Frames();
    // A Value that refers to an object follows its life and becomes none once the object is
    // destroyed.
    EXPECT_TRUE(heard.at(0).IsNone());
}

TEST_F(ContentTest, ACameraReadsItsLayersAsAListOrAWord) {
    Build(R"(
- {name: Listed, components: {Camera: {layers: [Prop, Gui]}}}
- {name: World, components: {Camera: {layers: World}}}
- {name: Everything, components: {Camera: {layers: All}}}
)");
    EXPECT_EQ(Get<Camera>("Listed").Layers(), LayerMask::Of({Layer::Prop, Layer::Gui}));
    const LayerMask world = Get<Camera>("World").Layers();
    for (Layer seen :
         {Layer::Default, Layer::Player, Layer::Room, Layer::Wall, Layer::Prop, Layer::Item, Layer::Effect})
        EXPECT_TRUE(world.Contains(seen)) << NamesOf(seen).NameOf(static_cast<int>(seen));
    for (Layer hidden : {Layer::Interface, Layer::Gui, Layer::GuiOverlay, Layer::GuiTop, Layer::Trigger})
        EXPECT_FALSE(world.Contains(hidden));
    EXPECT_EQ(Get<Camera>("Everything").Layers(), LayerMask::All());
}

/// Nine levels of ten aliases each: a few hundred bytes that would copy a billion nodes.
std::string AliasesOfAliases() {
    std::string yaml = "- &l0 [lol]\n";
    for (int level = 1; level <= 9; ++level) {
        yaml += fmt::format("- &l{} [", level);
        for (int copy = 0; copy < 10; ++copy) yaml += fmt::format("{}*l{}", copy ? ", " : "", level - 1);
        yaml += "]\n";
    }
    return yaml;
}

TEST(Node, WhatAliasesMayCopyIsBoundedAndAFileOverTheBoundIsRefusedWithItsLine) {
    const std::string bigText(1 << 20, 'x');
    // One text of 1 MB and 40 aliases of it make about 41 MB from few nodes, while the other input
    // has many tiny ones. The bound must therefore count text as well as nodes.
    std::string bigTexts = fmt::format("- &big \"{}\"\n- [", bigText);
    for (int copy = 0; copy < 40; ++copy) bigTexts += copy ? ", *big" : "*big";
    bigTexts += "]\n";
    for (const std::string& yaml : {AliasesOfAliases(), bigTexts}) {
        try {
            Node::Parse(yaml, "laughs.yaml");
            ADD_FAILURE() << "a file of aliases of aliases was read";
        } catch (const ContentError& refusal) {
            // On the line of the alias that went too far.
            EXPECT_THAT(refusal.what(), MatchesRegex("laughs\\.yaml:[2-9]: the aliases grow the file past 32 MB"));
        }
    }

    // Below the bound, aliases and merged maps copy what they name, however often.
    std::string many = "base: &base {period: 1, tint: red}\nrows: &rows [";
    for (int item = 0; item < 100; ++item) many += fmt::format("{}{}", item ? ", " : "", item);
    many += "]\ncopies:\n";
    // Doubled braces are fmt's escape for single ones. The << key merges base into each copy, and
    // with 100 rows apiece some 10,000 nodes are copied, which must still be allowed.
    for (int copy = 0; copy < 100; ++copy) many += fmt::format("  - {{<<: *base, rows: *rows, copy: {}}}\n", copy);
    const Node parsed = Node::Parse(many, "many.yaml");
    const std::vector<Node>& copies = parsed["copies"].AsList();
    ASSERT_EQ(copies.size(), 100u);
    EXPECT_EQ(copies[99]["tint"].AsText(), "red");
    EXPECT_EQ(copies[99]["rows"].AsList().size(), 100u);
    EXPECT_EQ(copies[99]["rows"].AsList()[42].AsInt(), 42);
    EXPECT_EQ(copies[99]["copy"].AsInt(), 99);
}

TEST(Value, ConvertsAmongNumbersAndTextAndTellsItsTwoFailuresApart) {
    EXPECT_EQ(FromValue<int>(2.5f), 2);
    EXPECT_EQ(FromValue<std::string>(0.6f), "0.6");
    EXPECT_EQ(FromValue<Glow>("blinding"), Glow::Blinding);
    EXPECT_EQ(ToValue(Glow::Bright).ToText(), "Bright");
    EXPECT_FALSE(Value(1) == Value(1.0f));
    // ConversionError means that the kinds convert but this value does not, as with 3e10, which is
    // above the largest int, 2147483647. CastError means that the kinds have no conversion between
    // them.
    EXPECT_THROW(FromValue<int>("soon"), ConversionError);
    EXPECT_THROW(FromValue<int>(3e10f), ConversionError);
    EXPECT_THROW(FromValue<Vec2>(1), CastError);
}

}  // namespace
