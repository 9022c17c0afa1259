/*
 * Turns story triggers and finished quests into story views. Direct requests look up a story and
 * go through Open, which registers the view template if needed and hands over the lines. Finished
 * quests arrive by event, join completedQuests_, and are worked off by a single Present routine.
 * The two paths meet in currentStoryView_, which Present waits on before it starts. The singleton
 * is tied to the running engine by a kept node, whose destruction deletes it.
 */
#include "client/app/story/StoryManager.h"

#include <utility>

#include "client/app/standins/RewardListView.h"
#include "client/app/startup/RunWhenDestroyed.h"
#include "client/app/story/StoryPopView.h"
#include "client/ui/core/UIHooks.h"
#include "client/ui/core/ViewSystem.h"
#include "dataengine/HttpUserBase.h"
#include "dataengine/HttpUserTask.h"
#include "platform/engine/Engine.h"
#include "platform/media/Resources.h"

namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;
using DataEngine::DataEngineExtentions;
using namespace Platform;

namespace {

// Never destroyed at exit: the data engine's event and the routine scheduler it holds on to may be
// gone by then. An engine's end or Reset drops it.
StoryManager*& Slot() {
    static StoryManager* instance = nullptr;
    return instance;
}

}  // namespace

// May be called before an engine exists: the manager is then made without a lifetime node, and a
// later call with an engine running attaches one.
StoryManager& StoryManager::Instance() {
    StoryManager*& slot = Slot();
    if (!slot) slot = new StoryManager();
    // Its routine and views belong to the running engine: it goes when that engine ends.
    Engine* engine = Engine::Current();
    if (engine && !slot->lifetime_.Alive()) {
        Node& lifetime = engine->CreateNode("StoryManager");
        engine->KeepAcrossLoads(lifetime);
        // Only this manager: one made since (after a Reset) belongs to another engine.
        RunWhenDestroyed::Add(lifetime, [manager = slot] {
            if (Slot() == manager) Reset();
        });
        slot->lifetime_ = lifetime;
    }
    return *slot;
}

StoryManager& StoryManager::CreateInstance() { return Instance(); }

void StoryManager::InstallHooks() {
    UIHooks::Instance().CreateStoryManager = [] { CreateInstance(); };
}

// The slot is emptied before the delete runs, so nothing called from the destructor can find the
// dying manager through it.
void StoryManager::Reset() { delete std::exchange(Slot(), nullptr); }

StoryManager::StoryManager() {
    // The handler captures this, which is why the destructor must unsubscribe.
    taskCompletedId_ = DataEngine::HttpUserBase::TaskCompleted().Subscribe(
        [this](Model::IDataManage* sender, const Model::Ptr<QuestList>& quests) { OnTaskCompleted(sender, quests); });
}

StoryManager::~StoryManager() {
    DataEngine::HttpUserBase::TaskCompleted().Unsubscribe(taskCompletedId_);
    // Present is a member coroutine that uses this object after each wait, so it may not outlive
    // it.
    if (presentationRoutine_.IsRunning()) presentationRoutine_.Stop();
}

StoryPopView* StoryManager::currentStoryView() const { return currentStoryView_.Get(); }

RoutineHandle StoryManager::WaitForStoryDone() const {
    return presentationRoutine_.IsRunning() ? presentationRoutine_ : RoutineHandle{};
}

// Null means either that no story matched or that its view could not be opened.
StoryPopView* StoryManager::CheckAndShowStory(Model::TaskStoryType storyType, int32_t levelId, int32_t subLevelId) {
    std::optional<StoryGroup> story = DataEngineExtentions::GetAutoStory(storyType, levelId, subLevelId);
    return story ? ShowStory(*story) : nullptr;
}

StoryPopView* StoryManager::ShowStory(const StoryGroup& story) {
    // Marking comes before opening, so the story is reported as finished even if no view appears.
    // In that case currentStoryView_ becomes null.
    SetStoryDirty(story.storyId);
    StoryPopView* view = Open(story.lines);
    currentStoryView_ = view;
    return view;
}

StoryPopView* StoryManager::ShowStory(int32_t storyId) {
    const Model::Links<Model::TaskStory> lines = DataEngineExtentions::GetStoryLines(storyId);
    // An unknown id is passed on as an empty list, and StoryPopView closes itself when it has no
    // lines.
    return Open(lines ? *lines : Model::List<Model::Ptr<Model::TaskStory>>{});
}

StoryPopView* StoryManager::Open(const Model::List<Model::Ptr<Model::TaskStory>>& lines) {
    ViewSystem* root = ViewSystem::Current();
    if (!root) return nullptr;
    Resources& resources = Resources::Instance();
    if (!resources.Contains(std::string("PopView/") + StoryPopView::Name)) StoryPopView::RegisterTemplate(resources);
    // The cast gives null if ShowView returned nothing or another kind of view, and callers
    // receive that null.
    auto* view = dynamic_cast<StoryPopView*>(root->ShowView(StoryPopView::Name));
    if (view) view->Setup(lines);
    return view;
}

StoryPopView* StoryManager::ShowAcceptQuestStory(const Model::TaskInfo* quest) {
    std::optional<StoryGroup> story = DataEngineExtentions::AcceptStory(quest);
    return story ? ShowStory(*story) : nullptr;
}

// Goes through ShowStory, so the quest's story is marked seen and becomes the current view.
StoryPopView* StoryManager::ShowRewardQuestStory(const Model::TaskInfo* quest) {
    std::optional<StoryGroup> story = DataEngineExtentions::RewardStory(quest);
    return story ? ShowStory(*story) : nullptr;
}

void StoryManager::SetStoryDirty(int32_t storyId) { DataEngine::HttpUserTask().FinishTaskStory(storyId); }

// Quests are queued before any early return. A running routine therefore picks them up in its
// loop, and without a UI root they stay queued until a later completion event starts the routine.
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
    // The waits and the quest live at the routine's own scope, each wait named before it is
    // awaited: g++ 12 mishandles temporaries and block-scoped locals held across a suspension.
    RoutineHandle wait;
    Model::Ptr<Model::TaskInfo> quest;
    // A story already on screen is left to finish first; wait stays empty when there is none.
    if (StoryPopView* shown = currentStoryView_.Get(); shown && !shown->IsBeingDestroyed()) wait = shown->WaitForClose();
    co_await wait;
    while (preventStory_) co_await NextFrame{};
    while (!completedQuests_.empty()) {
        // The quest is copied out and removed before any wait, because OnTaskCompleted may append
        // while this routine is suspended and a reference into the vector could then dangle.
        quest = completedQuests_.front();
        completedQuests_.erase(completedQuests_.begin());
        // Cleared before each step so that a step which shows nothing does not wait on the
        // previous view's handle. A quest with a story and rewards waits twice; one with neither
        // goes straight on to the next.
        wait = {};
        if (StoryPopView* story = ShowRewardQuestStory(quest.get())) wait = story->WaitForClose();
        co_await wait;
        wait = {};
        if (quest->RewardItems && !quest->RewardItems->empty()) wait = ShowRewards(*quest);
        co_await wait;
    }
    // There is no suspension between the empty-queue test and this line, so no quest can arrive in
    // between and be left behind.
    presentationRoutine_ = {};
}

// Dereferences RewardItems, so the caller must have checked it for null, as Present does.
RoutineHandle StoryManager::ShowRewards(const Model::TaskInfo& quest) {
    ViewSystem* root = ViewSystem::Current();
    auto* list = root ? dynamic_cast<RewardListView*>(root->ShowView("RewardListView")) : nullptr;
    if (!list) return {};
    list->Load(RewardListView::Rewards(quest.RewardItems->begin(), quest.RewardItems->end()));
    return list->WaitForClose();
}
