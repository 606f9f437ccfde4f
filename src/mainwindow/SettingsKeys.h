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

// The data folder chosen in the window, as UTF-8 with every byte outside [A-Za-z0-9-._~/] percent-encoded,
// so that any path comes back exactly whatever the file's code page.
inline constexpr char Data[] = "Data";
inline constexpr char DataFolder[] = "Folder"; // in [Data]

// The window's place and size when it is not maximised (the maximised state stays Boot/Maximized).
inline constexpr char Window[] = "Window";
inline constexpr char WindowLeft[] = "Left";     // in [Window]
inline constexpr char WindowTop[] = "Top";       // in [Window]
inline constexpr char WindowWidth[] = "Width";   // in [Window]
inline constexpr char WindowHeight[] = "Height"; // in [Window]

inline constexpr int SearchHistorySize = 10;

} // namespace Settings
