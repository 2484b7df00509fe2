#pragma once

#include <QString>

// What the contact rows show, read from the kernel at each call. Kernel texts
// are UTF-8; a name the kernel does not hold is empty.

// The group's name among the groups the user belongs to or visits.
QString contactGroupName(uint uGroupId);
QString contactOfficialName(uint uOAId);
QString contactFriendName(uint uUserId);
// "<name>  (<member count>)"; empty for an unknown friend group.
QString contactFriendGroupTitle(uint uFriendGroupId);
// How many of the groups the kernel lists are available to the user.
int contactAvailableGroupCount();

// Orders two UTF-8 names as their UTF-16 code units would order (a shorter
// prefix first): -1, 0 or 1. Names that differ in ASCII are told apart
// without decoding them.
int contactCompareNames(const char *lpA, const char *lpB);
