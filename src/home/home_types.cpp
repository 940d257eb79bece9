/*
 * Turns rooms and decoration categories into names, checks integers before they become enum
 * values, and joins two names into a slot's preference key. The names are therefore part of saved
 * data: changing one would leave values stored under the old key unread.
 */
#include "home/home_types.h"

const char* RoomName(RoomEnum room) {
    switch (room) {
        case RoomEnum::Living:
            return "Living";
        case RoomEnum::Kitchen:
            return "Kitchen";
        case RoomEnum::Bed:
            return "Bed";
        case RoomEnum::Bath:
            return "Bath";
        case RoomEnum::Car:
            return "Car";
    }
    // Reached only by a value outside the enum, which then shares Living's name.
    return "Living";
}

const char* DecorName(DecorEnum decor) {
    switch (decor) {
        case DecorEnum::first:
            return "first";
        case DecorEnum::second:
            return "second";
        case DecorEnum::third:
            return "third";
        case DecorEnum::fourth:
            return "fourth";
        case DecorEnum::five:
            return "five";
        case DecorEnum::sixth:
            return "sixth";
        case DecorEnum::seventh:
            return "seventh";
    }
    return "first";
}

bool RoomFromInt(int value, RoomEnum& out) {
    // The check relies on the enum running from 0 without gaps, with kRoomCount kept in step. On
    // failure out is left as it was.
    if (value < 0 || value >= kRoomCount) return false;
    out = static_cast<RoomEnum>(value);
    return true;
}

bool DecorFromInt(int value, DecorEnum& out) {
    if (value < 0 || value >= kDecorCount) return false;
    out = static_cast<DecorEnum>(value);
    return true;
}

// There is no separator: Kitchen and five give "Kitchenfive".
std::string SlotKey(RoomEnum room, DecorEnum decor) { return std::string(RoomName(room)) + DecorName(decor); }
