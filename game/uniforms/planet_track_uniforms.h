#pragma once

#include "game/simulations/planets/planet_track_uniforms_entry.h"
#include "game/uniforms/uniforms.h"

namespace velk
{
    // The uniforms group "planet_track": how the interface shows each of the
    // six planet tracks. Read whole from one file.
    class planet_track_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return false; }
        // Refreshes the texts and icons of every present record.
        void refresh_resources() override;
        // The records' contents do not count: each of the six tracks adds
        // its position + 1.
        void make_checksum(u32& checksum) const override;
        // "planet_tracks".
        void serialize(serializer& s) override;
        // "planet_track:{} missing" for every track without a record.
        void validate(uniforms_validation_params& params) override;

        // The track's record, or a shared empty one when it has none.
        const planet_track_uniforms_entry& get_track_definition(planet_track_type type) const;

        planet_track_uniforms_entries planet_tracks;
    };
} // namespace velk
