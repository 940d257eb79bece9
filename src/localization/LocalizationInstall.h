#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ComponentRegistry;
class Installer;
class ScriptRunner;

// The text tables, the static texts and the label localizer: their component
// types and their script commands.
void InstallLocalization(Installer& app);

void RegisterLocalizationTypes(ComponentRegistry& registry);
// "print state" gains "language" (the index; null until the database set it)
// and the command "lang next|prev" steps the language as the settings arrows do.
void AddLocalizationScriptCommands(ScriptRunner& runner);

// Content errors of every text file, each naming file and field.
std::vector<std::string> CheckLocalizationContent(const std::filesystem::path& assets);
