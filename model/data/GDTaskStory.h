/*
 * Keeps one line of dialogue per row, grouped by storyId, with storyIndex as a separate column.
 * GameCollection::OrderDataList sorts by tid and not by storyIndex, so a reader that needs
 * storyIndex order must not rely on that sort.
 */
#pragma once
// One line of a story dialogue; a story's lines share storyId.
#include <cstdint>
#include <string>

#include "model/data/GameDataBase.h"

namespace Zentro::Glimmark::Model {

class GDTaskStory : public GameDataBase {
#define GDTaskStory_PROPERTIES(PROP, FIELD, GETTER) \
    PROP(int32_t, storyId)                          \
    PROP(int32_t, storyType)                        \
    PROP(int32_t, storyIndex)                       \
    PROP(int32_t, cardId)                           \
    PROP(std::string, storyLines)                   \
    PROP(int32_t, levelId)                          \
    PROP(int32_t, subLevelId)
    GLIM_RECORD(GDTaskStory, GameDataBase, GDTaskStory_PROPERTIES)
};

}  // namespace Zentro::Glimmark::Model
