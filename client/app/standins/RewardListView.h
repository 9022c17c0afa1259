#pragma once
// Stand-in for the reward list (opened as "RewardListView"): one text row per reward, a whole hero
// marked when new. The caller waits for it to close (WaitForClose).
#include <memory>
#include <vector>

#include "client/app/standins/StandInPopView.h"
#include "model/data/IItemInfo.h"

class RewardListView : public StandInPopView {
    GLIM_COMPONENT(RewardListView)

public:
    using Rewards = std::vector<std::shared_ptr<Zentro::Glimmark::Model::IItemInfo>>;

    // Replaces the rows shown before.
    void Load(const Rewards& rewards);
    // The row's text: the item's name (its id without a design row) and count.
    static std::string RowText(const Zentro::Glimmark::Model::IItemInfo& item);
};
