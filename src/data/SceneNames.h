// The scenes that the lasting services must recognise.
#pragma once

namespace SceneNames {

inline constexpr char MAIN_MENU[] = "main_menu";
inline constexpr char LOADING[] = "loading";
inline constexpr char SHELTER[] = "level_survival";
inline constexpr char CONCLUSION[] = "conclusion";

}  // namespace SceneNames
