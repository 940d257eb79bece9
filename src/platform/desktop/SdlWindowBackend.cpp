#include "platform/desktop/SdlWindowBackend.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

#if defined(__SANITIZE_ADDRESS__)
// Under X11, SDL talks to input methods over D-Bus, and libdbus keeps a
// buffer for the whole process that the leak checker would report at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {
// The GL driver stays loaded once a context has existed: its one-time
// allocations stay reachable and a later context starts faster.
void KeepDriverResident() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"/dri/", "libEGL_mesa", "libGLX_mesa", "libgallium", "libglapi"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
}  // namespace

bool SdlWindowBackend::DisplayAvailable(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    bool asked = requested && driver == requested;
    if ((driver == "offscreen" || driver == "dummy") && !asked) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "only SDL's " + driver + " video driver is available";
        return false;
    }
    // Left up: the window opened next reuses this connection to the display
    // instead of making a second one (a tenth of the start in software GL).
    return true;
}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const WindowOptions& options, std::string& error) {
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    bool probed = !options.offscreen && SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // The display probe's reference: the window now holds its own.
    if (probed) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
    backend->offscreen_ = options.offscreen;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!backend->window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->window_, 180, 320);
    backend->context_ = SDL_GL_CreateContext(backend->window_);
    if (!backend->context_) {
        error = std::string("OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(backend->window_, static_cast<SDL_GLContext>(backend->context_));
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        error = "the GL driver offers no OpenGL ES 3.0";
        return nullptr;
    }
    KeepDriverResident();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Typing starts only when a text field is tapped.
    SDL_StopTextInput();
    Log::Info(std::string("Drawing with ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " + SDL_GetCurrentVideoDriver() + ")");
    return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last user of SDL also closes what SDL opened for all (D-Bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

glm::ivec2 SdlWindowBackend::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

glm::ivec2 SdlWindowBackend::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

void SdlWindowBackend::Present() { SDL_GL_SwapWindow(window_); }
