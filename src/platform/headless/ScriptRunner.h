#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class Button;
class PanelMotion;
class Engine;
class SceneObject;
class TextInput;

// Runs a headless script against the engine on a fixed frame step. Each line
// is a command ("wait 2.5", "tap NextLevelButton", "expect state money 120");
// blank lines and "#" comments are skipped. Words may be "double quoted".
// Game subsystems add commands and fields of "print state".
class ScriptRunner {
public:
    using Arguments = std::vector<std::string>;
    // Gets the words (the verb first) and the text after the verb; returns
    // false with a message when the command failed.
    using Command = std::function<bool(const Arguments& words, const std::string& rest, std::string& error)>;

    ScriptRunner(Engine& engine, double framesPerSecond, std::ostream& output);
    // Where the script prints; commands print there too.
    std::ostream& output() { return output_; }

    void AddCommand(const std::string& verb, Command command);
    void AddStateField(const std::string& name, std::function<nlohmann::json()> value);
    // Adds several fields at once to the state object.
    void AddStateProvider(std::function<void(nlohmann::json& state)> provider) { providers_.push_back(std::move(provider)); }
    // Called after each frame (screenshots, recorders).
    void SetAfterFrame(std::function<void()> callback) { afterFrame_ = std::move(callback); }

    // The longest line and the longest wait a script may ask for: a script
    // read from a device, or a wait of 1e300, must not run without end.
    static constexpr std::size_t kMaxLineLength = 1u << 16;
    static constexpr double kMaxWaitSeconds = 86400;
    enum class LineRead { Line, End, TooLong };
    // Reads one line of at most kMaxLineLength characters (without its "\n").
    static LineRead ReadLine(std::istream& script, std::string& line);

    // Runs the whole script; 0 when every line passed, 1 at the first failure.
    int Run(std::istream& script);
    bool RunLine(const std::string& line, std::string& error);
    // A tap first lets panels that are still moving settle (a second at
    // most), stepping frames itself. A window that steps the frames itself
    // turns this off and retries the tap on later frames instead.
    void SetSettlesMotion(bool settles) { settlesMotion_ = settles; }
    void StepFrames(long frames);
    void Wait(double seconds);
    nlohmann::json State() const;
    bool quit() const { return quit_; }

    // Finds an active object by name or by a "Parent/Child" path; "" and an
    // error when none or several match.
    SceneObject* FindActive(const std::string& path, std::string& error) const;
    // Presses the button as a finger would; fails when it is hidden, covered or not interactable.
    bool Tap(Button& button, const std::string& name, std::string& error);
    void TapToType(TextInput& field);
    void SettleMotion(const PanelMotion* motion);
    SceneObject* FindAny(const std::string& path, std::string& error) const;
    static Arguments Split(const std::string& line);
    static std::string Rest(const std::string& line, std::size_t wordsBefore);

private:
    SceneObject* Find(const std::string& path, bool activeOnly, std::string& error) const;
    bool Print(const Arguments& words, const std::string& line, std::string& error);
    bool Expect(const Arguments& words, const std::string& line, std::string& error);
    // The field of the state at a dotted path ("sounds.effects", "sounds.music.0.name"), or none.
    static const nlohmann::json* StateField(const nlohmann::json& state, const std::string& path);
    std::string PreferenceText(const std::string& key) const;
    std::string TextOf(const std::string& name, std::string& error) const;
    void RegisterBuiltins();

    Engine& engine_;
    double step_;
    std::ostream& output_;
    std::map<std::string, Command> commands_;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> stateFields_;
    std::vector<std::function<void(nlohmann::json&)>> providers_;
    std::function<void()> afterFrame_;
    bool quit_ = false;
    bool settlesMotion_ = true;
};
