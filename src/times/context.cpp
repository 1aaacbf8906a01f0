#include "times/context.h"

#include "core/ports.h"

namespace zelvan::times {

namespace {

// The store shows a notice only when it mends files, which a store opened for reading never
// does; a terminal program has no windows to show anyway.
class NoWindows final : public Windows {
public:
    bool exists(WindowKind) const override { return false; }
    void takeDown(WindowKind) override { }
    void openAthanWindow(const std::string &) override { }
    void openDuaWindow(int) override { }
    int screenHeight() const override { return 0; }
    void showCannotShutDown(CannotShutDownForm) override { }
    void showNotice(const std::string &, const std::string &, int) override { }
    void bringToFront() override { }
};

} // namespace

std::int8_t Context::hijriCorrection() const
{
    return request.correction ? static_cast<std::int8_t>(*request.correction)
                              : settings.hijriCorrection;
}

ReadOnlyStore::ReadOnlyStore(const Context &context)
    : m_windows(std::make_unique<NoWindows>())
    , m_store(std::make_unique<PrayerStore>(context.programFolder, context.userFolder, *m_windows))
{
    m_store->OpenForReading();
    m_store->SelectCity(context.city.city->name);
}

ReadOnlyStore::~ReadOnlyStore() = default;

} // namespace zelvan::times
