#include "core/scheduler/scheduler.h"

#include <utility>

namespace zelvan {

Scheduler::Scheduler(ProgramState &state, SchedulerPorts ports, SchedulerHost &host,
    std::filesystem::path programFolder, std::filesystem::path settingsFile)
    : m_state(state)
    , m_ports(ports)
    , m_host(host)
    , m_programFolder(std::move(programFolder))
    , m_settingsFile(std::move(settingsFile))
{
}

void Scheduler::ProcessSecond(DateTime now)
{
    (void)now;
}

} // namespace zelvan
