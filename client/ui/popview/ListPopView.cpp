/*
 * Removes the list's scroll listener on closing, unless Data is true after the base call.
 */
#include "client/ui/popview/ListPopView.h"

void ListPopView::OnClosing(TEventArgs<bool>& e) {
    PopView::OnClosing(e);
    if (e.Data) return;
    if (VirtualizingVerticalScrollView* list = ListView.Get()) list->RemoveListener();
}
