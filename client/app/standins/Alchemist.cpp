/*
 * Keeps the formatted address and shows it after the title's prefix, if a title exists.
 */
#include "client/app/standins/Alchemist.h"

#include "client/ui/navigation/NavigationUri.h"

std::string Alchemist::NodeName() const { return GetNode().Name(); }

void Alchemist::Navigate(const std::string& uri) {
    navigated_ = NavigationUri::FormatUri(uri);
    if (Title) Title->text("炼金 " + navigated_);
}
