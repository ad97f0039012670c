/*
 * Ties an input field to a form entry by a handler that holds both by reference, so both must live
 * as long as it can run.
 */
#include "game/foundation/forms/FormUtils.h"

#include "engine/ui/Image.h"

namespace Skerrow::Helpers::Forms::FormUtils {

void Bind(Base::Owner& owner, FormEntry& entry, Engine::InputField& field) {
    owner.Follow(field.OnEndEdit, [&entry, &field] {
        constexpr Engine::Color InvalidTint{1.0f, 0.5f, 0.5f};
        entry.Value = field.Content();
        field.Background().SetColor(entry.IsValid() ? Engine::Color::White : InvalidTint);
    });
}

}  // namespace Skerrow::Helpers::Forms::FormUtils
