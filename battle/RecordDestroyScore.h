#pragma once
// The score of one item of a recorded battle: Next moves to the following item (round again past the
// last), and the score then tells exactly that one group.
#include <cstdint>

#include "battle/DestroyRecord.h"
#include "battle/IDestroyScore.h"
#include "model/core/Reflection.h"

namespace Zentro::Glimmark {

class RecordDestroyScore : public IDestroyScore {
public:
    explicit RecordDestroyScore(Model::Ptr<DestroyRecord> record) : record_(std::move(record)) {}

    // Never raised.
    ChangedEvent& Changed() override { return changed_; }
    int32_t Combo() const override { return index_ + 1; }
    // Before the first Next, or over an empty record, every colour gives 0.
    int32_t GetCellCount(int32_t color) const override;
    int32_t GetChainCount(int32_t color) const override;
    void Next() { ++index_; }
    void Reset() override { index_ = -1; }

    const Model::Ptr<DestroyRecord>& Record() const { return record_; }
    void Record(Model::Ptr<DestroyRecord> v) { record_ = std::move(v); }
    int32_t Index() const { return index_; }
    void Index(int32_t v) { index_ = v; }

private:
    const DestroyRecordItem* Current() const;

    Model::Ptr<DestroyRecord> record_;
    int32_t index_ = -1;
    ChangedEvent changed_;
};

}  // namespace Zentro::Glimmark
