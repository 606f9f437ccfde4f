// A mock-up of the main window's header with the pictures in their places, for looking at the artwork.
#pragma once

#include <QString>

namespace Preview {

// Writes the mock-up at 1x to file and at 2x beside it (file name with "@2x").
bool write(const QString& file);

} // namespace Preview
