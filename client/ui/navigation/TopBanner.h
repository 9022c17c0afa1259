#pragma once
// The player-information banner as the framework sees it; the banner view implements it.
class TopBanner {
public:
    virtual ~TopBanner() = default;
    virtual bool IsShown() const = 0;
    // Whether its back button container is shown.
    virtual bool ShowsBack() const = 0;
    virtual void Back() = 0;
};
