#pragma once

#include <vector>

#include "game/base/Manager.h"

// Moves the main camera: glides through the level's camera path, and jumps
// to the fixed viewpoints of the room-upgrade and wardrobe modes.
class CameraController : public Manager<CameraController, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(CameraController)
public:
    float speed = 1.5f;
    float accuracy = 0.05f;
    bool isMove = false;
    Transform* upgradeT = nullptr;
    Transform* dressT = nullptr;

    void SetPath(const std::vector<Transform*>& newPath);
    void StartMove() { isMove = true; }
    void StopMove() { isMove = false; }
    void ToUpgrade();
    void ToDress();
    void BackFromDecors();
    void ToMainScene();
    void Replay();
    int pointCounter() const { return pointCounter_; }

protected:
    void OnFrame() override;

private:
    void JumpTo(const Transform* target);

    std::vector<Transform*> path_;
    int pointCounter_ = 0;
};
