/*
 * Fills the level-up pop-up and registers the template it is made from. The template creates empty
 * texts and a hidden panel for a new function; after the first frame the Setup routine reads the
 * player and the upgrade rows and fills them in. Setup also stores the new function in func, which
 * NavigateToNew needs when the panel is tapped.
 */
#include "client/app/main/LevelUpPopView.h"

#include <string>

#include "client/ui/core/ISoundSeam.h"
#include "client/ui/core/ViewSystem.h"
#include "client/ui/language/Language.h"
#include "client/ui/navigation/NavigationManager.h"
#include "client/ui/resources/ResourceLoader.h"
#include "client/ui/views/ViewTemplates.h"
#include "dataengine/DataEngineExtentions.h"
#include "dataengine/DataManage.h"
#include "model/account/UserDetail.h"
#include "model/core/Format.h"

using namespace Platform;
namespace Model = Zentro::Glimmark::Model;
namespace DataEngine = Zentro::Glimmark::DataEngine;

// Each reference set by the template has to be listed here, or a clone would go on writing to the
// template's own parts. A new text field needs its entry in this list too.
void LevelUpPopView::RemapRefs(const CloneMap& m) {
    PopView::RemapRefs(m);
    m.Remap(Head);
    for (Ref<Text>* t : {&LevelUpTitle, &OldLevelText, &NewLevelText, &OldEnergyText, &NewEnergyText, &OldMaxEnergyText,
                         &NewMaxEnergyText, &OldMaxHeroLevelText, &NewMaxHeroLevelText, &NewFunctionText})
        m.Remap(*t);
    m.Remap(NewFunctionPanel);
}

void LevelUpPopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    StartRoutine(Setup());
}

namespace {

// A part of the template (a template node itself).
Node& Part(Engine& engine, Node& parent, const std::string& name) { return engine.CreateTemplate(name, &parent); }

// A text that was not bound is skipped, so Setup can fill the rows without checking each one.
void SetNumber(const Ref<Text>& text, int32_t value) {
    if (text) text->text(std::to_string(value));
}

}  // namespace

Routine LevelUpPopView::Setup() {
    // The rest runs a frame after OnFirstFrame, so the view is up for one frame with the
    // template's empty texts.
    co_await NextFrame{};
    if (ViewSystem* root = ViewSystem::Current(); root && root->Sound()) root->Sound()->PlaySound("SD_LEVEL_UP");
    DataEngine::DataManage& data = DataEngine::DataManage::Current();
    Model::AccData* account = data.AccInfo();
    const Model::Ptr<Model::UserDetail> player = account ? account->UserInfo() : nullptr;
    // Without a player the sound has played, but the texts stay empty and the function panel stays
    // hidden.
    if (!player) co_return;
    if (Head) {
        SpritePtr head = ResourceLoader::LoadHead(data.getHeaderInfo(player->gameHeader()));
        Head->sprite(head);
        // A head that could not be loaded hides the image instead of leaving an empty square.
        Head->GetNode().SetActive(head != nullptr);
    }
    const int32_t level = player->userLevel();
    if (LevelUpTitle)
        LevelUpTitle->text(Model::Format(Language::Get("Main.LevelUp.LevelUpTitle", "LV.{0}升级啦"), level));
    // A level without a design row counts its values as 0.
    const auto row = DataEngine::DataEngineExtentions::GetUpgrade(level);
    // The row before the new level supplies the old maximum; for level 12 the two rows are 12 and
    // 11.
    const auto previous = DataEngine::DataEngineExtentions::GetUpgrade(level - 1);
    SetNumber(OldLevelText, level - 1);
    SetNumber(NewLevelText, level);
    // The old energy is not stored anywhere here, so it is worked back from the current value:
    // with 75 energy and a grant of 20 in the level's row, the old value reads 55.
    SetNumber(OldEnergyText, player->energy() - (row ? row->addEnergy() : 0));
    SetNumber(NewEnergyText, player->energy());
    SetNumber(OldMaxEnergyText, previous ? previous->maxEnergy() : 0);
    SetNumber(NewMaxEnergyText, row ? row->maxEnergy() : 0);
    // The maximum hero level has no column of its own here; it is shown as equal to the player's
    // level.
    SetNumber(OldMaxHeroLevelText, level - 1);
    SetNumber(NewMaxHeroLevelText, level);
    func = DataEngine::DataEngineExtentions::GetNewFunction();
    // Most of the view is complete at this point; without a new function the panel stays hidden
    // and the content keeps its height of 520.
    if (!func) co_return;
    if (NewFunctionText)
        NewFunctionText->text(
            Model::Format(Language::Get("Main.LevelUp.FunctionUnlocked", "{0}已经开启！"), func->funcName()));
    if (NewFunctionPanel) NewFunctionPanel->GetNode().SetActive(true);
    // The function panel sits 120 to 190 above the bottom. At height 520 that is 330 to 400 from
    // the top, across the last row at 344 to 388; at 640 it moves to 450 to 520 and clears it.
    if (Content) Content->sizeDelta({Content->sizeDelta().x, 640});
}

void LevelUpPopView::NavigateToNew() {
    // func is null until Setup has found a new function, so an early call neither navigates nor
    // closes.
    if (!func) return;
    NavigationManager::Instance().Navigate(func->funcPath());
    Close();
}

void LevelUpPopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate("PopView/LevelUpPopView", [](Engine& engine, Node& root) {
        ViewTemplates::Background(root, 0.55f);
        LevelUpPopView& view = root.AddComponent<LevelUpPopView>();
        view.ViewName = "LevelUpPopView";
        Node& panel = ViewTemplates::Panel(engine, root, "Content", {520, 520});
        view.Content = RectTransform::Of(panel);
        Node& head = Part(engine, panel, "Head");
        RectTransform::Of(head).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {96, 96}, {0, -30});
        view.Head = head.AddComponent<Image>();
        Text& title = ViewTemplates::Label(engine, panel, "LevelUpTitle", "", 36);
        // The head ends 126 below the top (30 + 96), the title takes 136 to 186, and the rows
        // start at 200.
        RectTransform::Of(title.GetNode()).Set({0, 1}, {1, 1}, {0.5f, 1}, {-40, 50}, {0, -136});
        view.LevelUpTitle = title;
        // One row per value: its name, the old value, an arrow and the new value.
        struct Row {
            const char* name;
            const char* caption;
            Ref<Text>* oldText;
            Ref<Text>* newText;
        };
        // The rows point at the view's own references, so the loop below fills those fields
        // directly.
        const Row rows[] = {
            {"Level", "等级", &view.OldLevelText, &view.NewLevelText},
            {"Energy", "体力", &view.OldEnergyText, &view.NewEnergyText},
            {"MaxEnergy", "体力上限", &view.OldMaxEnergyText, &view.NewMaxEnergyText},
            {"MaxHeroLevel", "英雄等级上限", &view.OldMaxHeroLevelText, &view.NewMaxHeroLevelText},
        };
        float y = -200;
        for (const Row& r : rows) {
            Node& row = Part(engine, panel, r.name);
            RectTransform::Of(row).Set({0, 1}, {1, 1}, {0.5f, 1}, {-60, 44}, {0, y});
            // Places a label across a fraction of the row's width. The row is 460 wide (520 - 60),
            // so the caption's 0 to 0.45 is 207 and the arrow's 0.65 to 0.75 is 46.
            const auto place = [&](const std::string& name, const std::string& text, float xMin, float xMax) -> Text& {
                Text& t = ViewTemplates::Label(engine, row, name, text, 26);
                RectTransform::Of(t.GetNode()).Set({xMin, 0}, {xMax, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                t.raycastTarget = false;
                return t;
            };
            place("Caption", r.caption, 0, 0.45f).alignment(TextAnchor::MiddleLeft);
            *r.oldText = place("Old", "", 0.45f, 0.65f);
            place("Arrow", "→", 0.65f, 0.75f);
            *r.newText = place("New", "", 0.75f, 1);
            // Rows are 44 high and 48 apart, so they start at -200, -248, -296 and -344.
            y -= 48;
        }
        Node& function = Part(engine, panel, "NewFunctionPanel");
        RectTransform::Of(function).Set({0, 0}, {1, 0}, {0.5f, 0}, {-60, 70}, {0, 120});
        function.AddComponent<Image>().color = {0.95f, 0.72f, 0.25f, 0.35f};
        Button& go = function.AddComponent<Button>();
        go.onClick.AddPersistentListener<LevelUpPopView>(view, &LevelUpPopView::NavigateToNew);
        Text& functionText = ViewTemplates::Label(engine, function, "NewFunctionText", "", 28);
        RectTransform::Of(functionText.GetNode()).Stretch();
        // The label lies over the button's image and must let the tap through to it.
        functionText.raycastTarget = false;
        view.NewFunctionText = functionText;
        view.NewFunctionPanel = RectTransform::Of(function);
        // Hidden in the template; Setup shows it only when there is a new function.
        function.SetActive(false);
        Button& close = ViewTemplates::MakeButton(engine, panel, "CloseButton", Language::Get("Common.ConfirmLabel", "确定"),
                                                  {160, 60}, {0, 36});
        close.onClick.AddPersistentListener<PopView>(view, &PopView::Close);
    });
}
