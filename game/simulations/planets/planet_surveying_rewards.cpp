#include "game/simulations/planets/planet_surveying_rewards.h"

#include "engine/random/random_stream.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 3> surveying_reward_type_names = {"assets", "exotics", "unit_item"};

        void surveying_read_exotic_type(serializer& s, velk::exotic_type& type)
        {
            serialize(s, "exotic_type", type.id);
            if (s.is_reading())
            {
                type.uniforms_index = {};
            }
        }

        // Adds count of the kind to its pair, or appends a pair while there is
        // room. A kind left unresolved (an empty id in the data) gives nothing.
        void surveying_add_exotics(exotic_counts& counts, const velk::exotic_type& type, u64 count)
        {
            if (!type.uniforms_index.has_value())
            {
                return;
            }
            for (exotic_count& pair : counts)
            {
                if (pair.type == type.uniforms_index)
                {
                    pair.count += count;
                    return;
                }
            }
            if (counts.size() < counts.capacity())
            {
                counts.push_back({type.uniforms_index, count});
            }
        }

        template <typename Entries, typename WeightOf>
        f32 surveying_sum_weights(const Entries& entries, WeightOf weight_of)
        {
            f32 total = 0.f;
            for (const auto& entry : entries)
            {
                total += weight_of(entry);
            }
            return total;
        }

        template <typename Entries, typename WeightOf>
        bool surveying_has_positive_weight(const Entries& entries, WeightOf weight_of)
        {
            return std::any_of(entries.begin(), entries.end(),
                               [&](const auto& entry) { return weight_of(entry) > 0.f; });
        }
    } // namespace

    std::string_view to_string(planet_surveying_reward_type type)
    {
        const auto index = static_cast<std::size_t>(type);
        if (index < surveying_reward_type_names.size())
        {
            return surveying_reward_type_names[index];
        }
        if (type == planet_surveying_reward_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }

    void serialize(serializer& s, planet_surveying_reward& reward)
    {
        serialize(s, "type", reward.type);
        switch (reward.type)
        {
        case planet_surveying_reward_type::exotics:
            surveying_read_exotic_type(s, reward.exotic_type);
            serialize_size(s, "exotic_count", reward.exotic_count);
            break;
        case planet_surveying_reward_type::unit_item:
            serialize_resource_ptr(s, "item", reward.item);
            break;
        case planet_surveying_reward_type::assets:
            serialize(s, "assets_amount", reward.assets_amount);
            break;
        case planet_surveying_reward_type::count:
            break;
        }
    }

    u32 make_checksum(const planet_surveying_reward& reward)
    {
        return static_cast<u32>(reward.type) + make_text_checksum(reward.exotic_type.id.get_text()) +
               fletcher32_of(reward.exotic_count) + make_text_checksum(reward.item.get_id().get_text()) +
               make_checksum_asset_values(reward.assets_amount);
    }

    void serialize(serializer& s, guaranteed_exotic_count& entry)
    {
        surveying_read_exotic_type(s, entry.exotic_type);
        serialize(s, "count", entry.count);
    }

    bool operator==(const exotic_rewards& a, const exotic_rewards& b)
    {
        return std::equal(a.guaranteed_counts.begin(), a.guaranteed_counts.end(), b.guaranteed_counts.begin(),
                          b.guaranteed_counts.end(),
                          [](const guaranteed_exotic_count& x, const guaranteed_exotic_count& y) {
                              return x.exotic_type.id.get_text() == y.exotic_type.id.get_text() && x.count == y.count;
                          }) &&
               std::equal(a.bonus_exotic_chances.begin(), a.bonus_exotic_chances.end(), b.bonus_exotic_chances.begin(),
                          b.bonus_exotic_chances.end(), [](const bonus_exotic_chance& x, const bonus_exotic_chance& y) {
                              return x.exotic_type.id.get_text() == y.exotic_type.id.get_text() && x.chance == y.chance;
                          });
    }

    f32 exotic_rewards::get_bonus_exotic_chance(const modifier_values* player_modifier) const
    {
        VELK_ASSERT(total_bonus_weight.has_value());
        const f32 total = total_bonus_weight.value_or(0.f);
        if (player_modifier == nullptr)
        {
            return total;
        }
        return std::clamp(player_modifier->apply(total), 0.f, 1.f);
    }

    exotic_counts exotic_rewards::roll(const modifier_values* player_modifier, random_stream& stream) const
    {
        exotic_counts result;
        for (const guaranteed_exotic_count& entry : guaranteed_counts)
        {
            i32 n = entry.count.min_value;
            if (entry.count.min_value < entry.count.max_value)
            {
                n = stream.next_i32(entry.count.min_value, entry.count.max_value);
            }
            surveying_add_exotics(result, entry.exotic_type, static_cast<u64>(std::max(n, 1)));
        }
        if (bonus_exotic_chances.empty())
        {
            return result;
        }
        if (!stream.roll_chance(get_bonus_exotic_chance(player_modifier)))
        {
            return result;
        }
        // A list without a positive total is refused by validation; it draws nothing.
        if (!VELK_CHECK(total_bonus_weight.has_value() && *total_bonus_weight > 0.f))
        {
            return result;
        }
        const bonus_exotic_chance& picked = stream.pick_weighted(
            bonus_exotic_chances, *total_bonus_weight, [](const bonus_exotic_chance& entry) { return entry.chance; });
        surveying_add_exotics(result, picked.exotic_type, 1);
        return result;
    }

    void serialize(serializer& s, exotic_rewards& rewards)
    {
        serialize_vector(s, "guaranteed_counts", rewards.guaranteed_counts);
        serialize_vector(s, "bonus_exotic_chances", rewards.bonus_exotic_chances);
        if (s.is_reading())
        {
            rewards.total_bonus_weight = surveying_sum_weights(rewards.bonus_exotic_chances,
                                                               [](const bonus_exotic_chance& e) { return e.chance; });
        }
    }

    u32 make_checksum(const exotic_rewards& rewards)
    {
        return make_list_checksum(rewards.guaranteed_counts,
                                  [](const guaranteed_exotic_count& entry) {
                                      return make_text_checksum(entry.exotic_type.id.get_text()) +
                                             static_cast<u32>(entry.count.min_value) +
                                             static_cast<u32>(entry.count.max_value);
                                  }) +
               make_list_checksum(rewards.bonus_exotic_chances, [](const bonus_exotic_chance& entry) {
                   return make_text_checksum(entry.exotic_type.id.get_text()) + fletcher32_of(entry.chance);
               });
    }

    void serialize(serializer& s, weighted_planet_surveying_reward& entry)
    {
        serialize(s, "weight", entry.weight);
        serialize_optional(s, "reward", entry.reward);
    }

    const weighted_planet_surveying_reward* planet_surveying_rewards::pick_reward(random_stream& stream) const
    {
        if (rewards.empty() || !(total_reward_weight.value_or(0.f) > 0.f))
        {
            return nullptr;
        }
        return &stream.pick_weighted(rewards, *total_reward_weight,
                                     [](const weighted_planet_surveying_reward& entry) { return entry.weight; });
    }

    void serialize(serializer& s, planet_surveying_rewards& rewards)
    {
        const exotic_rewards empty_exotics;
        bool has_exotics = !(rewards.exotics == empty_exotics);
        if (s.is_reading())
        {
            s.get_reader().read_presence("exotics", has_exotics);
        }
        else
        {
            s.get_writer().write_presence("exotics", has_exotics);
        }
        if (has_exotics)
        {
            serialize_object(s, "exotics", rewards.exotics);
        }
        else if (s.is_reading())
        {
            rewards.exotics = empty_exotics;
            rewards.exotics.total_bonus_weight = 0.f;
        }
        serialize_optional_vector(s, "rewards", rewards.rewards);
        if (s.is_reading())
        {
            rewards.total_reward_weight = surveying_sum_weights(
                rewards.rewards, [](const weighted_planet_surveying_reward& e) { return e.weight; });
        }
    }

    u32 make_checksum(const planet_surveying_rewards& rewards)
    {
        return make_checksum(rewards.exotics) +
               make_list_checksum(rewards.rewards, [](const weighted_planet_surveying_reward& entry) {
                   return fletcher32_of(entry.weight) + (entry.reward.has_value() ? make_checksum(*entry.reward) : 0u);
               });
    }

    void resolve_exotic_types(const exotic_uniforms& uniforms, planet_surveying_rewards& rewards,
                              std::vector<std::string>& errors)
    {
        for (guaranteed_exotic_count& entry : rewards.exotics.guaranteed_counts)
        {
            resolve_exotic_type_id(uniforms, entry.exotic_type, errors);
        }
        for (bonus_exotic_chance& entry : rewards.exotics.bonus_exotic_chances)
        {
            resolve_exotic_type_id(uniforms, entry.exotic_type, errors);
        }
        for (weighted_planet_surveying_reward& entry : rewards.rewards)
        {
            if (entry.reward.has_value() && entry.reward->type == planet_surveying_reward_type::exotics)
            {
                resolve_exotic_type_id(uniforms, entry.reward->exotic_type, errors);
            }
        }
    }

    void validate_planet_surveying_rewards(const planet_surveying_rewards& rewards, validation_error_sink& errors)
    {
        std::vector<std::string_view> kinds;
        const auto note_kind = [&kinds](const velk::exotic_type& type) {
            if (std::find(kinds.begin(), kinds.end(), std::string_view(type.id.get_text())) == kinds.end())
            {
                kinds.push_back(type.id.get_text());
            }
        };
        for (const guaranteed_exotic_count& entry : rewards.exotics.guaranteed_counts)
        {
            note_kind(entry.exotic_type);
        }
        for (const bonus_exotic_chance& entry : rewards.exotics.bonus_exotic_chances)
        {
            note_kind(entry.exotic_type);
        }
        if (kinds.size() > max_exotic_type_count)
        {
            errors.add_error(
                fmt::format("surveying level names {} exotic types, max={}", kinds.size(), max_exotic_type_count));
        }
        if (!rewards.exotics.bonus_exotic_chances.empty() &&
            !surveying_has_positive_weight(rewards.exotics.bonus_exotic_chances,
                                           [](const bonus_exotic_chance& e) { return e.chance; }))
        {
            errors.add_error("bonus_exotic_chances requires a chance > 0");
        }
        if (!rewards.rewards.empty() &&
            !surveying_has_positive_weight(rewards.rewards,
                                           [](const weighted_planet_surveying_reward& e) { return e.weight; }))
        {
            errors.add_error("rewards requires a weight > 0");
        }
    }
} // namespace velk
