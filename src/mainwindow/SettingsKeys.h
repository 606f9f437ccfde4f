#pragma once
// The settings file: its name, its sections and keys (matched without letter case when read), and how
// many searched phrases it keeps.

namespace Settings {

inline constexpr char FileName[] = "rodadiva.ini";

inline constexpr char Boot[] = "Boot";
inline constexpr char TreeWidth[] = "SplitterPos"; // in [Boot]
inline constexpr char Maximized[] = "Maximized";   // in [Boot]
inline constexpr char FindPrefix[] = "Find";       // in [Boot]: Find1 (oldest) .. Find10

inline constexpr char Codes[] = "VOZez";
inline constexpr char ListWidth[] = "SplitterPos"; // in [VOZez]
inline constexpr char CodesActive[] = "Active";    // in [VOZez]

inline constexpr char Options[] = "Options";
inline constexpr char NumberInStatusLine[] = "IsNumberInStatusLine"; // in [Options]
inline constexpr char TextZoom[] = "TextZoom"; // in [Options]: the text panes' zoom in per cent

inline constexpr int SearchHistorySize = 10;

} // namespace Settings
