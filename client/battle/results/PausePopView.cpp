/*
 * Builds the pause pop view's template and answers its controls. RegisterTemplate lays out the
 * panel and wires the listeners to the view's own methods; a shown view reads the current mutes on
 * its first frame, then hands later switch changes straight to SoundSystem. Retry and exit go to
 * BattleLeaveButtons. The view keeps no mute setting beyond what its switches show, and without a
 * SoundSystem the switches change nothing.
 */
#include "client/battle/results/PausePopView.h"

#include "client/battle/results/BattleLeaveButtons.h"
#include "client/battle/results/ResultTemplates.h"
#include "client/ui/sound/SoundSystem.h"

using namespace Platform;

PausePopView::PausePopView() {
    UseShowAnimation = true;
    UseCloseAnimation = true;
    CloseByTouchBlank = true;
}

void PausePopView::OnFirstFrame() {
    PopView::OnFirstFrame();
    SoundSystem* sound = SoundSystem::Current();
    if (!sound) return;
    // Set without notifying, or showing the stored mute would run MuteMusic and write it back. A
    // switch is on while muted, so both values carry over unnegated.
    if (Toggle* music = BGMToggle.Get()) music->SetIsOnWithoutNotify(sound->IsMusicMute());
    if (Toggle* sounds = SoundToggle.Get()) sounds->SetIsOnWithoutNotify(sound->IsSoundMute());
}

void PausePopView::MuteMusic(bool mute) {
    if (SoundSystem* sound = SoundSystem::Current()) sound->IsMusicMute(mute);
}

void PausePopView::MuteSound(bool mute) {
    if (SoundSystem* sound = SoundSystem::Current()) sound->IsSoundMute(mute);
}

void PausePopView::Replay() { BattleLeaveButtons::RestartBattle(); }

void PausePopView::Exit() { BattleLeaveButtons::EscapeBattle(); }

void PausePopView::RegisterTemplate(Resources& resources) {
    resources.AddTemplate(std::string("PopView/") + Name, [](Engine& engine, Node& root) {
        PausePopView& view = root.AddComponent<PausePopView>();
        // Opened at time scale 0: its animations and the blank tap run on unscaled time.
        view.IsIndependentUpdate = true;
        Node& panel = ResultTemplates::Panel(engine, root, view, Name, "暂停", {540, 460}, true);
        ResultTemplates::TopTitle(panel);
        Toggle& music = ResultTemplates::MakeToggle(engine, panel, "BGMToggle", "关闭音乐", 130);
        music.onValueChanged.AddPersistentListener<PausePopView>(view, &PausePopView::MuteMusic);
        view.BGMToggle = music;
        Toggle& sounds = ResultTemplates::MakeToggle(engine, panel, "SoundToggle", "关闭音效", 200);
        sounds.onValueChanged.AddPersistentListener<PausePopView>(view, &PausePopView::MuteSound);
        view.SoundToggle = sounds;
        // Its 80-unit box spans 270 to 350 below the top; the button row, 80 high and 30 up in a
        // 460 panel, begins at 460 - 110 = 350.
        ResultTemplates::Line(engine, panel, "Hint", 270, 22).text("点击空白处继续战斗");

        Node& buttons = ResultTemplates::ButtonRow(engine, panel, false).GetNode();
        Button& retry = ResultTemplates::MakeButton(engine, buttons, "RetryButton", "重新开始", {200, 70}, {-120, 5});
        retry.onClick.AddPersistentListener<PausePopView>(view, &PausePopView::Replay);
        view.RetryButton = retry;
        ResultTemplates::MakeButton(engine, buttons, "ExitButton", "退出战斗", {200, 70}, {120, 5})
            .onClick.AddPersistentListener<PausePopView>(view, &PausePopView::Exit);
    });
}
