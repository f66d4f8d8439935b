#pragma once
// The application as the platform runs it: its version, the frame rate it asks for, full screen,
// a request to quit, and addresses handed to the system browser.
//
// The browser is a stand-in: it records each address it opens and tells a listener (the player
// prints it). It opens only http and https addresses with a host; anything else is refused with
// a warning that names the scheme alone, since an address may carry what the log must not.
//
// What the app sets here lasts as long as its host: a new host starts at the defaults. The
// listener is the platform's own and stays until it is replaced or Reset.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Application {
public:
    // The app's version text (HostSettings::appVersion).
    static const std::string& Version();

    // Frames per second the app asks for; -1 (the default) leaves the platform's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Whether the app fills the screen; off by default.
    static bool FullScreen();
    static void SetFullScreen(bool on);

    // Asks the platform to end the app; the player ends once the current frame is over.
    static void Quit();
    static bool QuitRequested();

    // Hands an address to the system browser; returns at once. False when it was refused.
    static bool OpenURL(std::string_view url);
    // The addresses opened, in order.
    static const std::vector<std::string>& OpenedUrls();
    // Told of every address as it opens; null removes it.
    static void SetUrlListener(std::function<void(const std::string&)> listener);

    // The defaults, not full screen, nothing opened, no quit asked, no listener.
    static void Reset();
};

}  // namespace host
