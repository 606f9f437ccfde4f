// The about box's texts: the author's mail address, the magazine's web address and the version line.
// The two addresses are placeholders on reserved example domains until the real ones are supplied.
#pragma once

#include "version/Version.h"

namespace AboutLinks {

inline constexpr char AuthorEmail[] = "author@example.com";
inline constexpr char MagazineWebAddress[] = "www.example.org"; // host name, without a scheme
inline constexpr char MailSubjectPrefix[] = "\"Rodadiva ver ";
inline constexpr char VersionCaptionPrefix[] = "ver  ";

} // namespace AboutLinks
