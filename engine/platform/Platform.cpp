/*
 * Hands out the platform services from file-level pointers: an installed implementation wins, and
 * otherwise a function-local static desktop object is built on first use. The desktop URL opener
 * and package list can also be reached directly while something else is installed. A reference
 * fetched before a call to Install() keeps naming the earlier object, so callers should fetch it
 * anew.
 */
#include "engine/platform/Platform.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/platform/DesktopNotificationScheduler.h"
#include "engine/platform/DesktopPackageManager.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace engine {

namespace {
UrlOpener* installedUrls = nullptr;
PackageManager* installedPackages = nullptr;
NotificationScheduler* installedNotifications = nullptr;
}  // namespace

DesktopUrlOpener& Platform::DesktopUrls() {
    static DesktopUrlOpener opener;
    return opener;
}

DesktopPackageManager& Platform::DesktopPackages() {
    static DesktopPackageManager packages;
    return packages;
}

UrlOpener& Platform::Urls() { return installedUrls ? *installedUrls : DesktopUrls(); }
PackageManager& Platform::Packages() { return installedPackages ? *installedPackages : DesktopPackages(); }
void Platform::Install(UrlOpener* opener) { installedUrls = opener; }
void Platform::Install(PackageManager* packages) { installedPackages = packages; }
void Platform::Install(NotificationScheduler* notifications) { installedNotifications = notifications; }

NotificationScheduler& Platform::Notifications() {
    if (installedNotifications) return *installedNotifications;
    static DesktopNotificationScheduler desktop;
    return desktop;
}

void Platform::SendToBack() {
    spdlog::info("platform: sent to the back");
    // Without a running application there is nothing to quit, and the call only logs.
    if (Application* app = Application::Instance()) app->Quit();
}

}  // namespace engine
