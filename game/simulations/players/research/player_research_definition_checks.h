#pragma once

namespace velk
{
    class player_definition;
    class research_subject_definition;
    class validation_error_sink;
    struct research_prerequisites;

    // Every research subject the prerequisites name must be one of the
    // player's ("research_subject({}) not found in player({})"), each id
    // reported when the player has no research.
    void validate_research_subjects_in_player(const research_prerequisites& prerequisites,
                                              validation_error_sink& errors, const player_definition& player);

    // A subject that a player lists: its prerequisites name only the
    // player's subjects, and the player's domain of the subject has its
    // field ("research_field '{}' not found in player '{}'").
    void validate_research_subject_with_player(const research_subject_definition& subject,
                                               validation_error_sink& errors, const player_definition& player);

    // The research part of a player definition, when present: for the
    // military domain, then the civilian one, its tier count against the
    // research uniforms' "max_tier_count" ("tier count ({}) != max_tier_count
    // ({})") and the cells of each of its fields; each listed subject against
    // the player; every faction subject listed among the subjects.
    void validate_player_research_definition(validation_error_sink& errors, const player_definition& player,
                                             unsigned long long max_tier_count);
} // namespace velk
