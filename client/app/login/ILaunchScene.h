#pragma once
// What the login views use of the launch scene that opens them: its login reply and its bind
// button. The account identity of the device lives in two global custom values.
#include "model/account/LoginInfo.h"
#include "model/core/ObjectBase.h"

class ILaunchScene {
public:
    // The account-centre id of the last account that logged in on this device.
    static constexpr const char* CachedGcidKey = "CACHED_GCID";
    // True while that account is a guest account made by a fast login.
    static constexpr const char* AnonymousPlayerKey = "ANONYMOUS_PLAYER";

    virtual ~ILaunchScene() = default;

    // The last account-centre login reply; null before one arrived.
    virtual Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::LoginInfo> LoginInfo() const = 0;
    virtual void HideBindButton() = 0;

    // The active scene when it is a launch scene, else null.
    static ILaunchScene* Active();
    // The reply's account, or null when there is no reply or it carries none.
    static Zentro::Glimmark::Model::Ptr<Zentro::Glimmark::Model::GameUser> LoggedInUser();
    static bool IsGuest();
    // Stores the account that has just logged in (global custom values).
    static void RememberAccount(const std::string& gcid, bool guest);
};
