/*
 * Hooks the effect components into the engine and into the script runner. RegisterEffectsTypes
 * binds text names to component members, and the two readers above it parse the values that need a
 * shape check of their own. InstallEffects registers those types first, then adds an installer
 * that gives a script runner one command and one state field. The command looks its component up
 * in the loaded scenes and starts the effect, while the state field only reads counters, so a
 * script can trigger an effect and then watch it run down.
 */
#include "ui/effects/EffectsInstall.h"

#include <cstdlib>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/JsonNumbers.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/UiRect.h"
#include "ui/camera/SwipeManager.h"
#include "ui/effects/EffectsCoffeeManager.h"
#include "ui/effects/EffectsManager.h"
#include "ui/effects/EffectsScript.h"
#include "ui/effects/LevelCompleteExplosion.h"

using Json = nlohmann::json;

namespace {
// Both elements are checked before out is written, so a rejected value leaves the old pair in
// place. The order of the two numbers is not checked here: [5, 3] is accepted, and the user of the
// pair has to cope with it.
bool ReadIntPair(glm::ivec2& out, const Json& value, std::string& error) {
    if (!value.is_array() || value.size() != 2 || !FitsInt(value[0]) || !FitsInt(value[1]))
        return (error = "expected two whole numbers [x, y]", false);
    out = {value[0].get<int>(), value[1].get<int>()};
    return true;
}

// Replaces the whole list, so an empty array leaves no entries. Either key may be left out, and
// the entry then keeps its default: no particle system, or a delay of 0. A bad entry stops the
// reading, with the entries before it already filled in.
bool ReadExplosionEntries(LevelCompleteExplosion& explosion, const Json& value, TemplateContext& context,
                          std::string& error) {
    if (!value.is_array()) return (error = "expected a list of {\"ps\": path, \"m_delay\": seconds}", false);
    // Sized first: the particle system references bind into the entries later.
    explosion.m_data.assign(value.size(), LevelCompleteExplosion::Entry{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        if (!entry.is_object()) return (error = "expected {\"ps\": path, \"m_delay\": seconds}", false);
        // A reference into m_data, valid because nothing in this loop changes the size of the
        // vector.
        auto& target = explosion.m_data[i];
        if (entry.contains("ps") && !ComponentRegistry::ReadValue(target.ps, entry["ps"], context, "m_data", error))
            return false;
        if (entry.contains("m_delay") &&
            !ComponentRegistry::ReadValue(target.m_delay, entry["m_delay"], context, "m_data", error))
            return false;
    }
    return true;
}

// Works in any scene: each component is tested before use, and a missing one reports 0 or false,
// so a script can't tell an absent manager from an idle one by these fields.
Json EffectsState(Engine& engine) {
    Json state = Json::object();
    EffectsManager* coins = EffectsManager::HasInstance() ? EffectsManager::Instance() : nullptr;
    state["coinBursts"] = coins ? coins->runningBursts() : 0;
    state["canvasOnCamera"] = coins && coins->isCanvasOnCamera();
    auto* coffee = engine.FindObjectOfType<EffectsCoffeeManager>();
    // Two things may be missing here, the component and its particle system, and either one gives
    // 0.
    state["coffeeParticles"] = coffee && coffee->rewardSystem() ? coffee->rewardSystem()->particles().size() : 0;
    auto* explosion = LevelCompleteExplosion::HasInstance() ? LevelCompleteExplosion::Instance() : nullptr;
    state["levelComplete"] = explosion ? explosion->runningTasks() : 0;
    return state;
}

// "effects coins [AMOUNT]", "effects coffee", "effects levelcomplete".
bool EffectsCommand(Engine& engine, const ScriptRunner::Arguments& words, std::string& error) {
    // The word at index 0 is the command itself, so the verb is at index 1. Without one the verb
    // is empty, matches no branch and ends at the usage text.
    const std::string verb = words.size() > 1 ? words[1] : "";
    if (verb == "coins") {
        EffectsManager* coins = EffectsManager::Find();
        if (!coins) return (error = "no EffectsManager in the loaded scenes", false);
        // The amount doesn't change how the burst looks, since it is only divided among the coins.
        // Text that strtod can't read counts as 0 and still plays a burst.
        if (words.size() > 2)
            coins->SpawnMoneyEffect3D(std::strtod(words[2].c_str(), nullptr));
        else
            coins->TestMoneySpawn();
        return true;
    }
    if (verb == "coffee") {
        auto* coffee = engine.FindObjectOfType<EffectsCoffeeManager>();
        if (!coffee) return (error = "no EffectsCoffeeManager in the loaded scenes", false);
        coffee->PlayEffect();
        return true;
    }
    if (verb == "levelcomplete") {
        LevelCompleteExplosion* explosion = LevelCompleteExplosion::Find();
        if (!explosion) return (error = "no LevelCompleteExplosion in the loaded scenes", false);
        explosion->PlayEffect();
        return true;
    }
    return (error = "effects coins [AMOUNT] | coffee | levelcomplete", false);
}
}  // namespace

// The strings are the names that authored data uses, so renaming a member in C++ must leave its
// string alone. Custom is used where a value needs its own reader: the whole-number pairs and the
// explosion's list.
void RegisterEffectsTypes(ComponentRegistry& registry) {
    registry.Register<EffectsManager>()
        .Field("m_moneyEffectTemplate", &EffectsManager::m_moneyEffectTemplate)
        .Field("m_effectsTr", &EffectsManager::m_effectsTr)
        .Field("m_canvas", &EffectsManager::m_canvas)
        .Field("m_coinEffect", &EffectsManager::m_coinEffect)
        .Field("m_coinModel", &EffectsManager::m_coinModel)
        .Field("m_moneyHolderTr", &EffectsManager::m_moneyHolderTr)
        .Custom("m_moneyCount",
                [](EffectsManager& effects, const Json& value, TemplateContext&, std::string& error) {
                    // Both ends of this range can be drawn: [3, 5] gives 3, 4 or 5 coins.
                    return ReadIntPair(effects.m_moneyCount, value, error);
                })
        .Field("m_timeOfEffectFly", &EffectsManager::m_timeOfEffectFly)
        .Field("m_speedOfFlyToIcon", &EffectsManager::m_speedOfFlyToIcon)
        .Field("m_rotationSpeed", &EffectsManager::m_rotationSpeed)
        .Field("m_startSize", &EffectsManager::m_startSize)
        .Field("m_targetSizeDuringIconFly", &EffectsManager::m_targetSizeDuringIconFly)
        .Field("m_changeSizeSpeed", &EffectsManager::m_changeSizeSpeed)
        .Field("m_disappearSpeed", &EffectsManager::m_disappearSpeed)
        .Field("m_speedOfEffectFlyCurve", &EffectsManager::m_speedOfEffectFlyCurve)
        .Field("m_moneyIcon", &EffectsManager::m_moneyIcon)
        .Field("m_testMoney", &EffectsManager::m_testMoney);
    registry.Register<EffectsCoffeeManager>()
        .Field("aspectTr", &EffectsCoffeeManager::aspectTr)
        .Custom("particleCount",
                [](EffectsCoffeeManager& coffee, const Json& value, TemplateContext&, std::string& error) {
                    // The same reader as for m_moneyCount, but the second number is exclusive
                    // here: [10, 16] means 10 to 15 particles.
                    return ReadIntPair(coffee.particleCount, value, error);
                })
        .Field("energyIconTr", &EffectsCoffeeManager::energyIconTr)
        .Field("particlesSize", &EffectsCoffeeManager::particlesSize);
    registry.Register<LevelCompleteExplosion>()
        .Custom("m_data", ReadExplosionEntries)
        .Field("m_lifetime", &LevelCompleteExplosion::m_lifetime);
    registry.Register<EffectsScript>();
    registry.Register<SwipeManager>();
}

void InstallEffects(Installer& app) {
    Engine& engine = app.engine();
    RegisterEffectsTypes(engine.registry());
    // The lambdas outlive this call. They capture the engine itself through the reference, not a
    // local copy, so the engine has to exist for as long as a runner can call them.
    app.AddScriptInstaller([&engine](ScriptRunner& runner) {
        runner.AddCommand("effects", [&engine](const ScriptRunner::Arguments& words, const std::string&,
                                               std::string& error) { return EffectsCommand(engine, words, error); });
        runner.AddStateField("effects", [&engine] { return EffectsState(engine); });
    });
}
