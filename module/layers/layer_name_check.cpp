/*
 * Turns the host's verdict on a layer name into a German warning for the user, or an empty string
 * when there is nothing to report.
 */
#include "layers/layer_name_check.h"

#include "hostapi/layer_names.h"

// Texts in Windows-1252; a hex escape is closed by ending the literal.
std::string RefusedLayerNameText(const char* fieldLabel, const std::string& name) {
    if (name.empty()) {
        return std::string();
    }
    // Filled in by the host's check and read only in the refused-character case, where the warning
    // quotes it.
    char character = '\0';
    const std::string field = std::string("Der Layername f\xFC") + "r " + fieldLabel;
    switch (acdbLayerNameFault(name.c_str(), &character)) {
    case AcDb::kLayerNameTooLong:
        return field + " ist " + std::to_string(name.size()) +
               " Zeichen lang; Layernamen d\xFC"
               "rfen h\xF6"
               "chstens " +
               std::to_string(AcDb::kMaxLayerNameLength) + " Zeichen lang sein.";
    case AcDb::kLayerNameRefusedCharacter:
        return field + " enth\xE4" + "lt das Zeichen \"" + character +
               "\", das in Layernamen nicht erlaubt ist.";
    // Any other verdict counts as acceptance.
    default:
        return std::string();
    }
}
