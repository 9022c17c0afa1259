/*
 * Holds the single set of hooks, built on first use.
 */
#include "client/ui/core/UIHooks.h"

UIHooks& UIHooks::Instance() {
    static UIHooks hooks;
    return hooks;
}
