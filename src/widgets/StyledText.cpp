#include "widgets/StyledText.h"

#include "widgets/TextCodec.h"

StyledText StyledText::fromCp1251(std::string_view bytes, std::vector<std::uint8_t> styles) {
    StyledText styled{::fromCp1251(bytes), std::move(styles)};
    styled.styles.resize(static_cast<std::size_t>(styled.text.size()), 0);
    return styled;
}
