#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct LaunchOptions;
class Engine;

// The balance tools the app exposes as options: `--simulate`, `--story-map`,
// and the balance part of `--check-content`. Each reads the story from the
// engine's content folder and needs no scene.
class BalanceTool {
public:
    // Games played per strategy by the content check: enough to find the money
    // a good player reaches, few enough to stay fast.
    static constexpr int kCheckGamesPerStrategy = 16;

    static int Simulate(Engine& engine, const LaunchOptions& options, std::ostream& out, std::ostream& err);
    static int WriteStoryMap(Engine& engine, const LaunchOptions& options, std::ostream& out, std::ostream& err);
    // No-win days, and shop items that no game of any strategy can pay for.
    static void CheckContent(Engine& engine, std::vector<std::string>& errors);
};
