#pragma once

class ComponentRegistry;
class Installer;

// Content delivery: the content host, the chapter-2 loader and story, and
// their part of "print state".
void RegisterContentTypes(ComponentRegistry& registry);
void InstallContent(Installer& app);
