#include "platform/sdl/window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/sdl/renderer_canvas.h"
#include "platform/sdl/system.h"

namespace reelfront::sdl {
namespace {

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

constexpr int kRoomForTitleBar = 64;
constexpr int kUsualRefreshRate = 60;
constexpr Uint64 kMillisecondsToSettle = 150;

WindowHandle openWindow(const Subsystem& video) {
    // With no display SDL quietly falls back on a driver that shows nothing. Run unseen only if asked to.
    const std::string_view driver = video.started() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (!video.started() || (unseen && !(asked && driver == asked))) {
        throw std::runtime_error("no display found; start the game from a desktop, or set DISPLAY");
    }
    // If the software renderer is in use on X11, going through OpenGL to show its work only costs memory.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    const int fullWidth = static_cast<int>(kCanvas.width);
    const int fullHeight = static_cast<int>(kCanvas.height);
    SDL_Rect desktop{0, 0, fullWidth, fullHeight + kRoomForTitleBar};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int width =
        std::min({fullWidth, desktop.w, (desktop.h - kRoomForTitleBar) * fullWidth / fullHeight});
    WindowHandle window(checked(
        SDL_CreateWindow("Reelfront", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         width * fullHeight / fullWidth, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "open a window"));
    SDL_SetWindowMinimumSize(window.get(), fullWidth / 4, fullHeight / 4);
    return window;
}

}  // namespace

struct Window::Inner {
    explicit Inner(const Assets& assets) : canvas(assets, *renderer) {
        SDL_SetWindowIcon(window.get(), rasterise(assets, {"title/app_icon"}, 1).pixels.get());
        SDL_AddEventWatch(watchLifecycle, this);
        // Nothing hovers or drags, and these would wake the game a thousand times a second.
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
        SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
    }
    ~Inner() { SDL_DelEventWatch(watchLifecycle, this); }

    // A phone may freeze the app before a lifecycle event would come out of the queue, so where it is safe
    // one is handled as it goes in. Meeting it again in the queue does no harm.
    static int watchLifecycle(void* self, SDL_Event* event) {
        const Inner& inner = *static_cast<Inner*>(self);
        if (SDL_ThreadID() == inner.gameThread && inner.listener) inner.onLifecycle(event->type);
        return 0;
    }

    void onLifecycle(Uint32 type) const {
        if (type == SDL_APP_WILLENTERBACKGROUND) listener->handleDeactivate();
        if (type == SDL_APP_DIDENTERFOREGROUND) listener->handleActivate();
        if (type == SDL_APP_TERMINATING) listener->handleClose();
    }

    // Dragging the window's edge brings a new size with every frame, far faster than art can be rasterised.
    bool sharpenOnceSettled() {
        if (canvas.isSharp() || SDL_GetTicks64() - resizedAt < kMillisecondsToSettle) return false;
        canvas.redoTextures();
        return true;
    }

    // From shares of the window's width and height.
    Point toCanvas(Point share) const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return canvas.toCanvas({share.x * static_cast<float>(width), share.y * static_cast<float>(height)});
    }

    void point(bool down, Point share) const {
        if (down) listener->handlePress(toCanvas(share));
        if (!down) listener->handleRelease(toCanvas(share));
    }

    void onMouse(const SDL_MouseButtonEvent& mouse) const {
        // SDL repeats every touch as a click; taking both would tap twice.
        if (mouse.button != SDL_BUTTON_LEFT || mouse.which == SDL_TOUCH_MOUSEID) return;
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        point(mouse.type == SDL_MOUSEBUTTONDOWN, {static_cast<float>(mouse.x) / static_cast<float>(width),
                                                  static_cast<float>(mouse.y) / static_cast<float>(height)});
    }

    // The latest finger to come down is the one that counts.
    void onFinger(const SDL_TouchFingerEvent& touch) {
        if (touch.touchId == SDL_MOUSE_TOUCHID) return;
        const bool down = touch.type == SDL_FINGERDOWN;
        if (down) finger = touch.fingerId;
        if (touch.fingerId == finger) point(down, {touch.x, touch.y});
    }

    void onKey(const SDL_KeyboardEvent& key) const {
        const bool back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
        if (!key.repeat) listener->handleKeys(back ? Key::back : Key::other);
    }

    // Returns true if the window has to be drawn again.
    bool dispatch(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: onMouse(event.button); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: onFinger(event.tfinger); break;
            case SDL_KEYDOWN: onKey(event.key); break;
            case SDL_QUIT: listener->handleClose(); break;
            case SDL_RENDER_DEVICE_RESET: canvas.redoTextures(); return true;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resizedAt = SDL_GetTicks64();
                // A destroyed window only says that it is hidden; drawing in it brings the truth out.
                return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            default: onLifecycle(event.type);
        }
        return false;
    }

    Subsystem video{SDL_INIT_VIDEO};
    WindowHandle window = openWindow(video);
    Renderer renderer{
        checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")};
    RendererCanvas canvas;
    InputListener* listener = nullptr;  // set while events are pumped
    std::optional<SDL_FingerID> finger;
    const SDL_threadID gameThread = SDL_ThreadID();
    Uint64 resizedAt = 0;
};

Window::Window(const Assets& assets) : inner_(std::make_unique<Inner>(assets)) {}

Window::~Window() = default;

void Window::keepAwake() {
    SDL_DisableScreenSaver();
}

Canvas& Window::canvas() {
    return inner_->canvas;
}

std::chrono::nanoseconds Window::framePeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(inner_->window.get()), &mode);
    return std::chrono::nanoseconds(std::chrono::seconds(1)) /
           (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

bool Window::pumpEvents(InputListener& listener, std::chrono::nanoseconds timeout) {
    const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count());
    bool stale = false;
    inner_->listener = &listener;
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, std::max(milliseconds, 0)); got;
         got = SDL_PollEvent(&event)) {
        stale |= inner_->dispatch(event);
    }
    inner_->listener = nullptr;
    return inner_->sharpenOnceSettled() || stale;
}

}  // namespace reelfront::sdl
