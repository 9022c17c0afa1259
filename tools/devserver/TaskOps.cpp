// The task operations. Quests open when the quest before them is rewarded, are accepted, and are
// done when their level has been won or their closing story has been told; achievements are
// measured on the account (heroes owned, player level).
#include "model/game/DailyRecords.h"
#include "tools/devserver/MetaState.h"
#include "tools/devserver/OpTable.h"
#include "tools/devserver/Replies.h"

namespace Zentro::Glimmark::DevServer {

using namespace Model;

namespace {

constexpr int32_t kOwnHeroes = 10001;    // achievement action: heroes owned
constexpr int32_t kPlayerLevel = 10008;  // achievement action: player level

int32_t State(TaskState s) { return static_cast<int32_t>(s); }

void Complete(TaskObject& q) {
    q.taskState(State(TaskState::tsCompleted));
    q.isDone(1);
    q.doneValue(q.taskValue());
}

// Accepted quests whose level the player has won are done.
void Refresh(World& w, Player& p, MetaState& m) {
    for (auto& [id, q] : m.quests) {
        if (q->taskState() != State(TaskState::tsUnCompleted)) continue;
        Ptr<GDTaskInfo> row = RowByTid(w.design->TaskInfos(), id);
        if (row && row->actionId() == static_cast<int32_t>(ActionType::atNormalLevel) &&
            p.stars.count(row->actionValue()))
            Complete(*q);
    }
}

Ptr<TaskObject> Achievement(const Player& p, const MetaState& m, const GDAchievement& row) {
    auto a = std::make_shared<TaskObject>(row.tid(), static_cast<int32_t>(TaskType::ttAchievement));
    int32_t done = 0;
    if (row.actionId() == kOwnHeroes) done = p.acc->UserCards()->Count();
    if (row.actionId() == kPlayerLevel) done = p.acc->UserInfo()->userLevel();
    a->taskValue(row.reachValue());
    a->doneValue(std::min(done, row.reachValue()));
    a->isDone(done >= row.reachValue() ? 1 : 0);
    a->isGotItem(m.achievementsGot.count(row.tid()) ? 1 : 0);
    a->taskState(State(a->isDone() ? TaskState::tsCompleted : TaskState::tsUnCompleted));
    return a;
}

std::string TaskList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    Refresh(w, p, m);
    auto list = std::make_shared<List<Ptr<TaskObject>>>();
    for (const auto& [id, q] : m.quests)
        if (q->taskState() != State(TaskState::tsNone) && q->isGotItem() == 0) list->push_back(q);
    return w.Write(ListReply(list));
}

std::string AchievementList(World& w, Player& p, const WireRequest&) {
    MetaState& m = MetaOf(w, p);
    auto list = std::make_shared<List<Ptr<TaskObject>>>();
    if (w.design->Achievements())
        for (const auto& row : *w.design->Achievements()) list->push_back(Achievement(p, m, *row));
    return w.Write(ListReply(list));
}

std::string AcceptTask(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<TaskObject>(request);
    MetaState& m = MetaOf(w, p);
    auto it = m.quests.find(asked->taskId());
    if (it == m.quests.end()) return w.DesignFailure(ErrorPathType::eptDataNoExist);
    if (it->second->taskState() != State(TaskState::tsCanAccept)) return w.DesignFailure(ErrorPathType::eptShortTime);
    it->second->taskState(State(TaskState::tsUnCompleted));
    Refresh(w, p, m);
    return w.Generic();
}

std::string GotTask(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<TaskObject>(request);
    MetaState& m = MetaOf(w, p);
    Refresh(w, p, m);
    const int32_t id = asked->taskId();
    if (auto it = m.quests.find(id); it != m.quests.end()) {
        TaskObject& q = *it->second;
        if (q.taskState() != State(TaskState::tsCompleted) || q.isGotItem() == 1)
            return w.DesignFailure(ErrorPathType::eptShortTime);
        q.isGotItem(1);
        // The quests that wait for this one open.
        if (w.design->TaskInfos())
            for (const auto& row : *w.design->TaskInfos())
                if (row->frontTaskId() == id) m.quests[row->tid()]->taskState(State(TaskState::tsCanAccept));
    } else if (Ptr<GDAchievement> row = RowByTid(w.design->Achievements(), id)) {
        Ptr<TaskObject> a = Achievement(p, m, *row);
        if (a->isDone() == 0 || a->isGotItem() == 1) return w.DesignFailure(ErrorPathType::eptShortTime);
        m.achievementsGot.insert(id);
    } else {
        return w.DesignFailure(ErrorPathType::eptDataNoExist);
    }
    auto lines = std::make_shared<List<Ptr<UserItem>>>();
    auto reply = ListReply(lines);
    reply->modData()->UserInfo(Delta(p.userId));
    if (w.design->TaskItems())
        for (const auto& row : *w.design->TaskItems())
            if (row->taskId() == id)
                lines->push_back(Reward(p, row->itemId(), row->itemCount(), *reply->modData()->UserInfo(), *reply));
    return w.Write(reply);
}

// The story is recorded once; the accepted quests that it closes are done and answered.
std::string FinishStory(World& w, Player& p, const WireRequest& request) {
    auto asked = PayloadOf<TaskObject>(request);
    const int32_t story = asked->taskId();
    if (story <= 0) return w.DataFailure(RespBase::ParamError, "No such story");
    if (!p.acc->finishStorys()) p.acc->finishStorys(std::make_shared<ObservableCollection<int32_t>>());
    if (!p.acc->finishStorys()->Contains(story)) p.acc->finishStorys()->Add(story);
    MetaState& m = MetaOf(w, p);
    auto finished = std::make_shared<List<int32_t>>();
    if (w.design->TaskInfos())
        for (const auto& row : *w.design->TaskInfos()) {
            Ptr<TaskObject>& q = m.quests[row->tid()];
            if (row->completeStory() != story || !q || q->taskState() != State(TaskState::tsUnCompleted)) continue;
            Complete(*q);
            finished->push_back(row->tid());
        }
    return w.Write(ListReply(finished));
}

}  // namespace

void AddTaskOps(OpTable& table) {
    table.Game("Task/get_task_list", TaskList);
    table.Game("Task/get_achievement_list", AchievementList);
    table.Game("Task/accept_task_item", AcceptTask);
    table.Game("Task/got_task_item", GotTask);
    table.Game("Task/finish_task_story", FinishStory);
}

}  // namespace Zentro::Glimmark::DevServer
