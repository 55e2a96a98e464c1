// Leads the tutorial run: stage after stage, the radio voice talks the player through moving, picking up, carrying
// and dropping, each stage waits until its goal is met, and a timed practice run that must bring nine things in ends
// it. The practice is reset and played again until it is passed, and the player may start it again from the pause menu.
// The run controller adds the driver to itself.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

class GameFlow;
class Item;
class PlayerInteraction;

class ScavengeTutorialDriver : public engine::Component {
public:
    enum class ETutorialStage {
        NONE,
        INTRO,
        MOVE1,
        MOVE2,
        EXPLORE,
        GRAB_SON,
        GRAB_FOOD,
        GRAB_WATER,
        CAPACITY,
        SHELTER,
        DROP,
        SPECIALS,
        ANNOUNCEMENTS,
        DROP_ANNOUNCED,
        TIMED_SCAVENGE,
        OUTRO
    };

    /// What ends a sequence of lines.
    using Progress = void (ScavengeTutorialDriver::*)();
    using Texts = std::span<const char* const>;

    /// Seconds a stage waits, counting only while nobody talks, before its reminder.
    static constexpr int STAGE_TIMEOUT = 15;
    /// How many must be in the shelter at the end of the practice run.
    static constexpr int MOCK_SCAVENGE_GOAL = 9;

    static void Describe(engine::TypeBuilder<ScavengeTutorialDriver>& type);

    void SetGameFlow(GameFlow* flow);
    ETutorialStage CurrentStage() const { return _stage; }
    bool IsStageRunning() const { return _stageRunning; }
    bool IsShowingText() const { return _showingText; }

    /// Puts the house back as after a practice run that failed, and begins the practice again from its first words.
    /// False, doing nothing, before the practice has begun and once it has been passed. The screen is dark by then:
    /// the pause menu has closed the iris, and the driver opens it again.
    bool StartPracticeAgain();

    void OnFirstActivation() override;

private:
    engine::Routine RunTutorial();
    /// The stages of the sequence from `first` on, each started once the one before has ended.
    engine::Routine RunStages(ETutorialStage first);
    void StartStage(ETutorialStage stage);
    void EndStage() { _stageRunning = false; }
    void StartTexts(Texts texts, bool showChar = false, Progress endMethod = nullptr);
    engine::Routine ShowTexts(Texts texts, bool showChar, Progress endMethod);
    void ShowGoalText(const std::string& key, bool show);
    engine::Routine MonitorGoToMarker(std::string goalText, std::string markerName, int timeout, Texts successTexts,
                                      Texts failTexts);
    engine::Routine MonitorGrabItem(std::string goalText, std::string itemName, int timeout, Texts successTexts,
                                    Texts failTexts, std::string specificItemOverride);
    engine::Routine MonitorDrop(std::string goalText, std::vector<std::string> items, int timeout, Texts successTexts,
                                Texts failTexts);
    /// Counts a quiet second and starts the reminder when the count runs over.
    void CountQuietSecond(int& counter, int timeout, Texts failTexts);
    void Succeed(const Texts& successTexts);
    void StartMockScavenge();
    engine::Routine MonitorMockScavenge();
    /// The parent back where the attempt began, empty-handed; whatever the attempt took back in the house, and only the
    /// first things of the shelter left in it.
    void PutTheHouseBack();
    engine::Routine PracticeAgain();
    void EndTutorial();
    void NoteFailLinesDone() { _failLinesDone = true; }
    void SetTarget(const std::string& name);
    void BlockPlayerMovement();
    void UnblockPlayerMovement();
    GameFlow* GetGameFlow();
    PlayerInteraction* GetPlayerInteraction();

    engine::Ref<engine::Object> _target;
    engine::Ref<GameFlow> _gameFlow;
    ETutorialStage _stage = ETutorialStage::NONE;
    std::vector<engine::Ref<Item>> _items;
    bool _stageRunning = false;
    bool _showingText = false;
    bool _failLinesDone = false;                // the lines after a failed practice run have ended
    std::optional<engine::Vec3> _attemptStart;  // where the parent stood when the practice run began
    float _readTimePerSymbol = 0.075f;
    engine::Ref<PlayerInteraction> playerInteraction;
};

inline engine::EnumNames NamesOf(ScavengeTutorialDriver::ETutorialStage) {
    return {"NONE",          "INTRO",          "MOVE1",          "MOVE2",   "EXPLORE", "GRAB_SON",
            "GRAB_FOOD",     "GRAB_WATER",     "CAPACITY",       "SHELTER", "DROP",    "SPECIALS",
            "ANNOUNCEMENTS", "DROP_ANNOUNCED", "TIMED_SCAVENGE", "OUTRO"};
}
