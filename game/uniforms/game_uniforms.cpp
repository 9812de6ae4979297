#include "game/uniforms/game_uniforms.h"

#include "engine/utility/assert.h"
#include "game/uniforms/uniforms_registry.h"

namespace velk
{
    game_uniforms::game_uniforms() = default;

    game_uniforms::~game_uniforms() = default;

    void game_uniforms::create_registry(resource_system& resources, localized_text_factory* localized_texts)
    {
        if (!VELK_CHECK(_registry == nullptr))
        {
            return;
        }
        _registry = std::make_unique<uniforms_registry>(*this, resources, localized_texts);
        _registry->add("unit", unit);
        _registry->add("unit_tag", unit_tag);
        _registry->add("formation", formation);
        _registry->add("unit_build", unit_build);
        _registry->add("player", player);
        _registry->add("player_race", player_race);
        _registry->add("player_ai", player_ai);
        _registry->add("unit_mutation", unit_mutation);
        _registry->add("loot", loot);
        _registry->add("target_filter", target_filter);
        _registry->add("attack_target_type_group", attack_target_type_group);
        _registry->add("action", action);
        _registry->add("weapon", weapon);
        _registry->add("planet", planet);
        _registry->add("player_color", player_color);
        _registry->add("scenario", scenario);
        _registry->add("main_view", main_view);
        _registry->add("unit_bar", unit_bar);
        _registry->add("gui", gui);
        _registry->add("front_end", front_end);
        _registry->add("galaxy_generator", galaxy_generator);
        _registry->add("random_skybox_filling", random_skybox_filling);
        _registry->add("strikecraft", strikecraft);
        _registry->add("exotic", exotic);
        _registry->add("planet_track", planet_track);
        _registry->add("culture", culture);
        _registry->add("debris", debris);
        _registry->add("research", research);
        _registry->add("special_operation_unit", special_operation_unit);
        _registry->add("music", music);
        _registry->add("game_renderer", game_renderer);
        _registry->add("user_interface", user_interface);
        _registry->add("notification", notification);
        _registry->add("future_orbit", future_orbit);
        _registry->add("hud_skin", hud_skin);
        _registry->add("tutorial", tutorial);
    }

    void game_uniforms::load_all()
    {
        if (!VELK_CHECK(_registry != nullptr))
        {
            return;
        }
        _registry->load_all();
    }
} // namespace velk
