// Label markup: content texts with tags, and player text shown as it is.
#include <cstddef>
#include <cstdint>

#include "fuzz_world.h"
#include "platform/ui/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld::Initialise();
    const auto text = FuzzWorld::AsText(data, size);
    Platform::RichText::Visible(Platform::RichText::Parse(text));
    Platform::RichText::Visible(Platform::RichText::Plain(text));
    return 0;
}
