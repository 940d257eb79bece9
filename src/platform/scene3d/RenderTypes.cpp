/*
 * Registers the scene's component types and links each field name to the member that receives its
 * value. Plain members go through Field; the shape and the particle seed use Custom, with a
 * function that checks the JSON value and returns false with a message when it does not suit.
 */
#include "platform/scene3d/RenderTypes.h"

#include "platform/scene3d/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/Sky.h"

void RegisterRenderTypes(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>()
        .Custom("primitive",
                [](MeshRenderer& mesh, const nlohmann::json& value, TemplateContext&, std::string& error) {
                    // Coin has to stay the last enumerator, as it is the upper bound here: numbers
                    // 0 to 8 are accepted and 9 is refused.
                    if (value.is_number_integer() && value.get<int>() >= 0 &&
                        value.get<int>() <= static_cast<int>(MeshPrimitive::Coin)) {
                        mesh.primitive = static_cast<MeshPrimitive>(value.get<int>());
                        return true;
                    }
                    // A name that is not known leaves the primitive as it was, because
                    // ParsePrimitive writes only on success.
                    if (value.is_string() && MeshRenderer::ParsePrimitive(value.get<std::string>(), mesh.primitive))
                        return true;
                    // The comma sets the message first and then yields false as the result.
                    return (error = "expected cube, sphere, cylinder, capsule, cone, plane, torus, roundedBox or coin",
                            false);
                })
        .Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("roundness", &MeshRenderer::roundness)
        .Field("shininess", &MeshRenderer::shininess)
        .Field("drawOverUi", &MeshRenderer::drawOverUi);
    // Position and direction are not among the fields: camera and light take them from their
    // object's transform.
    registry.Register<Camera>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clearColor", &Camera::clearColor)
        .Field("isMain", &Camera::isMain);
    registry.Register<Light>()
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("ambientIntensity", &Light::ambientIntensity);
    registry.Register<Sky>().Field("topColor", &Sky::topColor).Field("bottomColor", &Sky::bottomColor);
    // OnCreate reads playOnAwake and, through Play, burstCount, so these have to be set before it
    // runs to shape the first burst.
    registry.Register<ParticleSystem>()
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("speedVariation", &ParticleSystem::speedVariation)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("lifetimeVariation", &ParticleSystem::lifetimeVariation)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("additive", &ParticleSystem::additive)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Custom("seed", [](ParticleSystem& system, const nlohmann::json& value, TemplateContext&, std::string& error) {
            // Refuses negative numbers and fractions; 0 is accepted and leaves Emit to derive the
            // seed from the object's name.
            if (!value.is_number_unsigned()) return (error = "expected a whole number", false);
            system.seed = value.get<std::uint32_t>();
            return true;
        });
}
