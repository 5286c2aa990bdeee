#pragma once
// A new file that takes an old one's place must look like it to everyone who shares
// it: the same owner, group, permission bits and extended attributes (the access
// control list among them). Where that cannot be had, the save writes in place.
#include <sys/stat.h>

namespace koldrix {

// Gives the file `to` the identity of `from` (described by `fromInfo`). False when
// any part of it could not be given, for instance another user's ownership.
bool CopyFileIdentity(int from, const struct stat& fromInfo, int to);

}  // namespace koldrix
