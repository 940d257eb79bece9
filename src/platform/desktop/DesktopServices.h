#pragma once

class Installer;

// The desktop's reminders (recorded in the data folder, and systemd user
// timers in a window run where the desktop has them) and the script commands
// of its device: `net on|off` and the state's "lastOpenedUrl".
void InstallDesktopServices(Installer& installer);
