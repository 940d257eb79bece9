#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ComponentRegistry;
class Engine;
class Installer;

// The analytics, attribution and install-tracking wrappers, consent,
// reminders, connectivity and support, with their services (event files in
// the data directory; the platform provides the reminders' notification center).
void InstallServices(Installer& app);

void RegisterServicesTypes(ComponentRegistry& registry);
void ProvideServicesSdks(Engine& engine);

// Content errors of the services' settings files, each naming file and field.
std::vector<std::string> CheckServicesContent(const std::filesystem::path& assets);
