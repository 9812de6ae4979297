#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "game/uniforms/uniforms.h"

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class localized_text;
    class validation_error_sink;

    // One mutation of the catalogue: a named flag that content puts on units.
    struct unit_mutation_definition
    {
        hashed_string name;
        // Shown as a benefit rather than a drawback.
        bool is_positive = false;
        resource_ptr<localized_text> localized_name;
        // A text id.
        std::string description;
        bool show_in_buff_tooltip = true;
    };

    // "name", "is_positive", "localized_name", "description" (default
    // empty), "show_in_buff_tooltip" (default true).
    void serialize(serializer& s, unit_mutation_definition& definition);

    // Whether an entry of the list has exactly the name (byte-wise).
    bool contains_unit_mutation_named(const std::vector<unit_mutation_definition>& mutations, std::string_view name);

    // The uniforms group "unit_mutation": the catalogue of the mutations
    // units can hold. So far it holds the mutation list, which is what the
    // definitions naming mutations are checked against; the permission
    // records and the suppressors join it with the unit permissions.
    class unit_mutation_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_mutations" and "mutations": the patch's entries are
        // appended, after emptying the list when overwrite is set.
        void serialize_patch(serializer& s) override;
        void reset_for_patches() override;
        // The mutations' term (each name's text checksum, plus 1 when
        // positive, weighted by position) and the term of the 21 permission
        // records, which count their positions while they are empty.
        void make_checksum(u32& checksum) const override;
        // A text listed twice, reported at every occurrence; two texts with
        // one hash, reported from both sides.
        void validate(uniforms_validation_params& params) override;

        // The entry of that text, or null.
        const unit_mutation_definition* find_mutation(std::string_view name) const;

        std::vector<unit_mutation_definition> mutations;
    };

    // Reports "{field}'s value '{name}' not found in uniform mutations." when
    // the catalogue has no mutation of that text.
    void validate_uniform_mutation(validation_error_sink& errors, const unit_mutation_uniforms& catalogue,
                                   std::string_view field, std::string_view name);
} // namespace velk
