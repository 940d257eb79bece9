/*
 * Runs a text script against the engine, one command per line, with frames of a fixed length. Run
 * reads a line, RunLine looks up its verb in commands_, and the handler gets the split words
 * together with the raw text after the verb. StepFrames runs the frames for waiting and for
 * letting panels settle before a tap. A handler reports failure by returning false with error
 * filled in, and the first failure ends the run. quit_ stops both the frame loop and the line
 * loop.
 */
#include "platform/headless/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/PanelMotion.h"
#include "platform/widgets/UiDrawList.h"
#include "platform/widgets/UiInput.h"

using Json = nlohmann::json;

namespace {
// Also removes "\r", so scripts with Windows line ends read the same.
std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string Unquote(const std::string& text) {
    // The size test keeps a lone quote, which is both first and last character, from counting as a
    // pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Does object match the path "A/B/C" read from its end (C is the object)?
bool MatchesPath(SceneObject& object, const std::vector<std::string>& parts) {
    SceneObject* current = &object;
    // Goes from the last part to the first while climbing one parent each time. The path need not
    // start at a root: "B/C" matches an object at A/B/C.
    for (std::size_t i = parts.size(); i-- > 0;) {
        // current is null when the path has more parts than the object has ancestors.
        if (!current || current->name() != parts[i]) return false;
        current = current->parent();
    }
    return true;
}

// Numbers as their shortest text: 120.0 reads "120", as a script writes it.
std::string JsonText(const Json& value) {
    // dump would put quotes around a string, and scripts compare the bare text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.get<double>());
        // to_chars writes no terminating zero, so the end comes from result.ptr. The shortest text
        // of a double has at most 24 characters and fits the buffer.
        return std::string(buffer, result.ptr);
    }
    return value.dump();
}
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, double framesPerSecond, std::ostream& output)
    : engine_(engine), step_(1.0 / framesPerSecond), output_(output) {
    RegisterBuiltins();
}

// A verb that is already known is replaced, built-in ones included.
void ScriptRunner::AddCommand(const std::string& verb, Command command) { commands_[verb] = std::move(command); }

void ScriptRunner::AddStateField(const std::string& name, std::function<Json()> value) {
    for (auto& field : stateFields_)
        if (field.first == name) {
            // Replaced in place, so a field name is held only once.
            field.second = std::move(value);
            return;
        }
    stateFields_.push_back({name, std::move(value)});
}

// Splits at spaces and tabs outside quotes and drops the quotes themselves: "Main Menu"/Title
// becomes the single word Main Menu/Title. A quote left open runs to the end of the line.
ScriptRunner::Arguments ScriptRunner::Split(const std::string& line) {
    Arguments words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Makes "" count as a word, though an empty one.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// Skips a number of words and returns the remainder as written, inner spacing kept, which joining
// the words from Split would lose. Handlers get a line without its verb while their words include
// it: for "expect pref score 10" the line is "pref score 10", so Rest(line, 2) gives "10" and
// words[3] is the same value.
std::string ScriptRunner::Rest(const std::string& line, std::size_t wordsBefore) {
    std::size_t position = 0;
    bool quoted = false;
    for (std::size_t word = 0; word < wordsBefore; ++word) {
        position = line.find_first_not_of(" \t", position);
        if (position == std::string::npos) return "";
        while (position < line.size() && (quoted || (line[position] != ' ' && line[position] != '\t'))) {
            // Spaces inside quotes do not end the word, matching Split.
            if (line[position] == '"') quoted = !quoted;
            ++position;
        }
    }
    return Unquote(Trim(line.substr(std::min(position, line.size()))));
}

void ScriptRunner::StepFrames(long frames) {
    for (long i = 0; i < frames && !quit_; ++i) {
        engine_.Step(step_);
        if (afterFrame_) afterFrame_();
        // Checked after each frame, so a quit asked for by the game ends the loop early;
        // afterFrame_ still sees that last frame.
        if (engine_.quitRequested()) quit_ = true;
    }
}

// Rounds to the nearest whole frame: at 60 frames per second 0.5 seconds is 30 frames, and less
// than half a frame is none.
void ScriptRunner::Wait(double seconds) { StepFrames(std::lround(seconds / step_)); }

Json ScriptRunner::State() const {
    Json state = Json::object();
    state["activeScene"] = engine_.activeScene() ? engine_.activeScene()->name() : "";
    Json loaded = Json::array();
    for (Scene* scene : engine_.loadedScenes()) loaded.push_back(scene->name());
    state["loadedScenes"] = loaded;
    state["clockSpeed"] = engine_.clock().clockSpeed;
    state["frame"] = engine_.clock().frameCount();
    // Added fields come after the built-in ones and replace them when the names are equal;
    // providers run last, when all fields are in place.
    for (auto& [name, value] : stateFields_) state[name] = value();
    for (auto& provider : providers_) provider(state);
    return state;
}

// Succeeds only when exactly one object matches. Several matches are an error rather than a pick
// of the first, so a script cannot act on the wrong namesake.
SceneObject* ScriptRunner::Find(const std::string& path, bool activeOnly, std::string& error) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // Without a further slash the count is still huge, and substr takes all that is left.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::vector<SceneObject*> matches;
    engine_.ForEachObject([&](SceneObject& object) {
        if (activeOnly && !object.activeInHierarchy()) return;
        if (MatchesPath(object, parts)) matches.push_back(&object);
    });
    if (matches.size() == 1) return matches.front();
    if (matches.empty())
        error = "no " + std::string(activeOnly ? "active " : "") + "object \"" + path + "\"";
    else
        error = std::to_string(matches.size()) + " objects are named \"" + path + "\"; give a Parent/Child path";
    return nullptr;
}

SceneObject* ScriptRunner::FindActive(const std::string& path, std::string& error) const {
    return Find(path, true, error);
}

SceneObject* ScriptRunner::FindAny(const std::string& path, std::string& error) const {
    // An active match wins over inactive namesakes.
    std::string ignored;
    // The error of this first search can be dropped: several active matches are also found by the
    // full search, which then reports them.
    if (SceneObject* active = Find(path, true, ignored)) return active;
    return Find(path, false, error);
}

std::string ScriptRunner::PreferenceText(const std::string& key) const {
    PreferenceStore& store = engine_.preferences();
    switch (store.TypeOf(key)) {
        case PreferenceType::Int: return std::to_string(store.GetInt(key));
        case PreferenceType::Float: return Json(store.GetFloat(key)).dump();
        case PreferenceType::String: return store.GetString(key);
        case PreferenceType::None: break;
    }
    // This text is what a script compares with to check that a key is absent: "expect pref score
    // (none)".
    return "(none)";
}

// Looks for a label on the object itself, then a text input, then a label below it, such as a
// button's caption. An empty result can be real text, so callers tell failure by error, which must
// be empty on entry.
std::string ScriptRunner::TextOf(const std::string& name, std::string& error) const {
    SceneObject* object = FindAny(name, error);
    if (!object) return "";
    if (auto* label = object->GetComponent<TextLabel>()) return label->text;
    if (auto* input = object->GetComponent<TextInput>()) return input->text;
    if (auto* label = object->GetComponentInChildren<TextLabel>(true)) return label->text;
    error = "\"" + name + "\" has no text";
    return "";
}

bool ScriptRunner::Print(const Arguments& words, const std::string& line, std::string& error) {
    if (words.size() < 2) return (error = "print what? (pref KEY, text NAME, state)", false);
    // Handled before the length check below, since it takes no name.
    if (words[1] == "state") {
        output_ << State().dump() << "\n";
        return true;
    }
    if (words.size() < 3) return (error = "print " + words[1] + " needs a name", false);
    if (words[1] == "pref") {
        output_ << PreferenceText(words[2]) << "\n";
        return true;
    }
    if (words[1] == "text") {
        // Uses the rest of the line and not words[2], so a name with spaces needs no quotes.
        std::string text = TextOf(Rest(line, 1), error);
        if (!error.empty()) return false;
        output_ << text << "\n";
        return true;
    }
    return (error = "unknown print \"" + words[1] + "\"", false);
}

// The result points into state, which must outlive it. Null means that some part of the path was
// not found.
const nlohmann::json* ScriptRunner::StateField(const nlohmann::json& state, const std::string& path) {
    // A field inside another is named by its path: "sounds.effects", "sounds.music.0.name".
    const nlohmann::json* at = &state;
    std::size_t from = 0;
    while (at) {
        std::size_t dot = path.find('.', from);
        // For "sounds.music.0.name" the parts are "sounds", "music", "0" and "name", one for each
        // turn of the loop.
        std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        if (at->is_object()) {
            auto found = at->find(part);
            at = found == at->end() ? nullptr : &*found;
        } else if (at->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos &&
                   part.size() < 6 && std::stoul(part) < at->size()) {
            // The part was checked to be one to five digits, so stoul cannot throw and the index
            // lies within the array.
            at = &(*at)[std::stoul(part)];
        } else {
            at = nullptr;
        }
        // After the last part at is the answer, null included; a missing earlier part ends the
        // loop instead.
        if (dot == std::string::npos) return at;
        from = dot + 1;
    }
    return nullptr;
}

// Compares the game's present state with what the script states, without running any frames.
// Values are compared as exact text.
bool ScriptRunner::Expect(const Arguments& words, const std::string& line, std::string& error) {
    if (words.size() < 3) return (error = "expect needs a kind and a name", false);
    const std::string& kind = words[1];
    const std::string& name = words[2];
    auto compare = [&](const std::string& what, const std::string& expected, const std::string& found) {
        if (expected == found) return true;
        error = "expected " + what + " to be \"" + expected + "\", found \"" + found + "\"";
        return false;
    };
    if (kind == "active" || kind == "inactive") {
        SceneObject* object = FindAny(name, error);
        if (!object) return false;
        bool active = object->activeInHierarchy();
        // Both kinds share one test: for "inactive" the right side is false, so an inactive object
        // passes.
        if (active == (kind == "active")) return true;
        error = "expected " + name + " to be " + kind + ", it is " + (active ? "active" : "inactive");
        return false;
    }
    // With nothing after the name the expected text is empty, so "expect text Title" checks that
    // Title shows no text.
    if (kind == "pref") return compare("pref " + name, Rest(line, 2), PreferenceText(name));
    if (kind == "text") {
        std::string text = TextOf(name, error);
        return error.empty() && compare("text of " + name, Rest(line, 2), text);
    }
    if (kind == "state") {
        // Held in a local because field points into it until the comparison is done.
        const Json state = State();
        const Json* field = StateField(state, name);
        if (!field) return (error = "print state has no field \"" + name + "\"", false);
        return compare("state " + name, Rest(line, 2), JsonText(*field));
    }
    if (kind == "flag") {
        if (words.size() < 5) return (error = "expect flag NAME PARAM VALUE", false);
        SceneObject* object = FindAny(name, error);
        if (!object) return false;
        auto* animator = object->GetComponent<Animator>();
        if (!animator) return (error = "\"" + name + "\" has no animation controller", false);
        // The expected value is a single word here, so one with spaces needs quotes.
        return compare(words[3] + " of " + name, words[4], animator->ParameterText(words[3]));
    }
    return (error = "unknown expectation \"" + kind + "\"", false);
}

void ScriptRunner::RegisterBuiltins() {
    AddCommand("wait", [this](const Arguments& words, const std::string&, std::string& error) {
        if (words.size() != 2) return (error = "wait SECONDS", false);
        char* end = nullptr;
        double seconds = std::strtod(words[1].c_str(), &end);
        // NaN fails both comparisons, so it is refused with inf and the rest.
        if (*end || !(seconds >= 0 && seconds <= kMaxWaitSeconds))
            return (error = "wait: \"" + words[1] + "\" is not a number of seconds from 0 to 86400", false);
        Wait(seconds);
        return true;
    });
    AddCommand("frames", [this](const Arguments& words, const std::string&, std::string& error) {
        if (words.size() != 2) return (error = "frames N", false);
        char* end = nullptr;
        long frames = std::strtol(words[1].c_str(), &end, 10);
        // The limit is the longest wait counted in frames. A number too large for long comes back
        // from strtol as the largest long, above the limit, and is refused too.
        if (*end || frames < 0 || frames > std::lround(kMaxWaitSeconds / step_)) return (error = "frames: \"" + words[1] + "\" is not a count", false);
        StepFrames(frames);
        return true;
    });
    AddCommand("tap", [this](const Arguments&, const std::string& rest, std::string& error) {
        // The whole rest of the line is the name. Only active objects are searched, so an inactive
        // namesake does not make the name ambiguous.
        SceneObject* object = FindActive(rest, error);
        if (!object) return false;
        auto* button = object->GetComponent<Button>();
        if (!button) return (error = "\"" + rest + "\" has no button", false);
        return Tap(*button, rest, error);
    });
    AddCommand("type", [this](const Arguments& words, const std::string& line, std::string& error) {
        if (words.size() < 2) return (error = "type NAME TEXT", false);
        SceneObject* object = FindActive(words[1], error);
        if (!object) return false;
        auto* input = object->GetComponent<TextInput>();
        if (!input) return (error = "\"" + words[1] + "\" has no text input", false);
        TapToType(*input);
        // Runs whether or not the tap before it reached the field.
        input->SetText(Rest(line, 1));
        return true;
    });
    AddCommand("app", [this](const Arguments& words, const std::string&, std::string& error) {
        std::string what = words.size() > 1 ? words[1] : "";
        if (what == "pause") engine_.Pause(true);
        else if (what == "resume") engine_.Pause(false);
        else if (what == "low-memory") engine_.LowMemory();
        else if (what == "quit") {
            engine_.Quit();
            // StepFrames notices a quit only after a frame; setting the flag here keeps the next
            // script line from running.
            quit_ = true;
        } else
            return (error = "app pause|resume|low-memory|quit", false);
        return true;
    });
    AddCommand("print", [this](const Arguments& words, const std::string& line, std::string& error) {
        return Print(words, line, error);
    });
    AddCommand("expect", [this](const Arguments& words, const std::string& line, std::string& error) {
        return Expect(words, line, error);
    });
}

void ScriptRunner::SettleMotion(const PanelMotion* motion) {
    // Where panels move (a drawn run), a player waits for a panel that was
    // just asked for to slide in before pressing it; a second at most.
    if (!motion || !settlesMotion_) return;
    // One second in frames, 60 at 60 frames per second, so a panel that moves without end cannot
    // hang the script.
    long limit = std::lround(1.0 / step_);
    for (long frame = 0; frame < limit && !quit_; ++frame) {
        StepFrames(1);
        // Tested after the step, so at least one frame runs and a motion that starts in that frame
        // is seen.
        if (!motion->animating()) return;
    }
}

void ScriptRunner::TapToType(TextInput& field) {
    // A player taps the field first, and it takes the keyboard.
    auto* input = engine_.Service<UiInput>();
    // Without an input service there is no focus to give, and a field that has it already needs no
    // second tap.
    if (!input || input->focused() == &field) return;
    UiDrawList list;
    list.Build(engine_, input->motion());
    for (const UiDrawItem& item : list.items()) {
        if (item.component != &field || !item.interactive) continue;
        glm::vec2 centre = item.rect.Centre();
        // When something else lies on top at the centre, no press is sent and the focus stays
        // where it was.
        if (list.HitTest(centre).input != &field) return;
        input->PointerDown(0, centre);
        input->PointerUp(0, centre);
        return;
    }
}

// Presses a button only if a player could: it must be interactable, visible and on top at its
// centre. Each refusal has its own message, so a failed script says what stood in the way.
bool ScriptRunner::Tap(Button& button, const std::string& name, std::string& error) {
    if (!button.enabled() || !button.interactable) return (error = name + " is not interactable", false);
    // The tap lands where a finger would: at the centre of the button as drawn
    // now, on whatever is on top there.
    auto* input = engine_.Service<UiInput>();
    // Has to come before the draw list is built, because it may run frames that move the button.
    SettleMotion(input ? input->motion() : nullptr);
    UiDrawList list;
    list.Build(engine_, input ? input->motion() : nullptr);
    const UiDrawItem* area = list.AreaOf(button);
    // A button that is not drawn, takes no input, is fully transparent or has no area counts as
    // hidden.
    if (!area || !area->interactive || area->alpha <= 0.0f || area->rect.width <= 0 || area->rect.height <= 0)
        return (error = name + " is hidden", false);
    glm::vec2 centre = area->rect.Centre();
    UiHit hit = list.HitTest(centre);
    if (hit.button == &button) {
        button.Click();
        return true;
    }
    // Looked up only for the message, to name the object that lies over the button.
    const UiDrawItem* top = list.TopmostAt(centre);
    return (error = name + " is covered by " + (top ? top->object->name() : std::string("nothing that takes a press")), false);
}

bool ScriptRunner::RunLine(const std::string& rawLine, std::string& error) {
    std::string line = Trim(rawLine);
    // Blank lines and lines starting with "#" succeed without doing anything.
    if (line.empty() || line[0] == '#') return true;
    // The trimmed line is not empty, so there is at least one word and words[0] exists.
    Arguments words = Split(line);
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) return (error = "unknown command \"" + words[0] + "\"", false);
    return command->second(words, Rest(line, 1), error);
}

// Reads character by character from the stream's buffer so that the length limit applies while
// reading; getline would first take in the whole line, however long.
ScriptRunner::LineRead ScriptRunner::ReadLine(std::istream& script, std::string& line) {
    line.clear();
    std::streambuf* buffer = script.rdbuf();
    if (!buffer) return LineRead::End;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') return LineRead::Line;
        // Tested before adding, so a line of exactly kMaxLineLength characters passes. The
        // remainder of a longer one stays unread, which does no harm as Run stops there.
        if (line.size() >= kMaxLineLength) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    // Reading the buffer directly does not set the stream's own end flag, so it is set by hand.
    script.setstate(std::ios::eofbit);
    // A last line without a line break still counts as a line.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// Returns 0 when the script ends or the run quits, and 1 at the first line that fails, after
// printing its number and reason.
int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!quit_) {
        const LineRead read = ReadLine(script, line);
        if (read == LineRead::End) break;
        // Counts blank and comment lines too, so the number matches the one in an editor.
        ++number;
        std::string error;
        if (read == LineRead::TooLong) error = "longer than " + std::to_string(kMaxLineLength) + " characters";
        // A line that was too long is never run, since only its beginning was read.
        if (!error.empty() || !RunLine(line, error)) {
            output_ << "line " << number << ": " << error << "\n";
            output_.flush();
            return 1;
        }
    }
    return 0;
}
