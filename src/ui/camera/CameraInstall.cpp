/*
 * Makes CameraController known to the component registry and exposes its speed, accuracy and two
 * viewpoints as fields; the path and the moving flag are left to run-time calls.
 */
#include "ui/camera/CameraInstall.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "ui/camera/CameraController.h"

void InstallCamera(Installer& app) {
    app.engine()
        .registry()
        .Register<CameraController>()
        .Field("speed", &CameraController::speed)
        .Field("accuracy", &CameraController::accuracy)
        .Field("upgradeT", &CameraController::upgradeT)
        .Field("dressT", &CameraController::dressT);
}
