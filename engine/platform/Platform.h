// The platform's services in one place: URL opener, package list, notifications, sending to the back.
#pragma once

// The desktop implementations are used unless a test or another platform installs its own (not
// owned; nullptr restores the desktop one). On the desktop, sending the program to the back leaves
// it through the pause path, as closing the window does.

namespace engine {

class UrlOpener;
class PackageManager;
class DesktopUrlOpener;
class DesktopPackageManager;
class NotificationScheduler;

class Platform {
public:
    static UrlOpener& Urls();
    static PackageManager& Packages();
    static DesktopUrlOpener& DesktopUrls();
    static DesktopPackageManager& DesktopPackages();
    static void Install(UrlOpener* opener);
    static void Install(PackageManager* packages);
    static NotificationScheduler& Notifications();
    static void Install(NotificationScheduler* notifications);
    static void SendToBack();
};

}  // namespace engine
