#include "client/app/story/StoryManager.h"

#include <utility>

#include "client/app/standins/RewardListView.h"
#include "client/app/story/StoryPopView.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "dataengine/HttpUserBase.h"
#include "dataengine/HttpUserTask.h"
#include "platform/media/Resources.h"

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using DataEngine::DataEngineExtentions;
using namespace Platform;

namespace {

std::unique_ptr<StoryManager>& Slot() {
    static std::unique_ptr<StoryManager> instance;
    return instance;
}

}  // namespace

StoryManager& StoryManager::Instance() {
    std::unique_ptr<StoryManager>& slot = Slot();
    if (!slot) slot = std::make_unique<StoryManager>();
    return *slot;
}

StoryManager& StoryManager::CreateInstance() { return Instance(); }

void StoryManager::InstallHooks() {
    UIHooks::Instance().CreateStoryManager = [] { CreateInstance(); };
}

void StoryManager::Reset() { Slot().reset(); }

StoryManager::StoryManager() {
    taskCompletedId_ = DataEngine::HttpUserBase::TaskCompleted().Subscribe(
        [this](Model::IDataManage* sender, const Model::Ptr<QuestList>& quests) { OnTaskCompleted(sender, quests); });
}

StoryManager::~StoryManager() {
    DataEngine::HttpUserBase::TaskCompleted().Unsubscribe(taskCompletedId_);
    presentationRoutine_.Stop();
}

StoryPopView* StoryManager::currentStoryView() const { return currentStoryView_.Get(); }

RoutineHandle StoryManager::WaitForStoryDone() const {
    return presentationRoutine_.IsRunning() ? presentationRoutine_ : RoutineHandle{};
}

StoryPopView* StoryManager::CheckAndShowStory(Model::TaskStoryType storyType, int32_t levelId, int32_t subLevelId) {
    std::optional<StoryGroup> story = DataEngineExtentions::GetAutoStory(storyType, levelId, subLevelId);
    return story ? ShowStory(*story) : nullptr;
}

StoryPopView* StoryManager::ShowStory(const StoryGroup& story) {
    SetStoryDirty(story.storyId);
    StoryPopView* view = Open(story.lines);
    currentStoryView_ = view;
    return view;
}

StoryPopView* StoryManager::ShowStory(int32_t storyId) {
    const Model::Links<Model::TaskStory> lines = DataEngineExtentions::GetStoryLines(storyId);
    return Open(lines ? *lines : Model::List<Model::Ptr<Model::TaskStory>>{});
}

StoryPopView* StoryManager::Open(const Model::List<Model::Ptr<Model::TaskStory>>& lines) {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    Resources& resources = Resources::Instance();
    if (!resources.Contains(std::string("PopView/") + StoryPopView::Name)) StoryPopView::RegisterTemplate(resources);
    auto* view = dynamic_cast<StoryPopView*>(root->ShowView(StoryPopView::Name));
    if (view) view->Setup(lines);
    return view;
}

StoryPopView* StoryManager::ShowAcceptQuestStory(const Model::TaskInfo* quest) {
    std::optional<StoryGroup> story = DataEngineExtentions::AcceptStory(quest);
    return story ? ShowStory(*story) : nullptr;
}

StoryPopView* StoryManager::ShowRewardQuestStory(const Model::TaskInfo* quest) {
    std::optional<StoryGroup> story = DataEngineExtentions::RewardStory(quest);
    return story ? ShowStory(*story) : nullptr;
}

void StoryManager::SetStoryDirty(int32_t storyId) { DataEngine::HttpUserTask().FinishTaskStory(storyId); }

void StoryManager::OnTaskCompleted(Model::IDataManage*, const Model::Ptr<QuestList>& quests) {
    if (quests)
        for (const Model::Ptr<Model::TaskInfo>& quest : *quests)
            if (quest) completedQuests_.push_back(quest);
    if (presentationRoutine_.IsRunning()) return;
    ViewSystem* root = ViewSystem::Current();
    if (!root) return;
    presentationRoutine_ = root->StartRoutine(Present());
}

Routine StoryManager::Present() {
    if (StoryPopView* shown = currentStoryView_.Get(); shown && !shown->IsBeingDestroyed())
        co_await shown->WaitForClose();
    while (preventStory_) co_await NextFrame{};
    while (!completedQuests_.empty()) {
        const Model::Ptr<Model::TaskInfo> quest = completedQuests_.front();
        completedQuests_.erase(completedQuests_.begin());
        if (StoryPopView* story = ShowRewardQuestStory(quest.get())) co_await story->WaitForClose();
        if (quest->RewardItems && !quest->RewardItems->empty()) {
            ViewSystem* root = ViewSystem::Current();
            auto* list = root ? dynamic_cast<RewardListView*>(root->ShowView("RewardListView")) : nullptr;
            if (list) {
                RewardListView::Rewards rewards(quest->RewardItems->begin(), quest->RewardItems->end());
                list->Load(rewards);
                co_await list->WaitForClose();
            }
        }
    }
    presentationRoutine_ = {};
}
