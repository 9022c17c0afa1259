#pragma once
// A runtime record that adds nothing to its design record: a class of its own, so that lists and
// lookups are typed by the runtime record.
#include "model/core/Record.h"
#include "model/game/DictionaryBase.h"

#define GLIM_RUNTIME_PROPERTIES_(PROP, FIELD, GETTER)
#define GLIM_RUNTIME_RECORD(Cls, Base)                   \
    class Cls : public Base {                            \
        GLIM_RECORD(Cls, Base, GLIM_RUNTIME_PROPERTIES_) \
    }
