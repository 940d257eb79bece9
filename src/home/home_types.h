#pragma once

#include <string>

// The room of a decoration item, a room style or a level's decoration menu.
enum class RoomEnum { Living = 0, Kitchen = 1, Bed = 2, Bath = 3, Car = 4 };
// The category of an item: its slot within the room.
enum class DecorEnum { first = 0, second = 1, third = 2, fourth = 3, five = 4, sixth = 5, seventh = 6 };

inline constexpr int kRoomCount = 5;
inline constexpr int kDecorCount = 7;

const char* RoomName(RoomEnum room);
const char* DecorName(DecorEnum decor);
// False when value is no room.
bool RoomFromInt(int value, RoomEnum& out);
bool DecorFromInt(int value, DecorEnum& out);
// The preference key of a slot: the room's name followed by the category's ("Livingfirst").
std::string SlotKey(RoomEnum room, DecorEnum decor);
