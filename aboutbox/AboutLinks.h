// The about box's texts: the author's mail address, the magazine's web address and the version line.
// The two addresses are placeholders on reserved example domains until the real ones are supplied.
#pragma once

namespace AboutLinks {

inline constexpr char AuthorEmail[] = "author@example.com";
inline constexpr char MagazineWebAddress[] = "www.example.org"; // host name, without a scheme
inline constexpr char MailSubject[] = "\"Rodadiva ver 0.6.5.3\"";
inline constexpr char VersionCaption[] = "ver  0.6.5.3";

} // namespace AboutLinks
