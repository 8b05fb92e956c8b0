#pragma once

namespace rollopack::page {

inline constexpr const char* Title = "TabSheet1";
inline constexpr const char* Main = "TabSheet2";
inline constexpr const char* Shop = "TabSheet3";
inline constexpr const char* Publicity = "TabSheet4";
inline constexpr const char* Building = "TabSheet5";
inline constexpr const char* FoilShop = "TabSheet6";
inline constexpr const char* Levels = "TabSheet7";

} // namespace rollopack::page
