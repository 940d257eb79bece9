#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ComponentRegistry;
class Installer;

// The home: decoration items, the decoration shop, the room upgrades and
// their panels. Registers their component types, the state field "home" of
// "print state", the developer aid "home style ASSET LEVEL" and the content
// check of the home's records.
void InstallHome(Installer& app);

// The component types alone, for an engine built without the app.
void RegisterHomeTypes(ComponentRegistry& registry);

// Content errors of the home's records under assets: records that do not
// read, items without a model, an icon, a name or a place in their room.
void CheckHomeContent(const std::filesystem::path& content, std::vector<std::string>& errors);
