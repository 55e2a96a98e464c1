// A test with a small shelter: the controller, a few item templates, shelves, and the family's corner of the picture.
// The controller starts a new game, but no frame runs unless the test asks for one.
#pragma once

#include "app/Game.h"
#include "shelter/control/SurvivalControl.h"
#include "shelter/events/EventManager.h"
#include "shelter/family/CharacterManager.h"
#include "shelter/family/ItemManager.h"
#include "shelter/family/RationManager.h"
#include "shelter/journal/SurvivalGUI.h"
#include "tests/data/support/ServicesTest.h"

// Derived tests call `EnterShelter`, mostly in their constructor, and then reach the parts of the
// shelter through the static accessors. Content that the scene refers to has to be written before
// that call.
class HomeTest : public ServicesTest {
protected:
    HomeTest() {
        Game::RegisterTypes();
        // Gives short words to the text keys, so a test can expect "three" where an asset says
        // srv_b.
        WriteContent("text/test_home.csv", "KEY,EN,JA\nsrv_a,one,一\nsrv_ab,two,二\nsrv_b,three,三\n");
        StartServices();
    }

    /// The shelter scene, with `extra` objects after the standard ones and `journalFields` for the journal screen.
    void EnterShelter(std::string_view extra = "", std::string_view journalFields = "") {
        std::string items;
        for (const char* name : {"radio", "map", "firstaid", "suitcase", "gasmask", "food", "water", "son"}) {
            // Doubled braces come out of `format` as single ones. The radio alone gets a damaged
            // form, radio_broken; the other items leave that field empty.
            items += fmt::format(
                "  - {{name: tpl_{0}, components: {{Item: {{_survivalName: {0}, _iconName: icon_{0}, "
                "_survivalDmgName: {1}}}}}}}\n",
                name, std::string_view(name) == "radio" ? "radio_broken" : "");
        }
        std::string places;
        // Cans and bottles start hidden, so one that a test finds shown was put there by the
        // shelter. The eight spaces make them children of Scene.
        for (int i = 0; i < 4; ++i)
            places += fmt::format("        - {{name: can{0}, components: {{zdPanel: {{isVisible: false}}}}}}\n", i);
        for (int i = 0; i < 4; ++i)
            places += fmt::format("        - {{name: bottle{0}, components: {{zdPanel: {{isVisible: false}}}}}}\n", i);
        // Inserted text is not formatted again, so `extra` uses single braces. Its indentation
        // decides where its objects go: eight spaces put them under Scene, none makes them objects
        // at the top of the scene. `journalFields` lands inside the braces after `_tooltip2`, so
        // it must begin with a comma.
        EnterScene("shelter_test", fmt::format(R"(
- name: Templates
  active: false
  children:
{0}
- name: GameController
  tag: GameController
  components:
    SurvivalControl:
      _itemManager:
        _itemTemplates: [/Templates/tpl_radio, /Templates/tpl_map, /Templates/tpl_firstaid,
                         /Templates/tpl_suitcase, /Templates/tpl_gasmask, /Templates/tpl_food,
                         /Templates/tpl_water]
      _rationManager:
        _foodSlots: [/Screen/Scene/can0, /Screen/Scene/can1, /Screen/Scene/can2, /Screen/Scene/can3]
        _waterSlots: [/Screen/Scene/bottle0, /Screen/Scene/bottle1, /Screen/Scene/bottle2, /Screen/Scene/bottle3]
        _specialFoodSlot: /Screen/Scene/can_open
        _specialWaterSlot: /Screen/Scene/bottle_open
        _foodGroup: /Screen/Scene/can_group
        _waterGroup: /Screen/Scene/bottle_group
      _characterManager: {{_controlChars: [dad, mom]}}
      _eventManager: {{_expeditionTexts: Texts/Shelter/Expedition}}
      _survivalGUI: {{_tooltip1: /Screen/Tip1, _tooltip2: /Screen/Tip2{3}}}
- name: Screen
  template: Kit/Screen
  children:
    - {{name: Tip1, components: {{zdLabel: {{}}}}}}
    - {{name: Tip2, components: {{zdLabel: {{}}}}}}
    - name: Scene
      components: {{zdPanel: {{}}}}
      children:
{1}        - {{name: can_open, components: {{zdPanel: {{isVisible: false}}}}}}
        - {{name: can_group, components: {{zdPanel: {{isVisible: false}}}}}}
        - {{name: bottle_open, components: {{zdPanel: {{isVisible: false}}}}}}
        - {{name: bottle_group, components: {{zdPanel: {{isVisible: false}}}}}}
        - {{name: radio, components: {{zdPanel: {{}}}}}}
        - {{name: radio_broken, components: {{zdPanel: {{isVisible: false}}}}}}
        - {{name: dad, components: {{zdPanel: {{}}}}}}
        - {{name: mom, components: {{zdPanel: {{}}}}}}
{2}
)",
                                               items, places, extra, journalFields));
    }

    // Asks for the current controller at each call, and the accessors below go through it, so they
    // are of use once `EnterShelter` has made one.
    static SurvivalControl& Control() { return SurvivalControl::Get(); }
    static CharacterManager& Family() { return Control().TheCharacterManager(); }
    static RationManager& Rations() { return Control().TheRationManager(); }
    static ItemManager& Items() { return Control().TheItemManager(); }
    static EventManager& Events() { return Control().TheEventManager(); }
    static SurvivalGUI& Gui() { return Control().TheSurvivalGUI(); }

    /// A family member made afresh for the test, alive and at home.
    static Character& Member(std::string_view name) {
        // Removing comes first so that nothing from an earlier state, such as hunger or a wound,
        // carries over. A reference obtained before for the same name no longer stands for the
        // family's member.
        Family().RemoveCharacter(name, false);
        Family().AddCharacter(name, true, false);
        return *Family().GetCharacter(name, false);
    }

    static bool Shown(std::string_view name) { return SurvivalGUI::IsShown(name); }
};
