#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ComponentRegistry;
class Engine;
class GameApp;

// The analytics, attribution and install-tracking wrappers, consent,
// reminders, connectivity and support, with their desktop services (event and
// reminder files in the data directory).
void InstallServices(GameApp& app);

void RegisterServicesTypes(ComponentRegistry& registry);
// desktopTimers: reminders also become desktop timers where the desktop has them
// (never in tests and headless runs).
void ProvideServicesSdks(Engine& engine, bool desktopTimers = false);

// Content errors of the services' settings files, each naming file and field.
std::vector<std::string> CheckServicesContent(const std::filesystem::path& assets);
