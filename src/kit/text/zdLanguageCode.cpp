/*
 * Gives the language codes their names as text, which zdLanguageManager looks for in the heading
 * row of its language table.
 */
#include "kit/text/zdLanguageCode.h"

// The argument's type selects this overload; its value is not used. The names go by position,
// starting with None, so a change to the enum needs the same change at the same place here. A
// missing name would shift those after it, and texts would then be read from another language's
// column.
engine::EnumNames NamesOf(zdLanguageCode) {
    // clang-format off
    return {
        "None", "AB", "AA", "AF", "SQ", "AM", "AR", "AN", "HY", "AS", "AE", "AY", "AZ", "BA", "EU", "BE", "BN", "BH",
        "BI", "BS", "BR", "BG", "MY", "CA", "CH", "CE", "ZH", "CU", "CV", "KW", "CO", "HR", "CS", "DA", "DV", "NL",
        "DZ", "EN", "EO", "ET", "FO", "FJ", "FI", "FR", "GD", "GL", "KA", "DE", "EL", "GN", "GU", "HT", "HA", "HE",
        "HZ", "HI", "HO", "HU", "IS", "IO", "ID", "IA", "IE", "IU", "IK", "GA", "IT", "JA", "JV", "KL", "KN", "KS",
        "KK", "KM", "KI", "RW", "KY", "KV", "KO", "KJ", "KU", "LO", "LA", "LV", "LI", "LN", "LT", "LB", "MK", "MG",
        "MS", "ML", "MT", "GV", "MI", "MR", "MH", "MO", "MN", "NA", "NV", "ND", "NR", "NG", "NE", "SE", "NO", "NB",
        "NN", "NY", "OC", "OR", "OM", "OS", "PI", "PA", "FA", "PL", "PT", "PS", "QU", "RM", "RO", "RN", "RU", "SM",
        "SG", "SA", "SC", "SH", "SR", "SN", "II", "SD", "SI", "SK", "SL", "SO", "ST", "ES", "SU", "SW", "SS", "SV",
        "TL", "TY", "TG", "TA", "TT", "TE", "TH", "BO", "TI", "TO", "TS", "TN", "TR", "TK", "TW", "UG", "UK", "UR",
        "UZ", "VI", "VO", "WA", "CY", "FY", "WO", "XH", "YI", "YO", "ZA", "ZU"
    };
    // clang-format on
}
