#pragma once

#include <initializer_list>

#include "base/Owner.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/foundation/forms/Form.h"

/// Ties forms to widgets. Each tie ends with `owner`, which must also hold the form.
namespace Skerrow::Helpers::Forms::FormUtils {

/// At each end of an edit, copies the text into the entry and tints the field by whether it is valid.
void Bind(Base::Owner& owner, FormEntry& entry, Engine::InputField& field);

/// Makes the button usable only while the whole form is valid. Bind the entries first.
template <class T>
void Bind(Base::Owner& owner, const Form<T>& form, Engine::Button& button,
          std::initializer_list<Engine::InputField*> fields) {
    const auto refresh = [&form, button = Engine::Handle(button)] {
        if (button) button->SetInteractable(form.AllValid());
    };
    for (const Engine::InputField* field : fields) {
        owner.Follow(field->OnValueChanged, refresh);
        // An entry takes its text only now, so without this the button would lag one edit behind.
        owner.Follow(field->OnEndEdit, refresh);
    }
    refresh();
}

}  // namespace Skerrow::Helpers::Forms::FormUtils
