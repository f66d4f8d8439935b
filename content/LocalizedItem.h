#pragma once
// Builds a text widget's text from a recipe of keys and literal pieces, and builds it again on
// every "Localize" event while enabled.
//
// Recipe: a space that follows neither "+" nor a space separates like "+"; the text is split at
// every "+"; a piece beginning with "@" is a key, an empty piece adds nothing, any other piece
// is literal text ("@A @B" reads the two keys one after the other; "Hall @A" puts "Hall" right
// before A's text; "@A+ +@B" puts a space between them).
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class LocalizedItem : public host::Behaviour {
public:
    static constexpr char stringSeparator = '+';
    static constexpr const char* LOCALIZE_OPERATION = "Localize";

    // Scene-set fields.
    std::string localizationContent;
    bool uppercase = false;
    bool lowercase = false;
    bool addVersion = false;

    host::Ref<host::TextWidget> textComponent;  // found on the own object when created

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Localize();
    // For a language control bound in the scene: LocalizationText::SetLanguage.
    void SetLanguage(const std::string& language);

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("localizationContent", &LocalizedItem::localizationContent),
                               Field("uppercase", &LocalizedItem::uppercase),
                               Field("lowercase", &LocalizedItem::lowercase),
                               Field("addVersion", &LocalizedItem::addVersion));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation(LOCALIZE_OPERATION, &LocalizedItem::Localize),
                               host::Operation("SetLanguage", &LocalizedItem::SetLanguage));
    }
};
