/*
 * Runs the game in its window: waits for events, routes them, advances the logic in fixed steps
 * and draws. RunWindowed owns the loop and the timing; EventRouter translates SDL events into
 * calls on the engine, the renderer and the input objects, and its running and minimized flags
 * steer the loop. Pointer positions are converted to canvas coordinates on the way in, and the
 * text field's rectangle takes the opposite way for the input method. The window, renderer and UI
 * input must be registered as engine services beforehand, while TouchInput is optional.
 */
#include "platform/desktop/WindowedRun.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FixedStep.h"
#include "platform/render/GlRenderer.h"
#include "platform/engine/Log.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/widgets/TouchInput.h"
#include "platform/widgets/UiInput.h"

namespace {
constexpr int kIdleWaitMilliseconds = 100;
constexpr double kShortestFrame = 1.0 / 60.0;
constexpr int kMouse = 0;  // the mouse is finger 0; real fingers follow

class EventRouter {
public:
    EventRouter(Engine& engine, SdlWindowBackend& backend, GlRenderer& renderer, UiInput& input, TouchInput* touch)
        : engine_(engine), backend_(backend), renderer_(renderer), input_(input), touch_(touch) {}

    bool running() const { return running_; }
    bool minimized() const { return minimized_; }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_WINDOWEVENT: Window(event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: engine_.Pause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine_.Pause(false); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; SDL's mouse copies of them are skipped.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, kMouse,
                        FromWindow(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering sends no moves.
                if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
                Pointer(Phase::Move, kMouse, FromWindow(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: Finger(event.tfinger, event.type); break;
            case SDL_KEYDOWN: Key(event.key.keysym.sym); break;
            case SDL_TEXTINPUT: input_.Type(event.text.text); break;
            case SDL_TEXTEDITING: input_.Compose(event.edit.text); break;
            case SDL_TEXTEDITING_EXT:
                input_.Compose(event.editExt.text ? event.editExt.text : "");
                // SDL allocates this text and leaves freeing it to the receiver.
                SDL_free(event.editExt.text);
                break;
            // Other events return before the request for frames below, so they do not ask for
            // redrawing.
            default: return;
        }
        renderer_.RequestFrames(0.1);
    }

private:
    enum class Phase { Down, Move, Up };

    glm::vec2 FromWindow(int x, int y) const {
        // Mouse events use window units: with a 540-wide window on a 1080-wide surface, x = 100
        // becomes 200. The lower bound of 1 avoids dividing by a zero size.
        glm::vec2 scale = glm::vec2(backend_.drawableSize()) / glm::max(glm::vec2(backend_.windowSize()), glm::vec2(1));
        return renderer_.DrawableToCanvas(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale);
    }

    void Pointer(Phase phase, int pointer, glm::vec2 point) {
        double now = engine_.clock().unscaledTime();
        switch (phase) {
            case Phase::Down:
                input_.PointerDown(pointer, point);
                if (touch_) touch_->Press(pointer, point, now);
                break;
            case Phase::Move:
                input_.PointerMove(pointer, point);
                if (touch_) touch_->Move(pointer, point);
                break;
            case Phase::Up:
                input_.PointerUp(pointer, point);
                if (touch_) touch_->Release(pointer, point, now);
                break;
        }
    }

    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type) {
        // SDL's finger ids can be any number, so each touch gets the next small one, from 1 up,
        // and keeps it until it lifts. The first two touches are 1 and 2; a third gets 3 even when
        // the others have ended.
        auto [it, added] = fingers_.try_emplace(finger.fingerId, nextFinger_);
        if (added) ++nextFinger_;
        // Finger positions are fractions of the window: 0.5 on a 1080-wide surface is 540.
        glm::vec2 drawable = glm::vec2(backend_.drawableSize()) * glm::vec2(finger.x, finger.y);
        glm::vec2 point = renderer_.DrawableToCanvas(drawable);
        Phase phase = type == SDL_FINGERDOWN ? Phase::Down : type == SDL_FINGERUP ? Phase::Up : Phase::Move;
        Pointer(phase, it->second, point);
        if (phase == Phase::Up) fingers_.erase(it);
    }

    void Key(SDL_Keycode key) {
        // While a field is being typed in, digits and space also arrive as SDL_TEXTINPUT, so here
        // they must not answer or confirm as well.
        bool typing = input_.typing();
        switch (key) {
            case SDLK_ESCAPE:
                if (typing) input_.EndTyping();
                else input_.Back();
                break;
            case SDLK_1: case SDLK_KP_1: if (!typing) input_.Answer(1); break;
            case SDLK_2: case SDLK_KP_2: if (!typing) input_.Answer(2); break;
            case SDLK_3: case SDLK_KP_3: if (!typing) input_.Answer(3); break;
            case SDLK_RETURN: case SDLK_KP_ENTER: input_.Confirm(); break;
            case SDLK_SPACE: if (!typing) input_.Confirm(); break;
            case SDLK_BACKSPACE: input_.Backspace(); break;
            case SDLK_F12: Screenshot(); break;
            default: break;
        }
    }

    void Screenshot() {
        std::string name = "screenshot-" + std::to_string(engine_.device().UnixMillis()) + ".png";
        renderer_.SaveScreenshot(engine_.dataDirectory() / name);
    }

    void Window(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag makes Pause follow real changes only: a maximize without an earlier
                // minimize does not resume the engine.
                if (!minimized_) engine_.Pause(true);
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (minimized_) engine_.Pause(false);
                minimized_ = false;
                break;
            case SDL_WINDOWEVENT_EXPOSED: renderer_.Render(); break;
            default: break;
        }
    }

    Engine& engine_;
    SdlWindowBackend& backend_;
    GlRenderer& renderer_;
    UiInput& input_;
    TouchInput* touch_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    bool running_ = true;
    bool minimized_ = false;
};
}  // namespace

int RunWindowed(Engine& engine, const std::function<void()>& betweenFrames) {
    auto* backend = engine.Service<SdlWindowBackend>();
    auto* renderer = engine.Service<GlRenderer>();
    auto* input = engine.Service<UiInput>();
    if (!backend || !renderer || !input || backend->offscreen()) {
        Log::Error("The window is not open; the game cannot run in it");
        return 2;
    }
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    input->SetTypingHandler([backend, renderer](bool typing, const Rect& field) {
        if (!typing) {
            SDL_StopTextInput();
            return;
        }
        // The input method's window goes under the field, in window coordinates.
        glm::ivec4 viewport = renderer->CanvasViewport();
        // One scale serves both axes. With a viewport at x = 0 and twice kCanvasWidth wide,
        // field.x = 50 is drawable pixel 100, or 50 in a window half the drawable's size.
        float toDrawable = static_cast<float>(viewport.z) / UiRect::kCanvasWidth;
        glm::vec2 toWindow = glm::vec2(backend->windowSize()) / glm::max(glm::vec2(backend->drawableSize()), glm::vec2(1));
        SDL_Rect rect{static_cast<int>((viewport.x + field.x * toDrawable) * toWindow.x),
                      static_cast<int>((viewport.y + field.y * toDrawable) * toWindow.y),
                      static_cast<int>(field.width * toDrawable * toWindow.x),
                      static_cast<int>(field.height * toDrawable * toWindow.y)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    });
    EventRouter router(engine, *backend, *renderer, *input, engine.Service<TouchInput>());
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    FixedStep logic;
    while (router.running() && !engine.quitRequested()) {
        SDL_Event event;
        // With no frames wanted, or minimized, the loop sleeps until an event or the timeout
        // instead of spinning; the logic still gets its turn after each timeout unless minimized.
        bool still = !renderer->wantsFrames() || router.minimized();
        if (still && SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds)) router.Handle(event);
        while (SDL_PollEvent(&event)) router.Handle(event);
        if (!router.running()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
        if (router.minimized()) {
            // Moving the mark along drops the minimized time, so the game does not catch up on it
            // after restoring.
            last = now;
            continue;
        }
        // 4 ms after the last frame, 12.67 ms remain, cut to a delay of 12. The time is then
        // measured again, as a delay may last longer than asked.
        if (renderer->wantsFrames() && elapsed < kShortestFrame) {
            // Without vsync, frames would come faster than any screen shows them.
            SDL_Delay(static_cast<Uint32>((kShortestFrame - elapsed) * 1000.0));
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
        }
        last = now;
        int steps = logic.Advance(elapsed);
        // betweenFrames runs before each logic step, so possibly several times or not at all per
        // pass. A quit request stops the remaining steps.
        for (int i = 0; i < steps && !engine.quitRequested(); ++i) {
            if (betweenFrames) betweenFrames();
            engine.StepLogic(logic.step());
        }
        if (steps > 0) engine.Draw();
    }
    // The handler holds plain pointers to the window and renderer, so it is removed before control
    // returns to the caller.
    input->SetTypingHandler({});
    SDL_StopTextInput();
    return 0;
}
