#pragma once
// Decides when a story is shown: the automatic stories of a trigger, the stories of accepting and
// finishing a quest, and stories shown by id. Completed quests are presented one after the other
// (finish story, then the reward list) by a routine on the UI root, so it outlives scene changes,
// once no battle holds the stories back. One manager lives for the whole run.
#include <cstdint>
#include <memory>
#include <vector>

#include "dataengine/DataEngineExtentions.h"
#include "model/account/IDataManage.h"
#include "model/data/Enumerations.h"
#include "model/game/DailyRecords.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class StoryPopView;

class StoryManager {
public:
    using QuestList = Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskInfo>>;
    using StoryGroup = Zentro::Glimmark::DataEngine::DataEngineExtentions::StoryGroup;

    // The manager, made on first use and dropped when the engine running then ends; CreateInstance
    // is the UI root's start-up call.
    static StoryManager& Instance();
    static StoryManager& CreateInstance();
    // Fills the framework's start-up hook with CreateInstance.
    static void InstallHooks();
    // Drops the manager at once.
    static void Reset();

    StoryManager();
    ~StoryManager();
    StoryManager(const StoryManager&) = delete;
    StoryManager& operator=(const StoryManager&) = delete;

    // The first unseen story of the trigger (a level argument of 0 or less matches any), or null.
    StoryPopView* CheckAndShowStory(Zentro::Glimmark::Model::TaskStoryType storyType, int32_t levelId,
                                    int32_t subLevelId);
    // Marks the story seen, then shows it; kept as the current story view.
    StoryPopView* ShowStory(const StoryGroup& story);
    // Every line of the id; neither marked seen nor kept.
    StoryPopView* ShowStory(int32_t storyId);
    StoryPopView* ShowAcceptQuestStory(const Zentro::Glimmark::Model::TaskInfo* quest);
    StoryPopView* ShowRewardQuestStory(const Zentro::Glimmark::Model::TaskInfo* quest);
    // "Task/finish_task_story", without callbacks.
    void SetStoryDirty(int32_t storyId);

    // While set (a battle runs) the presentation of completed quests waits.
    bool PreventStory() const { return preventStory_; }
    void PreventStory(bool prevent) { preventStory_ = prevent; }
    // The running presentation routine; null when none runs.
    Platform::RoutineHandle WaitForStoryDone() const;

    void OnTaskCompleted(Zentro::Glimmark::Model::IDataManage* sender,
                         const Zentro::Glimmark::Model::Ptr<QuestList>& quests);

    // Quests completed and not yet presented, oldest first.
    const std::vector<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskInfo>>& completedQuests() const {
        return completedQuests_;
    }
    StoryPopView* currentStoryView() const;

private:
    Platform::Routine Present();
    // The quest's reward list, and the wait for its close; null without the view.
    static Platform::RoutineHandle ShowRewards(const Zentro::Glimmark::Model::TaskInfo& quest);
    StoryPopView* Open(const Zentro::Glimmark::Model::List<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskStory>>& lines);

    std::vector<Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::TaskInfo>> completedQuests_;
    Platform::RoutineHandle presentationRoutine_;
    Platform::Ref<StoryPopView> currentStoryView_;
    bool preventStory_ = false;
    Platform::SubscriptionId taskCompletedId_ = 0;
    // The kept node whose end (the engine's) drops the manager.
    Platform::Ref<Platform::Node> lifetime_;
};
